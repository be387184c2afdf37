// The employee editor's key filters and edit order: what each kind of
// field takes, refuses (the window beeps) or turns into.
#include <gtest/gtest.h>

#include "admin/employee_fields.h"
#include "admin/employee_keys.h"

namespace qvl {
namespace {

// One keystroke case. The cursor is the character position the key goes in at, and "after" is the
// text typeKey returns.
struct KeyCase {
    const char* what;
    int field;
    const char* before;
    int cursor;
    int key;
    KeyVerdict verdict;
    const char* after;
};

// A refused key leaves the text unchanged. Money fields take digits and one point with at most two
// decimals; that is why a point at position 1 of "1234" is refused, since it would leave three
// decimals. In hours fields a typed digit goes into the whole part and keeps the fraction, so
// "4.50" becomes "40.50". Date fields take digits and slashes up to 10 characters. Leave fields
// take 4 digits and no point.
TEST(EmployeeKeys, EachKindOfFieldTakesOnlyItsCharacters) {
    const KeyCase cases[] = {
        {"money digit", field::HourlyRate, "12", 2, '5', KeyVerdict::Taken, "125"},
        {"money point", field::HourlyRate, "12", 2, '.', KeyVerdict::Taken, "12."},
        {"money second point", field::HourlyRate, "12.5", 4, '.', KeyVerdict::Refused, "12.5"},
        {"money third decimal", field::HourlyRate, "12.50", 5, '1', KeyVerdict::Refused, "12.50"},
        {"money digit before the point", field::HourlyRate, "2.50", 0, '1', KeyVerdict::Taken, "12.50"},
        {"money point leaving three decimals", field::MileageRate, "1234", 1, '.', KeyVerdict::Refused, "1234"},
        {"money letter", field::RateA, "1", 1, 'a', KeyVerdict::Refused, "1"},
        {"wage rate full at 6", field::RateA, "123.45", 6, '6', KeyVerdict::Refused, "123.45"},
        {"hours letter", field::RateADay, "8", 1, 'x', KeyVerdict::Refused, "8"},
        {"hours digit stays before the fraction", field::RateAWeek, "4.50", 4, '0', KeyVerdict::Taken, "40.50"},
        {"backspace after the point drops the fraction", field::RateAWeek, "40.75", 4, kKeyBackspace,
         KeyVerdict::Taken, "40"},
        {"delete after the point drops the fraction", field::AutoClockOut, "8.42", 3, kKeyDelete, KeyVerdict::Taken,
         "8"},
        {"backspace in the whole hours", field::RateBDay, "12", 2, kKeyBackspace, KeyVerdict::Taken, "1"},
        {"date digit", field::Birthdate, "03158", 5, '5', KeyVerdict::Taken, "031585"},
        // A four-digit year and separators are taken, up to "12/01/2026".
        {"date seventh digit", field::Birthdate, "031585", 6, '1', KeyVerdict::Taken, "0315851"},
        {"date slash", field::DateStarted, "03", 2, '/', KeyVerdict::Taken, "03/"},
        {"date letter", field::DateStarted, "03", 2, 'x', KeyVerdict::Refused, "03"},
        {"date full at 10", field::DateEnded, "12/01/2026", 10, '1', KeyVerdict::Refused, "12/01/2026"},
        {"leave fifth digit", field::FirstLeave, "1234", 4, '5', KeyVerdict::Refused, "1234"},
        {"leave point", field::FirstLeave + 3, "1", 1, '.', KeyVerdict::Refused, "1"},
        {"filing lower case", field::FilingStatus, "", 0, 'm', KeyVerdict::Taken, "M"},
        {"filing replaces", field::FilingStatus, "S", 1, 'H', KeyVerdict::Taken, "H"},
        {"filing other letter", field::FilingStatus, "", 0, 'x', KeyVerdict::Refused, ""},
        {"name letter", field::LastName, "Smit", 4, 'h', KeyVerdict::Taken, "Smith"},
        {"name at sign", field::LastName, "a", 1, '@', KeyVerdict::Refused, "a"},
        {"name quote", field::FirstName, "a", 1, '"', KeyVerdict::Refused, "a"},
        {"name dash", field::LastName, "Smith", 5, '-', KeyVerdict::Refused, "Smith"},
        {"number bracket", field::Number, "1", 1, '[', KeyVerdict::Refused, "1"},
        {"PIN point", field::Pin, "12", 2, '.', KeyVerdict::Refused, "12"},
        {"employee ID dash", field::EmployeeId, "123", 3, '-', KeyVerdict::Taken, "123-"},
        {"employee ID slash", field::EmployeeId, "123", 3, '/', KeyVerdict::Refused, "123"},
        {"middle initial is one letter", field::MiddleInitial, "Q", 1, 'R', KeyVerdict::Refused, "Q"},
        {"department takes anything", field::Department, "R&D", 3, '@', KeyVerdict::Taken, "R&D@"},
        {"department full at 16", field::Department, "abcdefghijklmnop", 16, 'q', KeyVerdict::Refused,
         "abcdefghijklmnop"},
        {"control character", field::Department, "a", 1, 0x01, KeyVerdict::Refused, "a"},
    };
    for (const KeyCase& c : cases) {
        // The second argument is false, so RateA and RateB are treated as wage rates, not comp
        // multipliers.
        const KeyResult r = typeKey(c.field, false, c.before, c.cursor, c.key);
        EXPECT_EQ(r.verdict, c.verdict) << c.what;
        EXPECT_EQ(r.text, c.after) << c.what;
    }
}

// A comp multiplier is full at four characters, "1.50". The same field as a wage rate still takes
// the key.
TEST(EmployeeKeys, CompMultipliersTakeFourCharacters) {
    EXPECT_EQ(typeKey(field::RateB, true, "1.5", 3, '0').verdict, KeyVerdict::Taken);
    EXPECT_EQ(typeKey(field::RateB, true, "1.50", 4, '1').verdict, KeyVerdict::Refused);
    EXPECT_EQ(typeKey(field::RateB, false, "1.5", 3, '0').text, "1.50");
}

// In the three overtime-hour fields, each point press steps the fraction by a quarter hour and the
// fourth press drops it. AutoClockOut steps by 5 minutes rounded to two decimals (5/60 gives .08)
// up to .50, then drops it. The cursor position plays no part.
TEST(EmployeeKeys, PointCyclesTheFractionAndFourPressesReturnToTheWholeNumber) {
    for (int f : {field::RateADay, field::RateAWeek, field::RateBDay}) {
        std::string text = "8";
        std::vector<std::string> seen;
        for (int i = 0; i < 4; ++i) {
            const KeyResult r = typeKey(f, false, text, static_cast<int>(text.size()), '.');
            ASSERT_EQ(r.verdict, KeyVerdict::Taken);
            text = r.text;
            seen.push_back(text);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"8.25", "8.50", "8.75", "8"})) << f;
    }
    std::string text = "7";
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        text = typeKey(field::AutoClockOut, false, text, 0, '.').text;
        seen.push_back(text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"7.08", "7.17", "7.25", "7.33", "7.42", "7.50", "7"}));
}

// In a leave field, "h" or "m" in either case finishes the field and sets the unit, leaving the
// digits as they were. A money field refuses the same key.
TEST(EmployeeKeys, HoursOrMinutesKeyFinishesALeaveField) {
    const KeyResult h = typeKey(field::FirstLeave, false, "40", 2, 'h');
    EXPECT_EQ(h.verdict, KeyVerdict::FinishField);
    EXPECT_EQ(h.unit, LeaveUnit::Hours);
    EXPECT_EQ(h.text, "40");
    EXPECT_EQ(typeKey(field::LastLeave, false, "30", 2, 'M').unit, LeaveUnit::Minutes);
    EXPECT_EQ(typeKey(field::HourlyRate, false, "1", 1, 'H').verdict, KeyVerdict::Refused);
}

// Enter and Up walk these 19 fields as a ring, so Enter on RateBDay returns to Department.
TEST(EmployeeFields, EnterAndUpWalkTheEditOrderRound) {
    const int order[] = {field::Department, field::LastName,   field::FirstName,   field::MiddleInitial,
                         field::EmployeeId, field::Number,     field::Pin,         field::Exemptions,
                         field::FilingStatus, field::DateStarted, field::DateEnded, field::Birthdate,
                         field::AutoClockOut, field::HourlyRate, field::RateA,     field::RateADay,
                         field::RateAWeek,  field::RateB,      field::RateBDay};
    const int n = static_cast<int>(std::size(order));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(nextField(order[i]), order[(i + 1) % n]) << order[i];
        EXPECT_EQ(previousField(order[(i + 1) % n]), order[i]) << order[i];
    }
    // Reached only by clicking: Enter closes the editor.
    EXPECT_EQ(nextField(field::FirstLeave + 2), field::None);
    EXPECT_EQ(nextField(field::MileageRate), field::None);
}

// The singular is used only for "1", and an empty amount takes the plural. An empty stored unit
// reads back as Hours.
TEST(EmployeeFields, LeaveUnitsTakeTheSingularForOne) {
    EXPECT_EQ(leaveUnitText(LeaveUnit::Hours, "1"), "hr.");
    EXPECT_EQ(leaveUnitText(LeaveUnit::Hours, "8"), "hrs.");
    EXPECT_EQ(leaveUnitText(LeaveUnit::Minutes, "1"), "min.");
    EXPECT_EQ(leaveUnitText(LeaveUnit::Minutes, ""), "mins.");
    EXPECT_EQ(leaveUnitOf(""), LeaveUnit::Hours);
    EXPECT_EQ(leaveUnitOf("hr."), LeaveUnit::Hours);
    EXPECT_EQ(leaveUnitOf("mins."), LeaveUnit::Minutes);
}

}  // namespace
}  // namespace qvl
