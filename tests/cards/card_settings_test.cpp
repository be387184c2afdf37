/*
 * Checks the card-creation settings record in NCards.TXT: the defaults when the file is missing or
 * short, the byte offset of each field, a byte-exact round trip, and the clamping of out-of-range
 * values. readCardCreationSettings and writeCardCreationSettings work on the program folder.
 * CardCreationSettings::fromBytes and toBytes convert between the struct and a record of
 * kCardCreationLength bytes. The expected offsets trace the layout: holiday names twelve bytes
 * apiece from 0 (entry 18 at 216), texts twenty-two bytes apiece from 228 (entry 18 at 624),
 * two-byte integers from 646, and the exemption table from 876.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "cards/card_settings.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// A record that a window could have written: every field in range, and
// every byte no field names different from its neighbours, so that a field
// read or written one byte off, or a reserved byte lost, changes the record.
std::string sampleRecord() {
    std::string b(kCardCreationLength, '\0');
    // Bytes take the values '!' + i % 90, which repeat only every 90 bytes, so any two
    // neighbouring bytes differ.
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>('!' + i % 90);
    // Parsing the patterned bytes first keeps them in the bytes no field names, and the fields set
    // below overwrite only their own slots.
    CardCreationSettings s = CardCreationSettings::fromBytes(b);
    for (int h = 0; h < kHolidayEntries; ++h) {
        auto& e = s.holidays[h];
        e.name = "Holiday " + std::to_string(h);
        e.text = std::to_string(h % 12 + 10) + "/15  -  8 Hrs.";
        e.checked = h % 2;
        for (int w = 0; w < 7; ++w) e.exempt[w] = (h + w) % 3 == 0 ? kHolidayExempt : 0;
    }
    s.kind = 9;
    s.rounding = 3;
    s.fraction = 2;
    s.paidBreaks = 1;
    s.breakAllowance = 18;
    s.carryOver = 1;
    s.shiftAdjust = 1;
    s.shiftAdjustAmount = 24;
    s.period1Begins = 25;
    s.period2Begins = 10;
    s.monthBegins = 30;
    s.shiftThreshold = 12;
    s.shiftDirection = 1;
    s.autoCreateMissing = kAutoCreateOn;
    return s.toBytes();
}

TEST(CardSettings, MissingOrShortFileGivesTheDefaults) {
    TempFolder t;
    for (bool shortFile : {false, true}) {
        // The first pass has no file at all; the second pass has a file one byte shorter than a
        // record, and both must give the same defaults.
        if (shortFile) test::writeBytes(t.file("NCards.TXT"), std::string(kCardCreationLength - 1, ' '));
        const CardCreationSettings s = readCardCreationSettings(t.folder());
        EXPECT_EQ(s.kind, 0);
        EXPECT_EQ(s.rounding, 0);
        EXPECT_EQ(s.paidBreaks, 0);
        EXPECT_EQ(s.breakAllowance, 1);
        EXPECT_EQ(s.carryOver, 0);
        EXPECT_EQ(s.shiftAdjust, 0);
        EXPECT_EQ(s.shiftAdjustAmount, 1);
        EXPECT_EQ(s.shiftThreshold, 1);
        EXPECT_EQ(s.shiftDirection, 0);
        EXPECT_FALSE(s.autoCreate());
        EXPECT_EQ(s.holidays[0].name, "New Years");
        EXPECT_EQ(s.holidays[0].text, "01/01  -  8 Hrs.");
        EXPECT_EQ(s.holidays[1].name, "Christmas");
        EXPECT_EQ(s.holidays[1].text, "12/25  -  8 Hrs.");
        EXPECT_EQ(s.holidays[2].name, "4th Of July");
        EXPECT_EQ(s.holidays[2].text, "07/04  -  8 Hrs.");
        for (int h = 0; h < kHolidayEntries; ++h) {
            EXPECT_EQ(s.holidays[h].checked, 0);
            EXPECT_EQ(s.holidays[h].exempt, (std::array<int16_t, 7>{}));
            if (h >= 3) {
                EXPECT_EQ(s.holidays[h].name, "Edit");
                EXPECT_EQ(s.holidays[h].text, "");
            }
        }
    }
}

TEST(CardSettings, FieldsLieAtTheirOffsets) {
    TempFolder t;
    CardCreationSettings s = CardCreationSettings::defaults();
    s.holidays[18].name = "Last Entry";
    s.holidays[18].text = "11/26  -  8 : 00 FD34";
    s.holidays[18].checked = 1;
    s.holidays[4].exempt[6] = kHolidayExempt;
    s.kind = 2;
    s.rounding = 1;
    s.fraction = 3;
    s.paidBreaks = 1;
    s.breakAllowance = 3;
    s.carryOver = 1;
    s.shiftAdjust = 1;
    s.shiftAdjustAmount = 6;
    s.period1Begins = 14;
    s.period2Begins = 2;
    s.monthBegins = 30;
    s.shiftThreshold = 5;
    s.shiftDirection = 1;
    s.autoCreateMissing = kAutoCreateOn;
    ASSERT_EQ(writeCardCreationSettings(t.folder(), s), 0);

    const std::string b = test::readBytes(t.file("NCards.TXT"));
    ASSERT_EQ(b.size(), kCardCreationLength);
    EXPECT_EQ(b.substr(0, 12), "New Years   ");
    EXPECT_EQ(b.substr(24, 12), "4th Of July ");
    EXPECT_EQ(b.substr(36, 12), "Edit        ");
    EXPECT_EQ(b.substr(216, 12), "Last Entry  ");
    EXPECT_EQ(b.substr(228, 22), "01/01  -  8 Hrs.      ");
    EXPECT_EQ(b.substr(250, 22), "12/25  -  8 Hrs.      ");
    // Entry 3 is an "Edit" entry with empty text, written as 22 spaces at 228 + 3 * 22 = 294.
    EXPECT_EQ(b.substr(294, 22), std::string(22, ' '));
    EXPECT_EQ(b.substr(624, 22), "11/26  -  8 : 00 FD34 ");
    const std::vector<std::pair<size_t, int>> ints = {
        {646, 2},  {648, 1}, {650, 3},  {652, 1}, {654, 3}, {656, 1}, {658, 1}, {660, 6},
        {662, 0},  {698, 1},  // checked: entries 0 and 18
        {702, 14}, {704, 2}, {706, 30}, {708, 5}, {710, 1}, {712, 5},
        {876 + 2 * (4 + 19 * 6), 5},  // entry 4 exempt on Saturday
        {876 + 2 * (4 + 19 * 5), 0}};
    // Slots 662 and 698 are the checked flags of entries 0 and 18 (662 + 2 * 18). Offset 712 holds
    // kAutoCreateOn, which this table reads back as 5.
    for (const auto& [off, v] : ints) EXPECT_EQ(getI16(b, off), v) << "offset " << off;

    const CardCreationSettings back = readCardCreationSettings(t.folder());
    // Reading the written file and writing it back out must reproduce every byte, including the
    // padding in the name and text slots.
    EXPECT_EQ(back.toBytes(), b);
    EXPECT_EQ(back.holidays[18].text, "11/26  -  8 : 00 FD34");
    EXPECT_EQ(back.payPeriodKind(), PayPeriodKind::BiMonthly);
    EXPECT_TRUE(back.autoCreate());
}

// The file is written under a lowercase name with four extra bytes and made read-only. Only the
// first record is read, and the write keeps that spelling of the name, drops the tail and is not
// blocked by the read-only mode.
TEST(CardSettings, RoundTripKeepsEveryByteAndReplacesAReadOnlyFile) {
    TempFolder t;
    const std::string record = sampleRecord();
    // A longer file: only record 1 is the settings.
    test::writeBytes(t.file("ncards.txt"), record + "tail");
    ::chmod(t.file("ncards.txt").c_str(), 0444);
    const CardCreationSettings s = readCardCreationSettings(t.folder());
    EXPECT_EQ(s.toBytes(), record);
    EXPECT_EQ(s.holidays[17].name, "Holiday 17");
    ASSERT_EQ(writeCardCreationSettings(t.folder(), s), 0);
    EXPECT_EQ(test::readBytes(t.file("ncards.txt")), record);
}

// Each case stores one value at one offset of the default record and expects the nearest allowed
// value after a fromBytes/toBytes pass. For example, an allowance of 40 at 654 reads 18, and a
// threshold of 0 at 708 reads 1.
TEST(CardSettings, ValuesOutOfRangeAreReadAsTheNearestAllowed) {
    std::string b = CardCreationSettings::defaults().toBytes();
    struct Case {
        size_t offset;
        int16_t stored;
        int16_t read;
    };
    const std::vector<Case> cases = {
        {646, 10, 0}, {646, -1, 0},    // unknown kind: "1 Week"
        {648, 7, 3},  {650, -2, 0},  {652, -1, 0}, {652, 3, 1},
        {654, 0, 1},  {654, 40, 18},   // allowance 1..18
        {656, 9, 1},  {658, -1, 0},
        {660, 0, 1},  {660, -3, 1},  {660, 25, 24},  // amount 1..24
        {662, 2, 1},                   // checked
        {702, 26, 25}, {704, 11, 10}, {706, 31, 30}, {706, -5, 0},
        {708, 0, 1},  {708, 13, 12},   // threshold 1..12
        {710, 2, 1},  {712, 1, 0},   {712, 5, 5},
        {876, 1, 0},  {876, 5, 5},     // exemption: 5 or 0
    };
    // Every case starts from a fresh copy of the defaults, so only the one patched field can
    // differ, and only that offset is compared.
    for (const auto& c : cases) {
        std::string bytes = b;
        putI16(bytes, c.offset, c.stored);
        const std::string read = CardCreationSettings::fromBytes(bytes).toBytes();
        EXPECT_EQ(getI16(read, c.offset), c.read) << "offset " << c.offset << " value " << c.stored;
    }
}

}  // namespace
