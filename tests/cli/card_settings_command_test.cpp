// qvl card-settings show / import: the card creation settings as JSON and back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cards/card_settings.h"
#include "cli/cli_fixture.h"
#include "store/files.h"

namespace qvl::test {
namespace {

using nlohmann::json;

// A settings record with every field away from its default and every
// reserved byte set, as bytes.
std::string sampleSettings() {
    std::string b(kCardCreationLength, '\0');
    // Every byte gets a letter A to Z in turn, so each reserved byte is non-zero and differs from
    // its neighbours before the named fields are set over it.
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>('A' + i % 26);
    CardCreationSettings s = CardCreationSettings::fromBytes(b);
    for (int h = 0; h < kHolidayEntries; ++h) {
        s.holidays[h].name = "Day " + std::to_string(h);
        s.holidays[h].text = "03/" + std::to_string(10 + h) + "  -  " + std::to_string(h + 1) + " Hrs.";
        // checked alternates 0 and 1; exempt marks just one weekday per holiday, index h % 7, so
        // holiday 3 has index 3 set.
        s.holidays[h].checked = h % 2;
        s.holidays[h].exempt = {};
        s.holidays[h].exempt[h % 7] = kHolidayExempt;
    }
    s.holidays[5].name = "F\xeate";  // Latin-1 beyond ASCII
    s.holidays[6].text = "11/26  -  8 : 00 FD34";
    s.kind = 9;
    s.rounding = 2;
    s.fraction = 1;
    s.paidBreaks = 1;
    s.breakAllowance = 4;
    s.carryOver = 1;
    s.shiftAdjust = 1;
    s.shiftAdjustAmount = 7;
    s.period1Begins = 3;
    s.period2Begins = 9;
    s.monthBegins = 12;
    s.shiftThreshold = 8;
    s.shiftDirection = 1;
    s.autoCreateMissing = kAutoCreateOn;
    return s.toBytes();
}

class CardSettingsCommand : public QvlFixture {
protected:
    // The settings file of the test folder, the one card-settings reads and writes.
    std::string file() const { return path("NCards.TXT"); }
};

TEST_F(CardSettingsCommand, ShowWithoutAFileGivesTheDefaults) {
    const CommandResult r = run({"card-settings", "show"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    // With no settings file, show prints the defaults: 19 holidays, the last an Edit entry with
    // empty text; no file is created.
    EXPECT_EQ(j["kind"], 0);
    EXPECT_EQ(j["breakAllowance"], 1);
    EXPECT_EQ(j["shiftThreshold"], 1);
    EXPECT_EQ(j["autoCreateMissing"], 0);
    ASSERT_EQ(j["holidays"].size(), 19u);
    EXPECT_EQ(j["holidays"][1], json::parse(R"({"name": "Christmas", "text": "12/25  -  8 Hrs.", "checked": 0,
                                                  "exempt": [0, 0, 0, 0, 0, 0, 0]})"));
    EXPECT_EQ(j["holidays"][18]["name"], "Edit");
    EXPECT_EQ(j["holidays"][18]["text"], "");
    EXPECT_FALSE(fileExists(file()));  // showing writes nothing
}

TEST_F(CardSettingsCommand, ShowThenImportGivesEveryByteBack) {
    const std::string sample = sampleSettings();
    writeBytes(file(), sample);
    const CommandResult shown = run({"card-settings", "show"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const json j = json::parse(shown.out);
    // Latin-1 ê shows as its Unicode character in the JSON.
    EXPECT_EQ(j["holidays"][5]["name"], "F\u00eate");
    // kHolidayExempt shows as 5, at index 3 for holiday 3.
    EXPECT_EQ(j["holidays"][3]["exempt"], json::parse("[0, 0, 0, 5, 0, 0, 0]"));
    EXPECT_EQ(j["monthBegins"], 12);

    // The same reserved bytes with every named field at its default: the
    // import must set them all.
    CardCreationSettings reset = CardCreationSettings::defaults();
    // raw carries the sample's reserved bytes while the named fields stay at their defaults; the
    // check below shows that the file differs before import.
    reset.raw = sample;
    writeBytes(file(), reset.toBytes());
    ASSERT_NE(readBytes(file()), sample);
    writeBytes(path("in.json"), shown.out);
    const CommandResult imported = run({"card-settings", "import", "in.json"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // Import must set every named field, keeping the file's reserved bytes, to give the sample
    // back byte for byte.
    EXPECT_EQ(readBytes(file()), sample);
}

TEST_F(CardSettingsCommand, WhatTheObjectDoesNotNameKeepsItsValue) {
    // Without a file the defaults are the values kept.
    writeBytes(path("in.json"), R"({"kind": 2, "period1Begins": 14,
        "holidays": [{}, {"checked": 1, "exempt": [5]},
                     {"name": "Thanksgiving", "text": "11/26  -  8 : 00 FD34"}]})");
    // Holidays merge by index: {} keeps holiday 0, holiday 1 changes only checked and exempt, and
    // holidays from 3 on keep their defaults.
    ASSERT_EQ(run({"card-settings", "import", "in.json"}).status, 0);
    CardCreationSettings s = readCardCreationSettings(dir.folder());
    // kind 2 reads back as BiMonthly.
    EXPECT_EQ(s.payPeriodKind(), PayPeriodKind::BiMonthly);
    EXPECT_EQ(s.period1Begins, 14);
    EXPECT_EQ(s.breakAllowance, 1);
    EXPECT_EQ(s.holidays[0].name, "New Years");
    EXPECT_EQ(s.holidays[1].name, "Christmas");
    EXPECT_EQ(s.holidays[1].checked, 1);
    // exempt [5] sets the first day; the other six read back as 0.
    EXPECT_EQ(s.holidays[1].exempt, (std::array<int16_t, 7>{kHolidayExempt, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.holidays[2].name, "Thanksgiving");
    EXPECT_EQ(s.holidays[2].text, "11/26  -  8 : 00 FD34");
    EXPECT_EQ(s.holidays[3].name, "Edit");

    // With a file, its values are the ones kept.
    writeBytes(file(), sampleSettings());
    // Over the sample file, only rounding and holiday 0's exempt change; kind 9 and every holiday
    // name stay.
    writeBytes(path("in.json"), R"({"rounding": 0, "holidays": [{"exempt": [0, 5]}]})");
    ASSERT_EQ(run({"card-settings", "import", "in.json"}).status, 0);
    s = readCardCreationSettings(dir.folder());
    EXPECT_EQ(s.rounding, 0);
    EXPECT_EQ(s.kind, 9);
    EXPECT_EQ(s.holidays[0].name, "Day 0");
    // exempt [0, 5] puts kHolidayExempt on the second day.
    EXPECT_EQ(s.holidays[0].exempt, (std::array<int16_t, 7>{0, kHolidayExempt, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.holidays[18].name, "Day 18");
}

TEST_F(CardSettingsCommand, BadInputNamesTheKeyAndWritesNothing) {
    struct Case {
        const char* json;
        const char* key;
    };
    // Each case names the key the error must give after the file name: unknown keys, values out of
    // range or of the wrong type, 20 holidays where there are 19, a holiday that is not an object,
    // three bad names, text too long or not in the date form, checked 2, an exempt value of 1,
    // eight days, and a boolean for exempt.
    const Case cases[] = {
        {R"({"Colour": "blue"})", "Colour"},
        {R"({"kind": 10})", "kind"},
        {R"({"kind": "9"})", "kind"},
        {R"({"breakAllowance": 0})", "breakAllowance"},
        {R"({"shiftAdjustAmount": 25})", "shiftAdjustAmount"},
        {R"({"period2Begins": 1.5})", "period2Begins"},
        {R"({"autoCreateMissing": 3})", "autoCreateMissing"},
        {R"({"holidays": {"name": "x"}})", "holidays"},
        {R"({"holidays": [{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}]})", "holidays"},
        {R"({"holidays": [{}, "Christmas"]})", "holidays[1]"},
        {R"({"holidays": [{}, {"colour": "red"}]})", "holidays[1].colour"},
        {R"({"holidays": [{"name": "Independence Day"}]})", "holidays[0].name"},
        {R"({"holidays": [{"name": "\u20ac day"}]})", "holidays[0].name"},
        {R"({"holidays": [{"name": "tab\there"}]})", "holidays[0].name"},
        {R"({"holidays": [{"text": "01/01  -  8 Hrs. and a long tail"}]})", "holidays[0].text"},
        {R"({"holidays": [{"text": "New Years Day"}]})", "holidays[0].text"},
        {R"({"holidays": [{"checked": 2}]})", "holidays[0].checked"},
        {R"({"holidays": [{"exempt": [0, 0, 0, 0, 0, 0, 1]}]})", "holidays[0].exempt[6]"},
        {R"({"holidays": [{"exempt": [0, 0, 0, 0, 0, 0, 0, 0]}]})", "holidays[0].exempt"},
        {R"({"holidays": [{"exempt": true}]})", "holidays[0].exempt"},
    };
    // Runs every case twice: first with no settings file, which must stay absent, then over the
    // sample file, which must keep its bytes.
    for (bool withFile : {false, true}) {
        if (withFile) writeBytes(file(), sampleSettings());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.json);
            writeBytes(path("bad.json"), c.json);
            const CommandResult r = run({"card-settings", "import", "bad.json"});
            EXPECT_EQ(r.status, 2);
            // The message starts with the JSON file's name, then the key and a space.
            EXPECT_NE(r.err.find(std::string("bad.json: ") + c.key + " "), std::string::npos) << r.err;
            if (withFile)
                EXPECT_EQ(readBytes(file()), sampleSettings());
            else
                EXPECT_FALSE(fileExists(file()));
        }
    }
    // A top-level array, a missing input file, an extra argument after show and no subcommand at
    // all are each refused with status 2.
    writeBytes(path("bad.json"), "[1, 2]");
    EXPECT_EQ(run({"card-settings", "import", "bad.json"}).status, 2);
    EXPECT_EQ(run({"card-settings", "import", "missing.json"}).status, 2);
    EXPECT_EQ(run({"card-settings", "show", "extra"}).status, 2);
    EXPECT_EQ(run({"card-settings"}).status, 2);
}

}  // namespace
}  // namespace qvl::test
