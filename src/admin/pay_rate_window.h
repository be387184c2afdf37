// The pay rate adjustment panel of the employee editor: an amount or a
// percentage, "also the overtime rates", and the days, holidays and the
// birthday it applies on, with its defaults. The adjustment's rules are
// the core panel's; this dialog shows them and hands back the clicks.
#pragma once

#include <optional>

#include <QDialog>

#include "admin/pay_rate_adjust.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace qvl {

class PayRateWindow : public QDialog {
    Q_OBJECT
public:
    PayRateWindow(PayRateAdjustPanel panel, const ProgramFolder& folder, const std::vector<std::string>& holidayList,
                  QWidget* parent = nullptr);

    // "Apply": the employee's adjustments with this one set; nothing after
    // "Cancel".
    const std::optional<PayRateAdjustments>& applied() const { return applied_; }
    PayRateAdjustPanel& panel() { return panel_; }
    QListWidget* days() const { return days_; }
    QListWidget* holidays() const { return holidays_; }
    QLineEdit* amount() const { return amount_; }
    QLineEdit* percent() const { return percent_; }

private:
    void showValues();
    void itemChanged(QListWidgetItem* item, bool holiday);

    PayRateAdjustPanel panel_;
    const ProgramFolder& folder_;
    std::optional<PayRateAdjustments> applied_;
    bool showing_ = false;
    QLineEdit* amount_ = nullptr;
    QLineEdit* percent_ = nullptr;
    QCheckBox* overtime_ = nullptr;
    QCheckBox* byDays_ = nullptr;
    QCheckBox* byHolidays_ = nullptr;
    QCheckBox* byBirthday_ = nullptr;
    QListWidget* days_ = nullptr;
    QListWidget* holidays_ = nullptr;
};

namespace pay_rate_text {
inline constexpr const char* Increase = "Increase hourly rate by $";
inline constexpr const char* Or = "or";
inline constexpr const char* Percent = "%";
inline constexpr const char* AlsoOvertime = "Also increase overtime rates by same %";
inline constexpr const char* ByDays = "If shift begins on selected days.";
inline constexpr const char* ByHolidays = "If shift begins on selected holidays.";
inline constexpr const char* ByBirthday = "If shift begins on employee's birthday.";
inline constexpr const char* Apply = "Apply";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Defaults = "Defaults . . .";
inline constexpr const char* LoadDefaults = "Load Settings";
inline constexpr const char* SaveDefaults = "Save Settings";
}  // namespace pay_rate_text

}  // namespace qvl
