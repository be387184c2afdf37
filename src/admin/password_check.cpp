/*
 * Backs the password prompt. It maps each protected action to its heading and to the employee
 * access field that opens it, builds the daily service code from the date and a decimal scale, and
 * checks an entry against the master password, that code and then the employee PINs. No state is
 * kept here; every answer comes from the arguments.
 */
#include "admin/password_check.h"

#include "store/text.h"

namespace qvl {

namespace {

// Both sides are trimmed before comparing, so padding in a record field does not block a grant.
bool grants(const std::string& right, const char* value) { return iequals(trim(right), value); }

}  // namespace

const char* password_text::heading(PasswordPurpose p) {
    switch (p) {
    case PasswordPurpose::StartUp: return "PROGRAM START-UP";
    case PasswordPurpose::CloseProgram: return "Close Program";
    case PasswordPurpose::EmployeeDatabase: return "Access Employee Database";
    case PasswordPurpose::CardCreation: return "Access Card Creation";
    case PasswordPurpose::CardManagement: return "Access Card Management";
    case PasswordPurpose::ProgramOptions: return "Access Program Options Menu";
    case PasswordPurpose::SecurityFunctions: return "Access Security Functions";
    case PasswordPurpose::SecuritySettings: return "Access Security & Data Settings";
    case PasswordPurpose::MessageCenter: return "Access Message Center";
    case PasswordPurpose::EmployeeStatus: return "Access Employee Status";
    case PasswordPurpose::BulletinEditor: return "Access Bulletin Editor";
    case PasswordPurpose::CommandPrograms: return "Access Command/MS-DOS Programs";
    case PasswordPurpose::QuickView: return "Enable Time Card Quick View";
    case PasswordPurpose::LockRacks: return "Lock Card Racks";
    case PasswordPurpose::UnlockRacks: return "Unlock Card Racks";
    }
    // Reached only for a value outside the enumerators, such as a cast integer; the heading is
    // then empty.
    return "";
}

std::string EmployeeRecord::*employeeRight(PasswordPurpose p) {
    switch (p) {
    case PasswordPurpose::StartUp: return &EmployeeRecord::AccessStartup;
    case PasswordPurpose::CloseProgram: return &EmployeeRecord::AccessTermination;
    case PasswordPurpose::EmployeeDatabase: return &EmployeeRecord::AccessEmployeeInfo;
    case PasswordPurpose::CardCreation: return &EmployeeRecord::AccessCardCreation;
    case PasswordPurpose::CardManagement: return &EmployeeRecord::AccessCardManagement;
    case PasswordPurpose::ProgramOptions: return &EmployeeRecord::AccessOptions;
    case PasswordPurpose::SecuritySettings: return &EmployeeRecord::AccessSecurity;
    case PasswordPurpose::MessageCenter: return &EmployeeRecord::AccessMgmtMail;
    case PasswordPurpose::EmployeeStatus: return &EmployeeRecord::AccessStatus;
    case PasswordPurpose::CommandPrograms: return &EmployeeRecord::AccessTools;
    case PasswordPurpose::QuickView: return &EmployeeRecord::AccessQuickView;
    // These four have no employee field, so they open only for the master password, the service
    // code or an employee whose AccessAll grants "Y".
    case PasswordPurpose::SecurityFunctions:
    case PasswordPurpose::BulletinEditor:
    case PasswordPurpose::LockRacks:
    case PasswordPurpose::UnlockRacks: return nullptr;
    }
    return nullptr;
}

bool allowsDepartmentRight(PasswordPurpose p) {
    return p == PasswordPurpose::CardCreation || p == PasswordPurpose::CardManagement;
}

bool bringsClockToFront(PasswordPurpose p) {
    return p != PasswordPurpose::SecurityFunctions && p != PasswordPurpose::MessageCenter &&
           p != PasswordPurpose::CloseProgram;
}

std::optional<ServiceCodeScale> parseServiceCodeScale(std::string_view text) {
    const std::string t = trim(text);
    ServiceCodeScale s;
    bool point = false, digit = false;
    int significant = 0;
    // Leading zeros before the point are skipped and not counted, so "0003" gives 3 units. A
    // second point falls to the else branch and refuses the text. Example: "1.75" gives units 175
    // and decimals 2.
    for (char c : t) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
            if (s.units == 0 && c == '0' && !point) continue;
            // Twelve digits keep month x day x year x units inside 64 bits.
            if (++significant > 12) return std::nullopt;
            s.units = s.units * 10 + (c - '0');
            if (point) ++s.decimals;
        } else {
            return std::nullopt;
        }
    }
    // Blank text has no digit, all zeros leave units 0, and a minus sign already failed as a
    // non-digit, so only a positive scale comes through.
    if (!digit || s.units <= 0) return std::nullopt;
    return s;
}

std::optional<ServiceCodeScale> serviceCodeScale(const SettingsStore& store) {
    const auto v = store.read(keys::Setup, kServiceCodeScaleKey);
    if (!v) return std::nullopt;
    return parseServiceCodeScale(*v);
}

std::string dailyServiceCode(const Date& today, const ServiceCodeScale& scale) {
    // The divisor is 10^decimals. With scale 1.75 (175 units, 2 decimals), month × day × year is
    // multiplied by 175 and divided by 100, and the remainder is dropped.
    int64_t divisor = 1;
    for (int i = 0; i < scale.decimals; ++i) divisor *= 10;
    const int64_t product = int64_t{today.month} * today.day * today.year * scale.units;
    return std::to_string(product / divisor);
}

PasswordDecision checkPassword(PasswordPurpose purpose, std::string_view entry, const SecurityRecord& security,
                               const EmployeeSlots& employees, const Date& today,
                               const std::optional<ServiceCodeScale>& scale) {
    // d starts Blank with no restriction, so an empty entry leaves the department restriction
    // untouched.
    PasswordDecision d;
    const std::string typed = trim(entry);
    if (typed.empty()) return d;

    // CloseProgram's enum value is 2, but its accepted answer is 5; every other purpose answers
    // its own value.
    const int acceptedAnswer =
        purpose == PasswordPurpose::CloseProgram ? kCloseProgramAccepted : static_cast<int>(purpose);
    auto accept = [&](int slot) {
        d.outcome = PasswordDecision::Outcome::Accepted;
        d.answer = acceptedAnswer;
        d.slot = slot;
        return d;
    };

    // The master password is kept only as a salted slow hash; the check
    // hashes the entry and compares in constant time, case ignored.
    if (checkMasterPassword(security.MasterPassword, typed)) return accept(0);

    // The service code works on every installation that knows the scale,
    // so it stays off unless this installation set one.
    if (scale && typed == dailyServiceCode(today, *scale)) return accept(0);

    // This runs only once the PINs are reached. A refusal, or a PIN accepted without a
    // department-only right, therefore reports kNoDepartmentRestriction.
    d.departmentRestriction = kNoDepartmentRestriction;
    std::string EmployeeRecord::*right = employeeRight(purpose);
    // Slot 0 is skipped because employees occupy 1..kEmployeeSlots of the kEmployeeSlots + 1
    // entries, so slot 0 in an answer means no employee.
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& e = employees[static_cast<size_t>(n)];
        // A free slot keeps its former bytes; only employees count.
        if (!e.inUse() || !iequals(trim(e.PIN), typed)) continue;
        // A full right is checked before a department-only one. When two employees share a PIN,
        // the lower slot decides.
        if (grants(e.AccessAll, "Y") || (right && grants(e.*right, "Y"))) return accept(n);
        if (right && allowsDepartmentRight(purpose) && grants(e.*right, "D")) {
            d.departmentRestriction = trimRight(e.Department);
            return accept(n);
        }
    }
    d.outcome = PasswordDecision::Outcome::Refused;
    return d;
}

}  // namespace qvl
