// A new card from an employee record and the creation settings: its
// fields, its file name and folder, its holiday credit, and the employee
// list the creation offers.
#include <gtest/gtest.h>

#include "admin/password_check.h"
#include "cards/card_creation.h"
#include "cards/holidays.h"
#include "store/employee_fixture.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

// Cards here are named month first, as in "Mar 04 2026".
const DateFormats kF = DateFormats::forCode('1');
// Wednesday 4 March to Tuesday 10 March 2026.
const CardRange kWeek{Date{2026, 3, 4}, Date{2026, 3, 10}};

// Several fields carry stray blanks, so the tests can show which fields newCard trims when it
// copies them.
EmployeeRecord ann() {
    EmployeeRecord e = person("Smith", "Ann", "7");
    e.MiddleInitial = "B";
    e.SSN = "123-45-6789 ";
    e.HourlyRate = "12.50  ";
    e.OvertimeRateA = "18.75";
    e.OvertimeAfterA = "8/40";
    e.OvertimeRateB = "25.00";
    e.OvertimeAfterB = "12/";
    e.Exemptions = "2 ";
    e.FilingStatus = "M";
    e.OvertimeAsComp = "1";
    e.OvertimeCompA = "1.5";
    e.OvertimeCompB = "2.0";
    e.MileageRate = " 0.55";
    e.HolidayPayEligible = 1;
    return e;
}

// Entry slots of every record are blank on a new card, but for holidays.
bool blankEntries(const Card& c) {
    // Checks every record and all kCardSlots slots of each, text and date alike.
    for (const CardRecord& r : c.records)
        for (int s = 0; s < kCardSlots; ++s)
            if (!r.Entries[static_cast<size_t>(s)].empty() || !r.EntryDates[static_cast<size_t>(s)].empty()) return false;
    return true;
}

TEST(NewCard, CopiesTheEmployeeAndTheDates) {
    // Pra1 is by days, so its amount and its weekday names are copied; Pra2 is not, so its amount
    // becomes 0 and its days stay blank.
    EmployeeRecord e = ann();
    e.Pra1ByDays = 1;
    e.Pra1Amount = 150;
    // Character k of the string becomes RateAdjust1Days[k + 1], Sunday first; this indexing is by
    // weekday, not by card day, since the card starts on a Wednesday.
    e.Pra1Days = "1000001";  // Sunday and Saturday
    e.Pra2ByDays = 0;        // not by days: nothing copied
    e.Pra2Amount = 75;
    e.Pra2Days = "0111110";
    const Card c = newCard(e, kWeek, {kGeneralPurpose}, CardCreationSettings{}, kF);
    const CardRecord& h = c.header();
    // The name is last, comma, first and initial, ending in a blank.
    EXPECT_EQ(h.EmployeeName, "Smith , Ann B ");
    EXPECT_EQ(h.EmployeeNumber, "7");
    // SSN, HourlyRate, Exemptions and MileageRate lose their outer blanks.
    EXPECT_EQ(h.SSN, "123-45-6789");
    // Index 0 is unused, 1 to 7 are the seven card days, and index 8 lies past a week.
    EXPECT_EQ(h.DayDates[0], "");
    EXPECT_EQ(h.DayDates[1], "Mar 04 2026");
    EXPECT_EQ(h.DayDates[7], "Mar 10 2026");
    EXPECT_EQ(h.DayDates[8], "");
    EXPECT_EQ(h.PeriodKey, "2026030420260310");
    EXPECT_EQ(h.LastDayIndex, 6);
    EXPECT_EQ(h.HourlyRate, "12.50");
    EXPECT_EQ(h.OvertimeAfterA, "8/40");
    EXPECT_EQ(h.OvertimeAfterB, "12/");
    EXPECT_EQ(h.Exemptions, "2");
    EXPECT_EQ(h.FilingStatus, "M");
    EXPECT_EQ(h.OvertimeAsComp, "1");
    EXPECT_EQ(h.OvertimeCompA, "1.5");
    EXPECT_EQ(h.MileageRate, "0.55");
    EXPECT_EQ(h.RateAdjust1Amount, 150);
    EXPECT_EQ(h.RateAdjust1Days, (std::array<std::string, 8>{"", "Sun", "", "", "", "", "", "Sat"}));
    EXPECT_EQ(h.RateAdjust2Amount, 0);
    EXPECT_EQ(h.RateAdjust2Days, (std::array<std::string, 8>{}));
    // Every card day gets tips of "0.00", and index 0 stays blank.
    EXPECT_EQ(h.DayTips, (std::array<std::string, 8>{"", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(h.CardClosed, 0);
    EXPECT_EQ(h.EmployeeComment, "");
    EXPECT_EQ(h.ProjectName, kGeneralPurpose);
    EXPECT_EQ(h.ProjectCount, 1);
    EXPECT_TRUE(blankEntries(c));

    // Without a middle initial the name has no double blank.
    e.MiddleInitial = " ";
    // A blank initial is dropped along with its blank, leaving a single trailing blank.
    EXPECT_EQ(newCard(e, {Date{2026, 3, 4}, Date{2026, 3, 4}}, {kGeneralPurpose}, {}, kF).header().EmployeeName,
              "Smith , Ann ");
}

TEST(NewCard, StampsTheClockRulesOfTheSettings) {
    // Rounding 1 or 2 gives 15 or 30, and rounding 3 gives 150 plus 10 times fraction; paid breaks
    // give the allowance as text; carryOver 0 gives 500; with shiftAdjust set, minutes are the
    // amount times 5, add is 9 for direction 0, and the threshold gives whole hours (11 gives 6)
    // or negative minutes for a half hour (12 gives -390).
    struct Case {
        const char* name;
        int16_t rounding, fraction, paidBreaks, allowance, carryOver, shiftAdjust, amount, threshold, direction;
        int16_t clockRounding;
        const char* paidBreakMinutes;
        int32_t carryOverMode, adjustMinutes, adjustAdd, adjustHours;
    } cases[] = {
        {"nothing chosen", 0, 2, 0, 4, 0, 0, 6, 3, 0, 0, "0", 500, 0, 0, 0},
        {"15 minutes prior", 1, 0, 0, 1, 1, 0, 1, 1, 0, 15, "0", 0, 0, 0, 0},
        {"30 minutes prior", 2, 0, 1, 3, 1, 0, 1, 1, 0, 30, "3", 0, 0, 0, 0},
        {"nearest 1/4", 3, 0, 1, 18, 0, 0, 1, 1, 0, 150, "18", 500, 0, 0, 0},
        {"nearest 1/6", 3, 1, 0, 1, 0, 0, 1, 1, 0, 160, "0", 500, 0, 0, 0},
        {"nearest 1/10", 3, 2, 0, 1, 0, 0, 1, 1, 0, 170, "0", 500, 0, 0, 0},
        {"nearest 1/12", 3, 3, 0, 1, 0, 0, 1, 1, 0, 180, "0", 500, 0, 0, 0},
        {"adjust add from 1 hour", 0, 0, 0, 1, 0, 1, 6, 1, 0, 0, "0", 500, 30, 9, 1},
        {"adjust subtract from 1.5 hours", 0, 0, 0, 1, 0, 1, 24, 2, 1, 0, "0", 500, 120, 0, -90},
        {"adjust from 6 hours", 0, 0, 0, 1, 0, 1, 1, 11, 0, 0, "0", 500, 5, 9, 6},
        {"adjust from 6.5 hours", 0, 0, 0, 1, 0, 1, 1, 12, 0, 0, "0", 500, 5, 9, -390},
    };
    for (const Case& k : cases) {
        CardCreationSettings s;
        s.rounding = k.rounding;
        s.fraction = k.fraction;
        s.paidBreaks = k.paidBreaks;
        s.breakAllowance = k.allowance;
        s.carryOver = k.carryOver;
        s.shiftAdjust = k.shiftAdjust;
        s.shiftAdjustAmount = k.amount;
        s.shiftThreshold = k.threshold;
        s.shiftDirection = k.direction;
        const CardRecord h = newCard(ann(), kWeek, {kGeneralPurpose}, s, kF).header();
        // The context string names the failing case.
        EXPECT_EQ(h.ClockRounding, k.clockRounding) << k.name;
        EXPECT_EQ(h.PaidBreakMinutes, k.paidBreakMinutes) << k.name;
        EXPECT_EQ(h.CarryOverMode, k.carryOverMode) << k.name;
        EXPECT_EQ(h.ShiftAdjustMinutes, k.adjustMinutes) << k.name;
        EXPECT_EQ(h.ShiftAdjustAdd, k.adjustAdd) << k.name;
        EXPECT_EQ(h.ShiftAdjustHours, k.adjustHours) << k.name;
        // A stored value that is not negative counts hours and a negative one counts minutes, so 1
        // gives 60 and -90 gives 90.
        EXPECT_EQ(shiftAdjustThresholdMinutes(h), k.adjustHours >= 0 ? k.adjustHours * 60 : -k.adjustHours) << k.name;
    }
}

// One record for each project, in the order given.
TEST(NewCard, HasOneRecordPerProjectInOrder) {
    const std::vector<std::string> projects{"General Purpose", "Deliveries", "Warehouse"};
    const Card c = newCard(ann(), kWeek, projects, {}, kF);
    ASSERT_EQ(c.projectCount(), 3);
    EXPECT_EQ(c.header().ProjectCount, 3);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(c.records[k].ProjectName, projects[k]);
    EXPECT_EQ(c.records[1].DayDates[1], "");  // header fields only in record 1
    // No projects given: the one default project; more than ten: the first ten.
    EXPECT_EQ(newCard(ann(), kWeek, {}, {}, kF).header().ProjectName, kGeneralPurpose);
    // Twelve names are cut down to kMaxProjects.
    EXPECT_EQ(newCard(ann(), kWeek, std::vector<std::string>(12, "P"), {}, kF).projectCount(), kMaxProjects);
}

TEST(NewCardPath, NamesTheFileByItsDatesInTheEmployeesCardFolder) {
    TempFolder t;
    const ProgramFolder folder = t.folder();
    EmployeeRecord e = person("C", "A", "7");
    e.MiddleInitial = "B";
    // The folder name is first name, initial, last name and number run together: "ABC7" from first
    // A, initial B, last C and number 7.
    EXPECT_EQ(newCardPath(folder, e, {Date{2026, 3, 4}, Date{2026, 3, 10}}, kF),
              t.path() + "/QVLCards/ABC7/Mar 04 2026 - Mar 10 2026.Crd");
    // Code '2' puts the day first and code '3' the year first.
    EXPECT_EQ(newCardPath(folder, e, {Date{2026, 3, 4}, Date{2026, 3, 4}}, DateFormats::forCode('2')),
              t.path() + "/QVLCards/ABC7/04 Mar 2026 - 04 Mar 2026.Crd");
    EXPECT_EQ(newCardPath(folder, e, {Date{2026, 3, 4}, Date{2026, 3, 5}}, DateFormats::forCode('3')),
              t.path() + "/QVLCards/ABC7/2026 Mar 04 - 2026 Mar 05.Crd");
}

// ---- Holiday credit

HolidayEntry holiday(const char* text, std::array<int16_t, 7> exempt = {}) {
    // Named and checked; exempt holds one flag per weekday, Sunday at index 0.
    HolidayEntry h;
    h.name = "Holiday";
    h.text = text;
    h.checked = 1;
    h.exempt = exempt;
    return h;
}

// The compensation entries of record 1 as "day:text" (day 0..6).
std::vector<std::string> credits(const Card& c) {
    // Lists record 0's compensation entries with their day and checks that each sits on its own
    // day's date.
    std::vector<std::string> out;
    const CardRecord& h = c.header();
    for (int s = kFirstCompSlot; s < kCardSlots; ++s) {
        const auto k = static_cast<size_t>(s);
        if (h.Entries[k].empty()) continue;
        // Two slots per day, so slot kFirstCompSlot + 6 is day 3.
        const int day = (s - kFirstCompSlot) / 2;
        EXPECT_EQ(h.EntryDates[k], h.DayDates[static_cast<size_t>(day + 1)]) << s;
        // The check relies on each day's pair starting at an even slot.
        EXPECT_EQ(s % 2, 0) << "the first compensation slot of the day";
        out.push_back(std::to_string(day) + ":" + h.Entries[k]);
    }
    return out;
}

TEST(HolidayCredit, GoesIntoTheFirstCompensationSlotOfTheDay) {
    // The week runs from Wednesday 4 to Tuesday 10 March, so 03/06 is Friday, day 2, and 03/10 is
    // day 6.
    constexpr int16_t X = kHolidayExempt;
    struct Case {
        const char* name;
        std::vector<HolidayEntry> holidays;  // entries 0..
        int16_t eligible;
        std::vector<std::string> expected;
    } cases[] = {
        {"eligible", {holiday("03/06  -  8 Hrs.")}, 1, {"2:PHT 08:00"}},
        {"not eligible", {holiday("03/06  -  8 Hrs.")}, 0, {}},
        {"not on the card", {holiday("03/11  -  8 Hrs.")}, 1, {}},
        {"its weekday exempt (Friday)", {holiday("03/06  -  8 Hrs.", {0, 0, 0, 0, 0, X, 0})}, 1, {}},
        {"another weekday exempt", {holiday("03/06  -  8 Hrs.", {X, 0, 0, 0, 0, 0, X})}, 1, {"2:PHT 08:00"}},
        {"hours and minutes", {holiday("03/04  -  4 : 30")}, 1, {"0:PHT 04:30"}},
        {"a later entry overwrites",
         {holiday("03/10  -  8 Hrs."), holiday("03/10  -  12 Hrs.")},
         1,
         {"6:PHT 12:00"}},
        {"two days", {holiday("03/04  -  8 Hrs."), holiday("03/10  -  10 Hrs.")}, 1, {"0:PHT 08:00", "6:PHT 10:00"}},
    };
    for (const Case& k : cases) {
        CardCreationSettings s;
        // The case's holidays fill the settings from entry 0 on.
        for (size_t i = 0; i < k.holidays.size(); ++i) s.holidays[i] = k.holidays[i];
        EmployeeRecord e = ann();
        e.HolidayPayEligible = k.eligible;
        // Two projects are given so the test can check that the second record gets no credit.
        const Card c = newCard(e, kWeek, {kGeneralPurpose, "Deliveries"}, s, kF);
        EXPECT_EQ(credits(c), k.expected) << k.name;
        // Only record 1 is credited.
        EXPECT_TRUE(std::all_of(c.records[1].Entries.begin(), c.records[1].Entries.end(),
                                [](const std::string& t) { return t.empty(); }))
            << k.name;
    }
}

// An unchecked entry, a blank entry and the entry at kShownHolidays are all skipped.
TEST(HolidayCredit, SkipsUncheckedBlankAndHiddenEntries) {
    CardCreationSettings s;
    s.holidays[0] = holiday("03/04  -  8 Hrs.");
    s.holidays[0].checked = 0;
    s.holidays[1] = holiday("");
    s.holidays[kShownHolidays] = holiday("03/05  -  8 Hrs.");  // kept in the file, never credited
    EXPECT_TRUE(credits(newCard(ann(), kWeek, {kGeneralPurpose}, s, kF)).empty());
}

TEST(HolidayCredit, FloatingHolidayLandsOnItsDayOfTheYear) {
    // Thanksgiving: the 4th Thursday of November, written for 2025 (the
    // 27th) and rebuilt for 2026, when it is the 26th.
    CardCreationSettings s;
    s.holidays[3] = holiday("11/27  -  8 Hrs. FD34");
    // The text written for 2025 is rebuilt for 2026.
    recomputeFloatingHolidays(s, 2026, '1');
    // The week starts Monday 23 November, so Thursday 26 is day 3.
    const Card c = newCard(ann(), {Date{2026, 11, 23}, Date{2026, 11, 29}}, {kGeneralPurpose}, s, kF);
    EXPECT_EQ(credits(c), std::vector<std::string>{"3:PHT 08:00"});
    EXPECT_EQ(c.header().EntryDates[kFirstCompSlot + 6], "Nov 26 2026");
    // Cards made ahead take the day of their own year: the 25th in 2027,
    // whatever day the text was rebuilt for; a week across New Year looks
    // at each day's own year.
    const Card next = newCard(ann(), {Date{2027, 11, 22}, Date{2027, 11, 28}}, {kGeneralPurpose}, s, kF);
    EXPECT_EQ(credits(next), std::vector<std::string>{"3:PHT 08:00"});
    EXPECT_EQ(next.header().EntryDates[kFirstCompSlot + 6], "Nov 25 2027");
    CardCreationSettings ny;
    ny.holidays[0] = holiday("01/02  -  8 Hrs. FD01");  // the 1st Monday of January
    // The week runs from Tuesday 29 December to Monday 4 January 2027, day 6.
    const Card across = newCard(ann(), {Date{2026, 12, 29}, Date{2027, 1, 4}}, {kGeneralPurpose}, ny, kF);
    EXPECT_EQ(credits(across), std::vector<std::string>{"6:PHT 08:00"});  // Monday 4 January 2027

    // Day-first date order reads the day first.
    CardCreationSettings d;
    // With code '2', "06/03" is read as 6 March, the Friday of kWeek, day 2.
    d.holidays[0] = holiday("06/03  -  8 Hrs.");
    const DateFormats f2 = DateFormats::forCode('2');
    EXPECT_EQ(credits(newCard(ann(), kWeek, {kGeneralPurpose}, d, f2)), std::vector<std::string>{"2:PHT 08:00"});
}

// ---- The employee list

TEST(CreationEmployees, InUseNotHiddenAndOfTheManagersDepartment) {
    // Slot 5 is left empty, and Kim has no middle initial.
    TempFolder t;
    SilentPrompter p;
    EmployeeStore store(t.folder(), p);
    store.slots[1] = person("Smith", "Ann", "7");
    store.slots[2] = person("Jones", "Bob", "8");
    store.slots[2].Hidden = "N";
    store.slots[3] = person("Brown", "Cy", "9");
    store.slots[3].Department = "shop";
    store.slots[4] = person("Gone", "Dee", "10");
    store.slots[4].InUse = 0;
    store.slots[6] = person("Lee", "Kim", "11");
    store.slots[6].MiddleInitial = "";
    store.slots[6].Department = "SHOP ";

    // Each listed entry is its slot, a blank and the text the creation list shows.
    auto listed = [&](const std::string& dept) {
        std::vector<std::string> out;
        for (const auto& e : creationEmployees(store, dept)) out.push_back(std::to_string(e.slot) + " " + e.text);
        return out;
    };
    // Bob (Hidden "N") and Dee (InUse 0) are left out.
    EXPECT_EQ(listed(kNoDepartmentRestriction),
              (std::vector<std::string>{"1 Smith , Ann Q   7", "3 Brown , Cy Q   9", "6 Lee , Kim    11"}));
    // Department matching ignores case and trailing blanks, so "Shop" matches "shop" and "SHOP ".
    EXPECT_EQ(listed("Shop"), (std::vector<std::string>{"3 Brown , Cy Q   9", "6 Lee , Kim    11"}));
    EXPECT_TRUE(listed("Kitchen").empty());
}

TEST(CreationTexts, NameTheEmployeeAsTheWindowsShowIt) {
    EmployeeRecord e = ann();
    // These texts give first name, initial and last name, and leave the initial out when it is
    // empty.
    EXPECT_EQ(creation_text::employeeName(e), "Ann B Smith");
    EXPECT_EQ(creation_text::employeeNameAndNumber(e), "Ann B Smith 7");
    e.MiddleInitial = "";
    EXPECT_EQ(creation_text::employeeNameAndNumber(e), "Ann Smith 7");
    EXPECT_EQ(creation_text::inUse("Ann Smith"),
              "A card already exists that contains one or more of the same dates\n"
              "as this new card will contain.\n\n"
              "Ann Smith is currently accessing their card and a new card can not be created until the employee is "
              "finished.");
}

}  // namespace
}  // namespace qvl::test
