/*
 * Drives checkPassword against a fixed day, an empty SecurityRecord and a set of employee slots,
 * changing one slot or setting at a time. A decision carries an outcome (Accepted, Refused or
 * Blank), an answer code, the slot that matched and an optional department restriction. Employee
 * PINs are matched by walking the in-use slots for one that holds the asked right. The master
 * password is matched through its hash, and the daily service code only counts when a scale is
 * passed. That scale is parsed from a decimal string and can also be read from a settings store.
 */
#include <gtest/gtest.h>

#include "admin/password_check.h"
#include "store/employee_fixture.h"

using namespace qvl;
using Outcome = PasswordDecision::Outcome;

namespace {

// Fixed so the daily service code, which is computed from the day, gives the same digits in every
// run.
const Date kToday{2026, 12, 11};

// employeeRight gives a pointer to the EmployeeRecord string member that holds a purpose's right,
// or null for a purpose with no such field, so callers check it before using rightOf.
std::string& rightOf(EmployeeRecord& e, PasswordPurpose p) { return e.*employeeRight(p); }

// An employee whose every access field is "N".
EmployeeRecord withoutRights(const char* pin) {
    EmployeeRecord e = test::person("Baker", "Ann", "12", pin);
    for (PasswordPurpose p : kAllPasswordPurposes)
        if (employeeRight(p)) rightOf(e, p) = "N";
    e.AccessAll = "N";
    e.AccessProjects = "N";
    return e;
}

class PasswordCheck : public ::testing::Test {
protected:
    SecurityRecord security;
    EmployeeSlots slots;

    // The scale defaults to none, which keeps the service code switched off for every test that
    // does not pass one.
    PasswordDecision check(PasswordPurpose p, std::string_view entry,
                           std::optional<ServiceCodeScale> scale = std::nullopt) const {
        return checkPassword(p, entry, security, slots, kToday, scale);
    }
};

TEST_F(PasswordCheck, EachRightOpensItsOwnActionOnly) {
    for (PasswordPurpose granted : kAllPasswordPurposes) {
        if (!employeeRight(granted)) continue;
        // Reset on each pass so the slot holds exactly one granted right; the inner loop then
        // shows that right opens its own purpose and refuses every other one.
        slots[4] = withoutRights("4711");
        rightOf(slots[4], granted) = "Y";
        for (PasswordPurpose asked : kAllPasswordPurposes) {
            SCOPED_TRACE(std::string(password_text::heading(granted)) + " asked for " + password_text::heading(asked));
            const PasswordDecision d = check(asked, "4711");
            if (asked == granted) {
                EXPECT_EQ(d.outcome, Outcome::Accepted);
                // An accepted answer is the purpose's own enum value, except CloseProgram, which
                // answers 5.
                EXPECT_EQ(d.answer, asked == PasswordPurpose::CloseProgram ? 5 : static_cast<int>(asked));
                EXPECT_EQ(d.slot, 4);
                // A plain "Y" right gives the kNoDepartmentRestriction value, not an empty
                // optional.
                EXPECT_EQ(d.departmentRestriction, std::optional<std::string>(kNoDepartmentRestriction));
            } else {
                EXPECT_EQ(d.outcome, Outcome::Refused);
                EXPECT_EQ(d.answer, 0);
            }
        }
    }
}

TEST_F(PasswordCheck, EveryRightOpensEverythingIncludingTheMasterOnlyActions) {
    slots[2] = withoutRights("2222");
    // AccessAll alone, with every single field still "N", opens every purpose.
    slots[2].AccessAll = "Y";
    for (PasswordPurpose p : kAllPasswordPurposes) EXPECT_EQ(check(p, "2222").outcome, Outcome::Accepted);

    // Every single right but not every right: the security functions and
    // the bulletin editor stay closed.
    slots[2].AccessAll = "N";
    for (PasswordPurpose p : kAllPasswordPurposes)
        if (employeeRight(p)) rightOf(slots[2], p) = "Y";
    EXPECT_EQ(check(PasswordPurpose::SecurityFunctions, "2222").outcome, Outcome::Refused);
    EXPECT_EQ(check(PasswordPurpose::BulletinEditor, "2222").outcome, Outcome::Refused);
}

TEST_F(PasswordCheck, ADepartmentRightOpensCardWorkAndRestrictsItToTheDepartment) {
    slots[9] = withoutRights("9090");
    // The restriction keeps the leading blank and drops the trailing ones, so " Night Crew   "
    // becomes " Night Crew".
    slots[9].Department = " Night Crew   ";
    slots[9].AccessCardCreation = "D";
    slots[9].AccessCardManagement = "D";
    slots[9].AccessEmployeeInfo = "D";
    for (PasswordPurpose p : {PasswordPurpose::CardCreation, PasswordPurpose::CardManagement}) {
        const PasswordDecision d = check(p, "9090");
        EXPECT_EQ(d.outcome, Outcome::Accepted);
        EXPECT_EQ(d.departmentRestriction, std::optional<std::string>(" Night Crew"));
    }
    // "D" means nothing for other actions, and a refusal still lifts an
    // earlier restriction.
    const PasswordDecision d = check(PasswordPurpose::EmployeeDatabase, "9090");
    EXPECT_EQ(d.outcome, Outcome::Refused);
    EXPECT_EQ(d.departmentRestriction, std::optional<std::string>(kNoDepartmentRestriction));
}

TEST_F(PasswordCheck, TheWalkSkipsHoldersWithoutTheRightAndFreeSlots) {
    // PINs compare without regard to case or surrounding blanks, so "AB12  ", "ab12" and " Ab12"
    // all match "aB12". Slot 1 is skipped as freed despite AccessAll, slot 3 lacks the right, and
    // slot 7 is the match.
    slots[1] = withoutRights("AB12  ");
    slots[1].AccessAll = "Y";
    slots[1].InUse = 0;  // a freed slot keeps its former bytes
    slots[3] = withoutRights("ab12");
    slots[3].AccessStatus = "N";
    slots[7] = withoutRights(" Ab12");
    slots[7].AccessStatus = "Y";
    const PasswordDecision d = check(PasswordPurpose::EmployeeStatus, "aB12");
    EXPECT_EQ(d.outcome, Outcome::Accepted);
    EXPECT_EQ(d.slot, 7);

    slots[7].AccessStatus = "N";
    EXPECT_EQ(check(PasswordPurpose::EmployeeStatus, "AB12").outcome, Outcome::Refused);
    // A prefix of the PIN does not match.
    EXPECT_EQ(check(PasswordPurpose::EmployeeStatus, "AB1").outcome, Outcome::Refused);
}

TEST_F(PasswordCheck, TheMasterPasswordIgnoresCaseAndBlanksAndKeepsTheRestriction) {
    // Only the hash is stored, and the entry is compared against it with case and surrounding
    // blanks set aside.
    security.MasterPassword = hashMasterPassword("Secret42");
    slots[5] = withoutRights("SECRET42");  // a PIN equal to the password does not matter
    PasswordDecision d = check(PasswordPurpose::SecurityFunctions, " secret42 ");
    EXPECT_EQ(d.outcome, Outcome::Accepted);
    EXPECT_EQ(d.answer, static_cast<int>(PasswordPurpose::SecurityFunctions));
    // Slot 0 and an empty restriction mark an acceptance by the master password, unlike an
    // employee match.
    EXPECT_EQ(d.slot, 0);
    EXPECT_FALSE(d.departmentRestriction.has_value());

    d = check(PasswordPurpose::CloseProgram, "SECRET42");
    // CloseProgram through the master password answers kCloseProgramAccepted rather than the
    // purpose's value.
    EXPECT_EQ(d.answer, kCloseProgramAccepted);
    EXPECT_EQ(check(PasswordPurpose::CardCreation, "Secret43").outcome, Outcome::Refused);
}

TEST_F(PasswordCheck, ABlankEntryIsNeitherAcceptedNorRefused) {
    const PasswordDecision d = check(PasswordPurpose::StartUp, "   ");
    // All-blank input gets its own outcome, so the caller can tell it apart from a wrong password.
    EXPECT_EQ(d.outcome, Outcome::Blank);
    EXPECT_FALSE(d.departmentRestriction.has_value());
}

TEST_F(PasswordCheck, TheServiceCodeIsOffUntilAScaleIsSet) {
    // 12 x 11 x 2026 = 267432.
    const auto scale = parseServiceCodeScale("0.7");
    ASSERT_TRUE(scale);
    EXPECT_EQ(dailyServiceCode(kToday, *scale), "187202");  // 187202.4 cut
    // 1.5 and 3 give 401148 and 802296, exact multiples with no fraction to cut.
    EXPECT_EQ(dailyServiceCode(kToday, *parseServiceCodeScale("1.5")), "401148");
    EXPECT_EQ(dailyServiceCode(kToday, *parseServiceCodeScale("3")), "802296");

    // With no scale the code is refused even on the right day.
    EXPECT_EQ(check(PasswordPurpose::StartUp, "187202").outcome, Outcome::Refused);
    const PasswordDecision d = check(PasswordPurpose::StartUp, "187202", scale);
    EXPECT_EQ(d.outcome, Outcome::Accepted);
    EXPECT_FALSE(d.departmentRestriction.has_value());
    // Yesterday's code: 12 x 10 x 2026 x 0.7 = 170184.
    EXPECT_EQ(check(PasswordPurpose::StartUp, "170184", scale).outcome, Outcome::Refused);

    MemorySettingsStore store;
    // An empty store means no scale. The stored text is trimmed before parsing, so " 0.7 " gives 7
    // units.
    EXPECT_FALSE(serviceCodeScale(store));
    store.write("Setup", "ServiceCodeScale", " 0.7 ");
    ASSERT_TRUE(serviceCodeScale(store));
    EXPECT_EQ(serviceCodeScale(store)->units, 7);
}

TEST(ServiceCodeScale, OnlyAPositiveDecimalSwitchesItOn) {
    // Empty, blank, zero, negative, exponent, doubled-point, comma and overlong texts all leave
    // the code off.
    for (const char* off : {"", "   ", "0", "0.000", "-2", "abc", "1e3", "1.2.3", "1,5", "1234567890123"})
        EXPECT_FALSE(parseServiceCodeScale(off)) << '"' << off << '"';
    // The scale is kept as integer units over a power of ten, so 0.05 is 5 units with 2 decimals.
    const auto s = parseServiceCodeScale("0.05");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->units, 5);
    EXPECT_EQ(s->decimals, 2);
    EXPECT_EQ(dailyServiceCode(Date{2026, 1, 2}, *s), "202");  // 4052 x 0.05 = 202.6
}

}  // namespace
