/*
 * Loads settings from an in-memory store and a temporary program folder. It checks the defaults,
 * the stored values, and how workstations take values from files the host writes. The host calls
 * writeBroadcastFiles to put its time, date and values into the folder, and a workstation's
 * loadSettings reads those in place of its own store. Program defaults, labels and alarms live in
 * their own files. The tests check that bytes the program does not use are written back unchanged,
 * and that an alarm file is read up to its first bad value.
 */
#include <gtest/gtest.h>

#include "store/alarms.h"
#include "store/files.h"
#include "store/settings.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

TEST(Settings, AStationWithNothingSetUsesTheDefaults) {
    TempFolder t;
    MemorySettingsStore store;
    // true marks the host station, and the last character is the date order used when the store
    // holds none. '1' gives month-first card dates.
    const Settings s = loadSettings(store, t.folder(), true, '1');
    EXPECT_EQ(s.empIdLabel, "Soc. Sec. #");
    EXPECT_EQ(s.currency, "$");
    EXPECT_EQ(s.timeSeparator(), ':');
    EXPECT_STREQ(s.timeDisplayFormat(), "Medium Time");
    EXPECT_TRUE(s.sound);
    EXPECT_EQ(s.aClose, "1");
    EXPECT_EQ(s.nepa, "0000");
    EXPECT_EQ(s.dates.card, "mmm dd yyyy");
    // In an empty folder there is no program defaults file. Labels fall back to built-in names,
    // and the alarm entries fall back to defaults with one repeat.
    EXPECT_FALSE(readProgramDefaults(t.folder()).has_value());
    EXPECT_EQ(readLabels(t.folder()).leaveName(2), "Vacation Time");
    const AlarmTable a = LoadAlarms(t.folder());
    EXPECT_EQ(a.alarms[9].sound, "None");
    EXPECT_EQ(a.alarms[0].time, "07:00 am");
    EXPECT_EQ(a.repeatCount, 1);
}

TEST(Settings, StoredValuesAndTheDateOrder) {
    TempFolder t;
    MemorySettingsStore store;
    store.write(keys::Setup, keys::HrFormat, "1");
    store.write(keys::Setup, keys::TimeFormat, "1");
    store.write(keys::Setup, keys::Sound, "False");
    // The currency is cut to its first five characters, as the expected "EUR12" shows.
    store.write(keys::Setup, keys::Currency, "EUR123456");
    const Settings s = loadSettings(store, t.folder(), true, '2');
    EXPECT_EQ(s.timeSeparator(), '.');
    EXPECT_STREQ(s.timeDisplayFormat(), "Short Time");
    EXPECT_FALSE(s.sound);
    EXPECT_EQ(s.currency, "EUR12");
    EXPECT_EQ(s.dates.card, "dd mmm yyyy");
    // A stored DateOrder of 3 wins over the '2' passed in and gives year-first long dates.
    store.write(keys::Setup, keys::DateOrder, "3");
    EXPECT_EQ(loadSettings(store, t.folder(), true, '2').dates.longDate, "yyyy mmmm dd");
}

TEST(Settings, WorkstationsFollowTheHostsBroadcastAndFlagFiles) {
    TempFolder t;
    const ProgramFolder f = t.folder();
    MemorySettingsStore host;
    host.write(keys::Setup, keys::NEPA, "0005");
    host.write(keys::Setup, keys::PinChange, "1000");
    host.write(keys::Setup, keys::Security, "stored-value");
    Settings hs = loadSettings(host, f, true, '1');
    // 14:05:09 from a host in twelve-hour mode is broadcast as "2:05:09 pm", with the date as "Dec
    // 11 2026". The NEPA file also carries the host's Security value at index 3.
    writeBroadcastFiles(f, hs, DateTime::make(Date{2026, 12, 11}, 14, 5, 9));
    EXPECT_EQ(readBroadcast(f, names::DateBroadcast)->at(0), "2:05:09 pm");
    EXPECT_EQ(readBroadcast(f, names::DateBroadcast)->at(1), "Dec 11 2026");
    EXPECT_EQ(readBroadcast(f, names::NepaBroadcast)->at(3), "stored-value");

    MemorySettingsStore ws;
    ws.write(keys::Setup, keys::PinChange, "0000");  // a workstation's own value is not used
    Settings w = loadSettings(ws, f, false, '1');
    // NEPA and the pin change come from the host's broadcast, not from the workstation store. The
    // host's "1000" pin change reaches the workstation even though its own store says "0000".
    EXPECT_EQ(w.nepa, "0000");  // "0005" only distinguishes "1000"
    EXPECT_EQ(w.pinChange, "1000");
    EXPECT_EQ(w.nts, "0000");
    EXPECT_FALSE(w.twentyFourHour);
    // The workstation reads the host's time back from the broadcast flags, parsed with its own
    // date formats, to the exact second.
    const BroadcastFlags b = readBroadcastFlags(f, w.dates);
    ASSERT_TRUE(b.hostTime);
    EXPECT_EQ(*b.hostTime, DateTime::make(Date{2026, 12, 11}, 14, 5, 9));

    // An empty NTS.RSC in the folder is enough to turn nts into "1000". The twenty-four-hour flag
    // file likewise sets twentyFourHour, and both are picked up by the next workstation load.
    test::writeBytes(t.file("NTS.RSC"), "");
    setTwentyFourHourFlag(f, true);
    w = loadSettings(ws, f, false, '1');
    EXPECT_EQ(w.nts, "1000");
    EXPECT_TRUE(w.twentyFourHour);
    setTwentyFourHourFlag(f, false);
    EXPECT_FALSE(twentyFourHourFlag(f));
}

TEST(Settings, CarryOverQuestionIsKeyedByTheLastName) {
    MemorySettingsStore store;
    // The key is the trimmed text before the comma, so everyone with the same last name shares one
    // answer, stored as "True" under that name.
    EXPECT_EQ(noCarryOverKey("Smith , Ann B"), "Smith");
    EXPECT_FALSE(noCarryOver(store, "Smith , Ann B"));
    setNoCarryOver(store, "Smith , Ann B", true);
    EXPECT_EQ(store.read(keys::NoCo, "Smith"), "True");
    EXPECT_TRUE(noCarryOver(store, "Smith , Other"));
    setNoCarryOver(store, "Smith , Ann B", false);
    EXPECT_FALSE(noCarryOver(store, "Smith , Ann B"));
}

TEST(SettingsFiles, ProgramDefaultsAndLabelsRoundTrip) {
    TempFolder t;
    const ProgramFolder f = t.folder();
    ProgramDefaults d;
    d.companyName = "Acme Bakery";
    d.currency = "\xA3";
    d.hrFormat = '1';
    ASSERT_EQ(writeProgramDefaults(f, d), 0);
    // The defaults file has a fixed size of 123 bytes. A currency byte of 0xA3 comes back
    // unchanged, and aClose, never set here, reads back as '1'.
    EXPECT_EQ(fileSize(t.file("ProgSet.rsc")), 123);
    const auto back = readProgramDefaults(f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->companyName, "Acme Bakery");
    EXPECT_EQ(back->currency, "\xA3");
    EXPECT_EQ(back->hrFormat, '1');
    EXPECT_EQ(back->aClose, '1');

    // Texts the program does not know are written back byte for byte.
    std::string raw(2160, ' ');
    // Control bytes at the start and text at offset 2080 lie outside every label field. The blank
    // field at offset 80 reads as the built-in "Sick Time", and saving "Illness" changes only
    // those seven bytes.
    raw.replace(0, 9, "first\x01\x02\xFF!");
    raw.replace(2080, 5, "last.");
    raw[2159] = '\0';
    test::writeBytes(t.file("labels.dat"), raw);
    Labels l = readLabels(f);
    EXPECT_EQ(l.leaveName(1), "Sick Time");
    l.setLeaveName(1, "Illness");
    ASSERT_EQ(writeLabels(f, l), 0);
    std::string expected = raw;
    expected.replace(80, 7, "Illness");
    EXPECT_EQ(test::readBytes(t.file("labels.dat")), expected);
    EXPECT_EQ(readLabels(f).leaveName(1), "Illness");
}

TEST(SettingsFiles, AlarmsKeepWhatWasReadBeforeABadValue) {
    TempFolder t;
    const ProgramFolder f = t.folder();
    // Fields are split at commas and at line ends, and a CRLF ending is accepted. The "x" where
    // alarm 1's on flag belongs stops reading, so alarm 1 keeps its sound and alarm 2 stays at its
    // default.
    test::writeBytes(t.file("Alarms.txt"), "bell,08:30 am,1\r\nhorn\n12:00 pm\nx\n");
    AlarmTable a = LoadAlarms(f);
    EXPECT_EQ(a.alarms[0].sound, "bell");
    EXPECT_EQ(a.alarms[0].time, "08:30 am");
    EXPECT_EQ(a.alarms[0].on, 1);
    EXPECT_EQ(a.alarms[1].sound, "horn");  // read before its bad on flag
    EXPECT_EQ(a.alarms[1].on, 0);
    EXPECT_EQ(a.alarms[2].sound, "None");
    a.repeatCount = 3;
    a.weekdays = {0, 1, 1, 1, 1, 1, 0};
    a.visual = 1;
    // The repeat count, the seven weekday flags and the visual flag are saved with the alarm
    // entries and read back unchanged.
    ASSERT_EQ(SaveAlarms(f, a), 0);
    const AlarmTable b = LoadAlarms(f);
    EXPECT_EQ(b.repeatCount, 3);
    EXPECT_EQ(b.weekdays, a.weekdays);
    EXPECT_EQ(b.visual, 1);
    EXPECT_EQ(b.alarms[0].sound, "bell");
}

}  // namespace
