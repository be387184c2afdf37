// Leave accrual: the formulas, the leave entries counted as used, the
// update over real cards of a period (days outside it blanked, overtime
// in or out, comp time earned), the balance table and its captions, the
// comp adjustment, the label answers, and the update saved by slot while
// a second station punches.
#include <gtest/gtest.h>

#include "admin/accrual_update.h"
#include "admin/accrual_view.h"
#include "admin/leave_accrual.h"
#include "cards/card_creation.h"
#include "store/employee_fixture.h"
#include "store/files.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

// Code '1' gives month/day/year dates, as the "03/12/2026" strings below show; code '2' swaps day
// and month.
const DateFormats kF = DateFormats::forCode('1');

// ---- Formulas ------------------------------------------------------------------------

TEST(LeaveFormula, EarnsWholePeriodsAndWholePercentsThenPresetAndLimit) {
    // The fields are the formula, the minutes worked, and the minutes earned.
    struct Case {
        LeaveFormula f;
        int worked;
        int earned;
    };
    // For the first row, 6000 / 2400 gives 2 whole periods (120). The 1200 left over is 50% of a
    // period, which earns 30, for a total of 150. The preset is then added, and the limit caps the
    // sum only when it is lower than the sum.
    const Case cases[] = {
        {{60, 2400, 0, 0}, 6000, 150},      // 1 hr per 40 hrs, W = 100 hrs: 2 x 60 + 50% of 60
        {{60, 2400, 480, 0}, 6000, 630},    // + preset 8 hrs
        {{60, 2400, 480, 600}, 6000, 600},  // but not to exceed 10 hrs
        {{60, 2400, 480, 700}, 6000, 630},  // a limit above the earned changes nothing
        {{0, 2400, 480, 0}, 6000, 480},     // no earn amount: only the preset
        {{60, 0, 480, 0}, 6000, 480},       // no per amount: only the preset
        {{60, 2400, 0, 0}, 0, 0},
        {{45, 2400, 0, 0}, 2423, 45},       // 1% of 45 minutes rounds to nothing
        {{60, 2400, 0, 0}, 2399, 59},       // 99% of a period
    };
    for (const Case& c : cases)
        EXPECT_EQ(accruedMinutes(c.f, c.worked), c.earned) << c.f.earn << "/" << c.f.per << " W=" << c.worked;
}

// An amount counts as hours when its unit starts with "hr" in any case; otherwise it counts as
// minutes. An empty amount is 0.
TEST(LeaveFormula, AmountsAreHoursWhenTheUnitSaysHr) {
    EXPECT_EQ(formulaAmountMinutes("1", "hr."), 60);
    EXPECT_EQ(formulaAmountMinutes("40", "HRS."), 2400);
    EXPECT_EQ(formulaAmountMinutes("30", "mins."), 30);
    EXPECT_EQ(formulaAmountMinutes("30", ""), 30);
    EXPECT_EQ(formulaAmountMinutes("", "hrs."), 0);

    EmployeeRecord e = person("Smith", "Ann", "7");
    e.VacationEarnAmount = "4";
    e.VacationEarnUnit = "hrs.";
    e.VacationPerAmount = "80";
    e.VacationPerUnit = "hrs.";
    e.VacationLimitAmount = "90";
    e.VacationLimitUnit = "mins.";
    // Units are converted field by field: 4 hrs. becomes 240, 80 hrs. becomes 4800, an unset
    // preset is 0, and 90 mins. stays 90.
    const LeaveFormula f = leaveFormula(e, LeaveKind::Vacation);
    EXPECT_EQ(f.earn, 240);
    EXPECT_EQ(f.per, 4800);
    EXPECT_EQ(f.preset, 0);
    EXPECT_EQ(f.limit, 90);
}

// A leading P marks the paid group. Index 0 is sick, 1 is vacation, 2 is the third kind, and PCT
// is comp time. "01.50" is read as decimal hours (90), and PHT, PBT, empty entries and plain times
// are not counted.
TEST(UsedLeave, CountsTheSevenLeaveCodesInAnyCaseAndBothHourFormats) {
    UsedLeave u;
    for (const char* e : {"PSL 08:00", "sl 04:30", "PVT 01.50", "VT 00:15", "ppt 02:00", "PT 01:00", "PCT 02:00",
                          "PHT 08:00", "PBT 08:00", "", "09:00 am"})
        u.add(e);
    EXPECT_EQ(u.paid, (std::array<int, 3>{480, 90, 120}));
    EXPECT_EQ(u.unpaid, (std::array<int, 3>{270, 15, 60}));
    EXPECT_EQ(u.comp, 120);
}

// ---- The update over real cards ---------------------------------------------------------

// Ann works Monday to Friday 8 am to 6 pm on the week of 2 to 8 March 2026
// (50 hours: 40 regular, 2 hours of daily overtime a day, earned as comp
// time at 1.5), takes 8 hours paid sick on Monday and 4 hours unpaid sick
// on Wednesday and 2 hours of comp time on Friday.
class Accrual : public ::testing::Test {
protected:
    // Each test gets a fresh folder and an employee store with Ann in slot 1, plus one card
    // covering Monday 2 to Sunday 8 March.
    TempFolder t;
    ProgramFolder folder = t.folder("BACKOFFICE");
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    Settings settings;
    const CardRange week{Date{2026, 3, 2}, Date{2026, 3, 8}};
    std::string path;

    void SetUp() override {
        EmployeeRecord& ann = employees.slots[1] = person("Smith", "Ann", "7");
        ann.OvertimeAsComp = "1";
        ann.OvertimeCompA = "1.5";
        ann.SickEarnAmount = "1";
        ann.SickEarnUnit = "hr.";
        ann.SickPerAmount = "40";
        ann.SickPerUnit = "hrs.";
        ann.SickPresetAmount = "8";
        ann.SickPresetUnit = "hrs.";
        // -1 marks sick leave as paid, which is why the leave result below reports paid.
        ann.SickPaid = -1;
        // Added to the earned comp time when the comp balance is worked out.
        ann.CompAdjustment = 30;
        ASSERT_EQ(employees.SaveEmployeeFile(), 0);

        const std::string dir = folder.path(cardFolderName(ann));
        createFolder(dir);
        Card c = newCard(ann, week, {kGeneralPurpose}, CardCreationSettings{}, kF);
        CardRecord& r = c.header();
        // Each in and out punch is dated with its day, so a period that ends early can leave those
        // days out.
        for (int d = 0; d < 5; ++d) {
            r.Entries[size_t(timeSlot(0, d, 0))] = "08:00 am";
            r.Entries[size_t(timeSlot(0, d, 1))] = "06:00 pm";
            r.EntryDates[size_t(timeSlot(0, d, 0))] = r.DayDates[size_t(d + 1)];
            r.EntryDates[size_t(timeSlot(0, d, 1))] = r.DayDates[size_t(d + 1)];
        }
        // Comp slots are two per day (2 * day + column), so Wednesday's entry goes in column 1 of
        // day 2.
        r.Entries[size_t(kFirstCompSlot + 0)] = "PSL 08:00";      // Monday
        r.Entries[size_t(kFirstCompSlot + 2 * 2 + 1)] = "SL 04:00";  // Wednesday
        r.Entries[size_t(kFirstCompSlot + 2 * 4)] = "PCT 02:00";  // Friday
        path = dir + "/" + cardFileName(week.first, week.last, kF);
        ASSERT_EQ(writeCard(path, c), 0);
    }

    // Runs the calculation for Ann over the given dates, with or without overtime.
    AccrualResult calc(Date from, Date to, bool overtime) {
        return CalcSickVac(folder, employees.slots[1], DateRange{from, to}, overtime, settings);
    }
    // Reloads the store from disk so a test sees what was saved, not what is held in memory.
    EmployeeRecord onDisk(int slot) const {
        ScriptedPrompter p;
        EmployeeStore s(folder, p);
        s.LoadEmployeeList(LoadMode::Full);
        return s.slots[size_t(slot)];
    }
};

// Without overtime only 40 hours count, earning the 480 preset plus one 60-minute period. Paid
// sick used is 480, leaving a balance of 540 - 480 = 60. The 10 overtime hours at 1.5 give 900
// comp minutes, and 900 + 30 - 120 = 810.
TEST_F(Accrual, CountsTheWeeksRegularHoursAndItsLeave) {
    const AccrualResult r = calc(week.first, week.last, false);
    EXPECT_EQ(r.cards, 1);
    EXPECT_EQ(r.worked, 40 * 60);
    const LeaveResult& sick = r.leave[0];
    EXPECT_TRUE(sick.paid);
    EXPECT_EQ(sick.earned, 480 + 60);  // preset + 1 hr for 40 hrs
    EXPECT_EQ(sick.used, 480);
    EXPECT_EQ(sick.other, 240);
    EXPECT_EQ(sick.balance, 60);
    EXPECT_EQ(r.compEarned, 10 * 60 * 3 / 2);
    EXPECT_EQ(r.compUsed, 120);
    EXPECT_EQ(r.compBalance, 900 + 30 - 120);
}

// 3000 minutes is one period (60) plus 600 / 2400 = 25% of the next (15).
TEST_F(Accrual, IncludingOvertimeRaisesTheHoursWorkedByTheOvertime) {
    const AccrualResult r = calc(week.first, week.last, true);
    EXPECT_EQ(r.worked, 50 * 60);
    EXPECT_EQ(r.leave[0].earned, 480 + 60 + 15);  // 1 period and 25% of one more
}

TEST_F(Accrual, DaysOutsideThePeriodCountNeitherTimeNorLeave) {
    // Tuesday and Wednesday only: two 10-hour days, Wednesday's unpaid sick.
    const AccrualResult r = calc(Date{2026, 3, 3}, Date{2026, 3, 4}, true);
    EXPECT_EQ(r.worked, 2 * 10 * 60);
    EXPECT_EQ(r.leave[0].used, 0);
    EXPECT_EQ(r.leave[0].other, 240);
    EXPECT_EQ(r.compUsed, 0);
    EXPECT_EQ(r.compEarned, 2 * 120 * 3 / 2);
}

TEST_F(Accrual, APeriodBeforeEveryCardEarnsOnlyThePreset) {
    const AccrualResult r = calc(Date{2026, 2, 1}, Date{2026, 3, 1}, true);
    EXPECT_EQ(r.cards, 0);
    EXPECT_EQ(r.worked, 0);
    EXPECT_EQ(r.leave[0].earned, 480);
    EXPECT_EQ(r.leave[0].used, 0);
    EXPECT_EQ(r.compEarned, 0);
}

// One file holds 1400 'x' bytes and one holds 3000 zero bytes. Both are passed over, and the hours
// come only from the good week.
TEST_F(Accrual, DamagedAndUnreadableCardsAreSkipped) {
    const std::string dir = folder.path(cardFolderName(employees.slots[1]));
    writeBytes(dir + "/" + cardFileName(Date{2026, 3, 9}, Date{2026, 3, 15}, kF), std::string(1400, 'x'));
    writeBytes(dir + "/" + cardFileName(Date{2026, 3, 16}, Date{2026, 3, 22}, kF), std::string(3000, '\0'));
    const AccrualResult r = calc(week.first, Date{2026, 3, 31}, false);
    EXPECT_EQ(r.worked, 40 * 60);
}

// With sick unpaid, the unpaid entry (240) is counted as used and the paid one (480) as other, so
// the balance is 540 - 240 = 300.
TEST_F(Accrual, UnpaidSickCountsTheUnpaidEntriesAndShowsInTheUnpaidGroup) {
    employees.slots[1].SickPaid = 0;
    const AccrualResult r = calc(week.first, week.last, false);
    EXPECT_EQ(r.leave[0].used, 240);
    EXPECT_EQ(r.leave[0].other, 480);
    EXPECT_EQ(r.leave[0].balance, 540 - 240);

    EmployeeRecord e = employees.slots[1];
    e.SickBalance = 999;
    // The balance moves to the unpaid field and the paid balance is cleared, overwriting the stale
    // 999.
    applyAccrual(e, r, {week.first, week.last}, Date{2026, 3, 9}, kF);
    EXPECT_EQ(e.SickBalance, 0);
    EXPECT_EQ(e.SickBalanceUnpaid, 300);
    // The columns are earned, used and balance for the paid group, then for the unpaid group.
    // Dashes fill the group not in use, and "other" shows in that group's used column.
    const auto rows = balanceRows(e, Labels{}, 0);
    EXPECT_EQ(rows[0].line(), "Sick Time\t-------\t8:00\t-------\t9:00\t4:00\t5:00");
}

TEST_F(Accrual, TheUpdateIsSavedIntoTheSlotKeepingASecondStationsPunch) {
    const DateRange period{week.first, week.last};
    // The table this station loaded before the other station punched.
    {
        // Another station process punches slot 1 after this store was loaded.
        Station other("FRONTDESK", "punch|" + t.path() + "|1|1|IN at the dock ");
        ASSERT_EQ(other.wait(), 0);
    }
    ScriptedPrompter p;
    // Answers for run are never needed because run takes the overtime choice as an argument.
    struct NoQuestions : AccrualQuestions {
        MethodAnswer askMethod(const Notice&) override { return MethodAnswer::Cancel; }
        std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override {
            return std::nullopt;
        }
    } q;
    AccrualUpdate update(folder, employees, settings, p, q);
    const auto outcomes = update.run({1}, period, false, Date{2026, 3, 12});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].saved);

    const EmployeeRecord saved = onDisk(1);
    EXPECT_EQ(saved.StatusText, "IN at the dock 0");  // the other station's punch stays
    EXPECT_EQ(saved.SickEarned, 540);
    EXPECT_EQ(saved.SickUsed, 480);
    EXPECT_EQ(saved.SickUsedOther, 240);
    EXPECT_EQ(saved.SickBalance, 60);
    EXPECT_EQ(saved.SickBalanceUnpaid, 0);
    EXPECT_EQ(saved.CompEarned, 900);
    EXPECT_EQ(saved.CompBalance, 900 + 30 - 120);
    EXPECT_EQ(saved.AccrualFrom, "03/02/2026");
    EXPECT_EQ(saved.AccrualTo, "03/08/2026");
    EXPECT_EQ(saved.AccrualRegularOnly, "no");
    EXPECT_EQ(saved.AccrualUpdated, "03/12/2026");  // the date itself
    EXPECT_EQ(storedCaption(saved, kF), "Results Based on Regular Hours Only    Updated : 03/12/2026");
    EXPECT_EQ(employees.slots[1].StatusText, "IN at the dock 0");
    EXPECT_TRUE(p.shown.empty());
}

// Cancel leaves the record unchanged, and "------------" shows it was never updated. The second
// call's Overtime answer updates slot 1.
TEST_F(Accrual, TheQuestionsDecideWhetherAndHowTheUpdateRuns) {
    struct Scripted : AccrualQuestions {
        std::vector<MethodAnswer> answers;
        int asked = 0;
        MethodAnswer askMethod(const Notice& n) override {
            EXPECT_EQ(n.title, accrual_text::MethodTitle);
            return answers.at(size_t(asked++));
        }
        std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override {
            return std::nullopt;
        }
    } q;
    employees.slots[2] = person("Jones", "Bob", "8");
    ASSERT_EQ(employees.SaveEmployeeRecord(2), 0);
    const DateRange period{week.first, week.last};
    const Date today{2026, 3, 12};
    AccrualUpdate update(folder, employees, settings, prompter, q);

    q.answers = {MethodAnswer::Cancel, MethodAnswer::Overtime, MethodAnswer::RegularOnly};
    EXPECT_TRUE(update.updateCurrent(1, period, today).empty());
    EXPECT_EQ(onDisk(1).AccrualUpdated, "------------");

    const auto one = update.updateCurrent(1, period, today);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].result.overtimeIncluded);
    EXPECT_EQ(onDisk(1).AccrualRegularOnly, "");

    // At the first updateAll the proceed prompt gets No, so no method is asked and asked stays 2.
    // The second call gets Yes, then RegularOnly, and updates the slots in the order given.
    prompter.answers = {false, true};
    EXPECT_TRUE(update.updateAll({2, 1}, period, today).empty());  // "Do you want to proceed ?" No
    EXPECT_EQ(q.asked, 2);
    const auto all = update.updateAll({2, 1}, period, today);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].slot, 2);
    EXPECT_EQ(all[1].slot, 1);
    EXPECT_FALSE(all[1].result.overtimeIncluded);
    EXPECT_EQ(onDisk(2).AccrualUpdated, "03/12/2026");
    EXPECT_EQ(prompter.shown.front().text, "Updating all employees may take several minutes.\nDo you want to proceed ?");
}

// ---- What the window shows -----------------------------------------------------------

TEST(BalanceTable, ShowsEachKindInItsGroupInBothHourFormats) {
    EmployeeRecord e = person("Smith", "Ann", "7");
    e.SickPaid = -1;
    e.SickEarned = 630;
    e.SickUsed = 705;
    e.SickUsedOther = 30;
    e.SickBalance = -75;
    e.VacationEarned = 480;
    e.VacationUsed = 0;
    e.VacationBalanceUnpaid = 480;
    e.CompEarned = 90;
    e.CompAdjustment = -15;
    e.CompUsed = 45;
    e.CompBalance = 30;
    Labels labels;
    // A leave name set through the labels shows as "Floating " in the row label.
    labels.setLeaveName(3, "Floating Holidays");
    const auto clock = balanceRows(e, labels, 0);
    EXPECT_EQ(clock[0].line(), "Sick Time\t10:30\t11:45\t- 1:15\t-------\t0:30\t-------");
    EXPECT_EQ(clock[1].line(), "Vacation \t-------\t0:00\t-------\t8:00\t0:00\t8:00");
    EXPECT_EQ(clock[2].label, "Floating ");
    EXPECT_EQ(clock[3].line(), "Comp. Time\t1:15\t0:45\t0:30\t-------\t-------\t-------");
    // Format 1 shows decimal hours: 630 minutes is 10.50 and -75 is "- 1.25".
    const auto decimal = balanceRows(e, labels, 1);
    EXPECT_EQ(decimal[0].line(), "Sick Time\t10.50\t11.75\t- 1.25\t-------\t0.50\t-------");
}

// The caption shown after an update and the one built from the record differ in wording and
// spacing.
TEST(BalanceTable, CaptionsAfterAnUpdateAndFromTheRecord) {
    EXPECT_EQ(updateCaption(true, Date{2026, 3, 12}, kF),
              "Results Based on Regular + O.T. Hours   Update :  03/12/2026");
    EXPECT_EQ(updateCaption(false, Date{2026, 3, 12}, DateFormats::forCode('2')),
              "Results Based on Regular Hours Only   Update :  12/03/2026");
    EmployeeRecord e = person("Smith", "Ann", "7");
    // An empty update date reads "Never", and a leading blank in a stored date is trimmed.
    EXPECT_EQ(storedCaption(e, kF), "Results Based on Regular + O.T. Hours    Updated : Never");
    e.AccrualUpdated = " 03/12/2026";  // as older saves left it
    EXPECT_EQ(storedCaption(e, kF), "Results Based on Regular + O.T. Hours    Updated : 03/12/2026");

    const Date today{2026, 4, 1};
    // With no stored period the period starts today; once From and To are set they are read back.
    EXPECT_EQ(storedPeriod(e, today, kF).first, today);
    e.AccrualFrom = "03/02/2026";
    e.AccrualTo = "03/08/2026";
    EXPECT_EQ(storedPeriod(e, today, kF).first, (Date{2026, 3, 2}));
    EXPECT_EQ(storedPeriod(e, today, kF).last, (Date{2026, 3, 8}));
}

TEST(CompAdjustmentControl, StepsByOneOrTenAndReadsAsAddOrSubtract) {
    struct Case {
        int total, hrFormat;
        const char* caption;
    };
    const Case cases[] = {
        {-75, 0, "Subtract 1 hrs. 15 mins."}, {5, 0, "Add 0 hrs. 05 mins."},
        {0, 0, "Adjust Earned Comp Time"},    {75, 1, "Add 1.25 hrs."},
        {-10, 1, "Subtract 0.16 hrs."},
    };
    for (const Case& c : cases) {
        CompAdjustment a;
        // Each step moves one minute up or down; for example, 75 one-minute steps give "Add 1.25
        // hrs." in decimal format.
        for (int i = 0; i < std::abs(c.total); ++i) a.step(c.total > 0, false);
        EXPECT_EQ(a.caption(c.hrFormat), c.caption) << c.total;
    }
    CompAdjustment a;
    // The second flag makes a step worth ten minutes, so -10 - 10 + 1 = -19.
    a.step(false, true);
    a.step(false, true);
    a.step(true, false);
    EXPECT_EQ(a.total(), -19);
    a.reset();
    EXPECT_EQ(a.total(), 0);

    EmployeeRecord e;
    e.CompAdjustment = 10;
    e.CompBalance = 100;
    // The change is added to both fields: 10 - 75 = -65 and 100 - 75 = 25.
    applyCompAdjustment(e, -75);
    EXPECT_EQ(e.CompAdjustment, -65);
    EXPECT_EQ(e.CompBalance, 25);
}

// Everything up to and including "time " is dropped, and "accrue" is removed in any case, which is
// why "Accrued Bonus" keeps "d Bonus". The result is trimmed, and an empty result gives no label.
TEST(LeaveLabels, AnswersLoseTheAccruePartAndThePartThroughTime) {
    struct Case {
        const char* answer;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Holiday Pay", "Holiday Pay"},
        {"Floating Time", "Floating Time"},  // nothing after "time": kept as typed
        {"Sick Time Off", "Off"},
        {"Accrued Bonus", "d Bonus"},
        {"ACCRUE Bonus", "Bonus"},
        {"Accrue", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(cleanedLabel(c.answer), c.label) << c.answer;
    // The proposed label goes through the same cleaning, so "Accrue Vacation" becomes "Vacation".
    EXPECT_EQ(proposedLabel("Accrue Vacation"), "Vacation");
    EXPECT_EQ(proposedLabel("Sick Time"), "Sick Time");
    EXPECT_EQ(renameLabelPrompt("Sick Time"),
              "Enter a new name to replace the current name :      \nSICK TIME\n"
              "WARNING: These changes apply to the entire database.     \n"
              "DO NOT enter 'Accrue' as part of the label.     ");
}

}  // namespace
}  // namespace qvl::test
