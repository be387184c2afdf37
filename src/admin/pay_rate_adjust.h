// The two pay rate adjustments of an employee: the values kept in the
// record, the panel that sets one of them (amount or percentage, weekdays,
// holidays, birthday, overtime too) and its defaults file "PRADefault.inf".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

struct EmployeeRecord;

inline constexpr size_t kPraDefaultsLength = 559;
inline constexpr int kPraHolidays = 14;

struct PayRateAdjustment {
    int amountCents = 0;
    std::array<bool, 7> days{};  // Sunday first
    std::array<bool, kPraHolidays> holidays{};
    bool byDays = false;
    bool byHolidays = false;
    bool byBirthday = false;
    bool alsoOvertime = false;
    int overtimePercent = 0;  // whole percent; 0 unless alsoOvertime
    bool operator==(const PayRateAdjustment&) const = default;
};

struct PayRateAdjustments {
    std::array<PayRateAdjustment, 2> a{};  // a[0] = adjustment 1
    PayRateAdjustment& operator[](int p) { return a[static_cast<size_t>(p - 1)]; }
    const PayRateAdjustment& operator[](int p) const { return a[static_cast<size_t>(p - 1)]; }
    bool operator==(const PayRateAdjustments&) const = default;
};

PayRateAdjustments adjustmentsOf(const EmployeeRecord& r);
void putAdjustments(const PayRateAdjustments& p, EmployeeRecord& r);
// The amount shown under its number: "     " + "0.00".
std::string adjustmentCaption(const PayRateAdjustment& a);

// One adjustment's defaults in "PRADefault.inf".
struct PraDefaults {
    bool byDays = false, byHolidays = false, alsoOvertime = false, byBirthday = false;
    std::array<bool, 7> days{};
    std::array<bool, kPraHolidays> holidays{};
    std::string amount;  // at most 5 characters
    bool operator==(const PraDefaults&) const = default;
};
// Adjustment `p` (1 or 2) of the file; all off and blank when the file is
// missing.
PraDefaults readPraDefaults(const ProgramFolder& folder, int p);
// Writes adjustment `p` into the file, keeping the other's bytes. Returns 0
// or an errno.
[[nodiscard]] int writePraDefaults(const ProgramFolder& folder, int p, const PraDefaults& d);

// The panel for adjustment `p` of the employee being edited.
class PayRateAdjustPanel {
public:
    // Refused with "Hourly Rate Missing" when the hourly rate is not above 0.
    // `holidayNames` are the names of the holiday list (empty for unused).
    static std::optional<PayRateAdjustPanel> open(int p, const PayRateAdjustments& current,
                                                  const std::string& hourlyRate,
                                                  std::vector<std::string> holidayNames, Prompter& prompter);

    int number() const { return p_; }
    std::string title() const;  // "Pay Rate Adjustment No. 1"
    const PayRateAdjustment& values() const { return v_; }

    // The two boxes: typing one sets the other (amount = rate x percent / 100,
    // "0.00"); the texts as the window shows them.
    const std::string& amountText() const { return amountText_; }
    const std::string& percentText() const { return percentText_; }
    void setAmount(const std::string& text);
    void setPercent(const std::string& text);

    // A weekday (0 = Sunday) or holiday chosen: refused with the message
    // when the other adjustment has it (the selection is undone: false).
    bool setDay(int day, bool on);
    bool setHoliday(int holiday, bool on);
    void setByDays(bool on) { v_.byDays = on; }
    void setByHolidays(bool on) { v_.byHolidays = on; }
    void setByBirthday(bool on) { v_.byBirthday = on; }
    void setAlsoOvertime(bool on) { v_.alsoOvertime = on; }

    // "Apply": the adjustments with this one set (the percentage rounded to
    // a whole number when overtime is raised too, else 0).
    PayRateAdjustments apply() const;
    // "Defaults . . .": "Load Settings" / "Save Settings". Saving returns
    // false after telling the user when the file cannot be written.
    void loadDefaults(const ProgramFolder& folder);
    bool saveDefaults(const ProgramFolder& folder);

private:
    PayRateAdjustPanel(int p, const PayRateAdjustments& current, double rate, std::vector<std::string> holidays,
                       Prompter& prompter);

    int p_ = 1;
    PayRateAdjustments all_;
    PayRateAdjustment v_;
    double rate_ = 0;
    std::vector<std::string> holidayNames_;
    Prompter* prompter_ = nullptr;
    std::string amountText_, percentText_;
};

}  // namespace qvl
