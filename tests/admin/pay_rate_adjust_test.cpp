// Pay rate adjustments: the record's fields, the panel's conversions and
// refusals, and "PRADefault.inf".
#include <gtest/gtest.h>

#include "admin/pay_rate_adjust.h"
#include "store/employee.h"
#include "store/files.h"
#include "support/temp_folder.h"

namespace qvl {
namespace {

// Both adjustments share PRADefault.inf, and writing one keeps the other. The byte checks read its
// layout. A switch sits at its base offset plus the adjustment number, so the birthday switch is
// at 12 + 1 = 13 for adjustment 1. Day and holiday flags step 9 bytes per entry, so Saturday of
// adjustment 1 is at 63 + 6 × 9 + 1 + 3 = 121. The amounts follow at 509 and 514, five
// blank-padded characters each.
TEST(PayRateAdjust, DefaultsRoundTripWithTheBirthdaySwitchAtOneOffset) {
    test::TempFolder t;
    const ProgramFolder folder = t.folder();
    PraDefaults one;
    one.byBirthday = true;
    one.days[0] = one.days[6] = true;
    one.holidays[13] = true;
    one.amount = "1.50";
    PraDefaults two;
    two.byDays = two.alsoOvertime = true;
    two.days[3] = true;
    two.amount = "12.25";
    ASSERT_EQ(writePraDefaults(folder, 1, one), 0);
    ASSERT_EQ(writePraDefaults(folder, 2, two), 0);

    const std::string raw = test::readBytes(t.file("PRADefault.inf"));
    ASSERT_EQ(raw.size(), kPraDefaultsLength);
    EXPECT_EQ(raw[13], 1);  // adjustment 1's birthday switch: p+12
    EXPECT_EQ(raw[16], 0);  // not p+15
    EXPECT_EQ(raw[5], 1);   // adjustment 2's days switch: p+3
    EXPECT_EQ(raw[11], 1);  // adjustment 2's overtime switch: p+9
    EXPECT_EQ(raw[63 + 0 + 1 + 3], 1);   // Sunday of adjustment 1
    EXPECT_EQ(raw[63 + 54 + 1 + 3], 1);  // Saturday of adjustment 1
    EXPECT_EQ(raw[63 + 27 + 2 + 3], 1);  // Wednesday of adjustment 2
    EXPECT_EQ(raw[63 + 117 + 1 + 6], 1); // holiday 13 of adjustment 1
    EXPECT_EQ(raw.substr(509, 5), "1.50 ");
    EXPECT_EQ(raw.substr(514, 5), "12.25");

    EXPECT_EQ(readPraDefaults(folder, 1), one);
    EXPECT_EQ(readPraDefaults(folder, 2), two);
    // A folder with no file reads back as default values.
    EXPECT_EQ(readPraDefaults(test::TempFolder().folder(), 1), PraDefaults{});
}

TEST(PayRateAdjust, RecordFieldsRoundTrip) {
    PayRateAdjustments in;
    in[1].amountCents = 150;
    in[1].days[1] = true;
    in[1].byDays = in[1].byBirthday = true;
    in[1].alsoOvertime = true;
    in[1].overtimePercent = 12;
    in[2].amountCents = 75;
    in[2].holidays[2] = true;
    in[2].byHolidays = true;
    EmployeeRecord r;
    putAdjustments(in, r);
    // Day 1 shows as '1' at its own position in a blank-filled text field, while holidays are
    // stored as bytes.
    EXPECT_EQ(r.Pra1Days, " 1     ");
    EXPECT_EQ(r.Pra2Holidays[2], 1);
    const EmployeeRecord back = EmployeeRecord::fromBytes(r.toBytes());
    EXPECT_EQ(adjustmentsOf(back), in);
    // 150 cents shows as 1.50, right-aligned in nine characters.
    EXPECT_EQ(adjustmentCaption(in[1]), "     1.50");
}

TEST(PayRateAdjust, PanelNeedsAnHourlyRateAndConvertsAmountAndPercent) {
    ScriptedPrompter p;
    // An empty hourly rate stops the panel from opening and shows one notice.
    EXPECT_FALSE(PayRateAdjustPanel::open(1, {}, "", {}, p));
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].title, "Hourly Rate Missing");
    EXPECT_EQ(p.shown[0].text, "You must enter the HOURLY RATE PAY before setting P.R.A. values.");

    auto panel = PayRateAdjustPanel::open(2, {}, "12.00", {}, p);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), "Pay Rate Adjustment No. 2");
    panel->setAmount("1.50");
    // Amount and percent convert through the 12.00 hourly rate: 1.50 is 12.50 %, and 10 % is 1.20.
    EXPECT_EQ(panel->percentText(), "12.50");
    panel->setPercent("10");
    EXPECT_EQ(panel->amountText(), "1.20");
    panel->setAlsoOvertime(true);
    const PayRateAdjustments applied = panel->apply();
    EXPECT_EQ(applied[2].amountCents, 120);
    EXPECT_EQ(applied[2].overtimePercent, 10);
    panel->setAlsoOvertime(false);
    // The overtime percent follows the percent only while the overtime switch is on; with it off,
    // it is saved as 0.
    EXPECT_EQ(panel->apply()[2].overtimePercent, 0);
}

TEST(PayRateAdjust, ADayOrHolidayOfTheOtherAdjustmentIsRefusedWithItsMessage) {
    PayRateAdjustments current;
    current[1].days[6] = true;
    current[1].holidays[0] = true;
    current[2].holidays[1] = true;
    const std::vector<std::string> holidays{"New Year's Day\tJan 01", "Memorial Day\tMay 25"};
    ScriptedPrompter p;

    auto two = PayRateAdjustPanel::open(2, current, "10", holidays, p);
    ASSERT_TRUE(two);
    // A day or holiday held by the other adjustment is refused and stays unset. The notice names
    // it, using the text before the tab in the holiday line.
    EXPECT_FALSE(two->setDay(6, true));
    EXPECT_FALSE(two->values().days[6]);
    EXPECT_TRUE(two->setDay(5, true));
    EXPECT_FALSE(two->setHoliday(0, true));
    auto one = PayRateAdjustPanel::open(1, current, "10", holidays, p);
    EXPECT_FALSE(one->setHoliday(1, true));
    // Each refusal adds one notice; the accepted day 5 adds none.
    ASSERT_EQ(p.shown.size(), 3u);
    EXPECT_EQ(p.shown[0].text, "Satday is already assigned to Pay Rate Adjustment 1");
    EXPECT_EQ(p.shown[0].title, "Day Already Asssigned");
    EXPECT_EQ(p.shown[1].text, "New Year's Day is already assigned to Pay Rate Adjustment 1");
    EXPECT_EQ(p.shown[1].title, "oliday Already Asssigned");
    EXPECT_EQ(p.shown[2].text, "Memorial Day is already assigned to Pay Rate Adjustment 2");
    EXPECT_EQ(p.shown[2].title, "Holiday Already Asssigned");
}

TEST(PayRateAdjust, PanelSavesAndLoadsItsDefaults) {
    test::TempFolder t;
    const ProgramFolder folder = t.folder();
    ScriptedPrompter p;
    auto panel = PayRateAdjustPanel::open(1, {}, "20", {}, p);
    panel->setAmount("2.00");
    panel->setByBirthday(true);
    ASSERT_TRUE(panel->setDay(2, true));
    ASSERT_TRUE(panel->saveDefaults(folder));

    auto fresh = PayRateAdjustPanel::open(1, {}, "20", {}, p);
    fresh->loadDefaults(folder);
    EXPECT_EQ(fresh->amountText(), "2.00");
    // Loading defaults sets the amount and recomputes the percent from the panel's rate: 2.00 of
    // 20 is 10.00.
    EXPECT_EQ(fresh->percentText(), "10.00");
    EXPECT_TRUE(fresh->values().byBirthday);
    EXPECT_TRUE(fresh->values().days[2]);
    EXPECT_TRUE(p.shown.empty());
}

}  // namespace
}  // namespace qvl
