// The fields of the employee editing panel: each value shown in a box,
// the in-place editor (one text box placed over the field being edited)
// with the key filters and the moves of Enter, Tab and the arrows. The
// editor session decides; this widget shows its panel and hands it keys.
#pragma once

#include <array>

#include <QLabel>
#include <QWidget>

#include "admin/employee_editor.h"

class QLineEdit;

namespace qvl {

// A field's value; a click asks for the in-place editor.
class FieldValue : public QLabel {
    Q_OBJECT
public:
    FieldValue(int number, QWidget* parent);
    int number() const { return number_; }

Q_SIGNALS:
    void clicked(int number);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    int number_;
};

class EmployeePanel : public QWidget {
    Q_OBJECT
public:
    EmployeePanel(EmployeeEditor& editor, const Settings& settings, QWidget* parent = nullptr);

    // Shows the editor's panel and places the in-place editor on the field
    // cursor (hidden when no field is open).
    void showForm();
    // The text typed into the open field ("" when none is open).
    std::string typed() const;
    // The overtime rate fields show wages or comp multipliers.
    void showRateKind();

    QLineEdit* fieldEditor() const { return editor_box_; }
    FieldValue* value(int number) const { return values_[static_cast<size_t>(number)]; }
    QLabel* filingLegend() const { return legend_; }

Q_SIGNALS:
    // A field was finished or the editor moved: the window refreshes.
    void formChanged();
    void fractionHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPersonal();
    QWidget* buildPay();
    FieldValue* addValue(int number, int width);
    void placeEditor();
    bool handleKey(QKeyEvent* e);
    void afterMove();

    EmployeeEditor& editor_;
    const Settings& settings_;
    std::array<FieldValue*, field::Count> values_{};
    QLineEdit* editor_box_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* rateKind_[2] = {};
    int placed_ = field::None;
};

namespace employee_panel_text {
inline constexpr const char* Department = "Department";
inline constexpr const char* LastName = "Last Name";
inline constexpr const char* FirstName = "First Name";
inline constexpr const char* Number = "Employee #";
inline constexpr const char* Pin = "Personal ID #";
inline constexpr const char* PinNote = "(PIN)";
inline constexpr const char* Exemptions = " Exemptions";
inline constexpr const char* FilingStatus = "Filing Status";
inline constexpr const char* DateStarted = "Date Started";
inline constexpr const char* Ended = "Ended";
inline constexpr const char* Birthdate = "Birthdate";
inline constexpr const char* HourlyRate = "Hourly Pay Rate";
inline constexpr const char* RateA = "Overtime Rate ' A '";
inline constexpr const char* RateB = "Overtime Rate ' B '";
inline constexpr const char* AsWages = "As Wages";
inline constexpr const char* AsComp = "As Comp. Hours";
inline constexpr const char* EarnedAfter = "Earned After";
inline constexpr const char* HoursPerDay = "Hours Per Day";
inline constexpr const char* HoursPerWeek = "Hours Per Week";
inline constexpr const char* AutoClockOut = "Auto Clock Out After";
inline constexpr const char* Hours = "Hours";
inline constexpr const char* MileageRate = "Mileage Pay Rate";
inline constexpr const char* PerMile = "Per Mile";
}  // namespace employee_panel_text

}  // namespace qvl
