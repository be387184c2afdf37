// The program defaults editor without its window: the values it opens
// with, and what "Apply" and "Close" do to the settings in memory, the
// station's settings store, the 24-hour flag file and "ProgSet.rsc".
#pragma once

#include <string>

#include "store/program_folder.h"
#include "store/prompter.h"
#include "store/settings.h"

namespace qvl {

// What the window shows and hands back.
struct ProgramDefaultsValues {
    std::string companyName;
    std::string empIdLabel;
    std::string currency;
    bool fractions = false;       // "HrFormat" 1
    bool twentyFourHour = false;  // "TimeFormat" 1
    bool autoClose = true;        // "AClose" 1
};

// What the boxes let a person type.
inline constexpr int kCompanyNameTyped = 60;
inline constexpr int kEmpIdTyped = 13;
inline constexpr int kCurrencyTyped = 2;

class ProgramDefaultsForm {
public:
    ProgramDefaultsForm(const ProgramFolder& folder, Settings& settings, SettingsStore& store, Prompter& prompter);

    // The settings in memory, the three texts trimmed.
    ProgramDefaultsValues opening() const;
    // "Apply": takes the values into memory, sets the 24-hour flag file and
    // saves the settings, then does what "Close" does. False when
    // "ProgSet.rsc" could not be written (the user was told).
    bool apply(const ProgramDefaultsValues& v);
    // "Close": rewrites "ProgSet.rsc" from the settings in memory.
    bool close();

private:
    bool finish();

    const ProgramFolder& folder_;
    Settings& settings_;
    SettingsStore& store_;
    Prompter& prompter_;
};

// The "ProgSet.rsc" record of the settings in memory.
ProgramDefaults programDefaultsOf(const Settings& s);

namespace program_defaults_text {
inline constexpr const char* Caption = "Edit Program Defaults";
inline constexpr const char* CompanyName = "Company Name";
inline constexpr const char* CompanyNameHint = "Name will be included on any printouts produced by this program.";
inline constexpr const char* EmpId = "Employee Identification Caption";
inline constexpr const char* EmpIdHint = "S.S.N. , I.D. # etc.";
inline constexpr const char* Currency = "Currency Indicator";
inline constexpr const char* CurrencyHint = "$ - Dollar ,  R - Rand etc....";
inline constexpr const char* Fractions = "Show Partial Hours In Fractions  ";
inline constexpr const char* FractionsHint = "4 hrs. and 15 mins =  4.25 hrs.";
inline constexpr const char* TimeFormat = "Time Format";
inline constexpr const char* AmPm = " AM/PM";
inline constexpr const char* TwentyFourHour = " 24-Hour Format";
inline constexpr const char* AutoClose = "Auto-Close Time Card";
inline constexpr const char* AutoCloseHint = "After 1 Minute of In-Activity";
inline constexpr const char* Apply = "Apply";
inline constexpr const char* Close = "Close";
inline constexpr const char* NotSavedTitle = "Program Defaults Not Saved";
// The notice when "ProgSet.rsc" cannot be written (errno `err`).
std::string notSaved(int err);
}  // namespace program_defaults_text

}  // namespace qvl
