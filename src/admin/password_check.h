// What the password prompt decides: which protected action it guards, and
// whether a typed entry opens it (the master password, the daily service
// code when this installation switched it on, or the PIN of an employee
// holding the matching access right). No windows here; the prompt asks this
// code and shows the answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "admin/security_file.h"
#include "store/datetime.h"
#include "store/employee.h"
#include "store/settings.h"

namespace qvl {

// The protected actions. The value is what an accepted prompt answers,
// except for CloseProgram, which answers 5.
enum class PasswordPurpose : int16_t {
    StartUp = 1,
    CloseProgram,
    EmployeeDatabase,
    CardCreation,
    CardManagement,
    ProgramOptions,
    SecurityFunctions,
    SecuritySettings,
    MessageCenter,
    EmployeeStatus,
    BulletinEditor,
    CommandPrograms,
    QuickView,
    LockRacks,
    UnlockRacks,
};
inline constexpr PasswordPurpose kAllPasswordPurposes[] = {
    PasswordPurpose::StartUp,          PasswordPurpose::CloseProgram,     PasswordPurpose::EmployeeDatabase,
    PasswordPurpose::CardCreation,     PasswordPurpose::CardManagement,   PasswordPurpose::ProgramOptions,
    PasswordPurpose::SecurityFunctions, PasswordPurpose::SecuritySettings, PasswordPurpose::MessageCenter,
    PasswordPurpose::EmployeeStatus,   PasswordPurpose::BulletinEditor,   PasswordPurpose::CommandPrograms,
    PasswordPurpose::QuickView,        PasswordPurpose::LockRacks,        PasswordPurpose::UnlockRacks,
};

// The answer of an accepted "Close Program" prompt.
inline constexpr int kCloseProgramAccepted = 5;

namespace password_text {
inline constexpr const char* Caption = "Password Required";
inline constexpr const char* Prompt = "Please enter your password or PIN number.";
inline constexpr const char* Refused = "You have entered an invalid password or PIN number.";
inline constexpr const char* RefusedTitle = " Access Denied";
// The heading line naming the action.
const char* heading(PasswordPurpose p);
}  // namespace password_text

// The employee access field that lets a PIN open `p`; nullptr when only
// the master password (or an employee with every right) opens it.
std::string EmployeeRecord::*employeeRight(PasswordPurpose p);
// Card creation and card management also open for a department-only right.
bool allowsDepartmentRight(PasswordPurpose p);
// After an accepted prompt the clock window comes to the front, except for
// the actions that open over the manager panel or end the program.
bool bringsClockToFront(PasswordPurpose p);

// The multiplier of the daily service code, kept exactly as a decimal
// (units / 10^decimals) so the code does not depend on rounding.
struct ServiceCodeScale {
    int64_t units = 0;
    int decimals = 0;
};
// Reads a scale written as digits with an optional decimal point
// ("3", "1.75"). Blank, zero, negative or malformed text: none, and the
// service code is off.
std::optional<ServiceCodeScale> parseServiceCodeScale(std::string_view text);
// The station setting that switches the service code on: section "Setup",
// key "ServiceCodeScale".
inline constexpr const char* kServiceCodeScaleKey = "ServiceCodeScale";
std::optional<ServiceCodeScale> serviceCodeScale(const SettingsStore& store);
// Month x day x four-digit year x scale, cut to its integer part, in decimal.
std::string dailyServiceCode(const Date& today, const ServiceCodeScale& scale);

using EmployeeSlots = std::array<EmployeeRecord, kEmployeeSlots + 1>;

struct PasswordDecision {
    enum class Outcome { Blank, Refused, Accepted };
    Outcome outcome = Outcome::Blank;
    // Non-zero when accepted: the purpose's value, or 5 for CloseProgram.
    int answer = 0;
    // The new department restriction; empty when it stays as it was (a
    // blank entry, the master password or the service code).
    std::optional<std::string> departmentRestriction;
    // The employee whose PIN was accepted, 0 otherwise.
    int slot = 0;
};

// Decides one submitted entry of the prompt for `purpose`, in this order:
// a blank entry does nothing; the master password (trimmed, case ignored);
// the daily service code when `scale` is given; then the PINs of the
// employees in slot order, the first one holding every right or the
// purpose's right accepting. Reaching the PINs resets the department
// restriction, and a department-only right sets it to that employee's
// department.
PasswordDecision checkPassword(PasswordPurpose purpose, std::string_view entry, const SecurityRecord& security,
                               const EmployeeSlots& employees, const Date& today,
                               const std::optional<ServiceCodeScale>& scale);

}  // namespace qvl
