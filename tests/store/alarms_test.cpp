// Reading "Alarms.txt" when an alarm's on flag is bad: reading stops there
// and everything read before it stays, the alarm's own sound and time too.
#include <gtest/gtest.h>

#include "store/alarms.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

TEST(AlarmsFile, ABadOnFlagKeepsTheValuesReadBeforeIt) {
    // Neither 0 nor 1, or not a number at all.
    for (const char* bad : {"2", "-1", "x", "", "1.5", "on", "99999999999999999999"}) {
        SCOPED_TRACE(std::string("on flag \"") + bad + "\"");
        TempFolder t;
        // Alarm 1 whole, alarm 2 with the bad flag, then values that must
        // not be read: alarm 3, the repeat count, the days, the silence flag.
        test::writeBytes(t.file("Alarms.txt"), std::string("bell\n08:30 am\n1\nhorn\n12:00 pm\n") + bad +
                                                   "\nchime\n01:00 pm\n1\n5\n1\n1\n1\n1\n1\n1\n1\n1\n");
        const AlarmTable a = LoadAlarms(t.folder());
        EXPECT_EQ(a.alarms[0].sound, "bell");
        EXPECT_EQ(a.alarms[0].time, "08:30 am");
        EXPECT_EQ(a.alarms[0].on, 1);
        EXPECT_EQ(a.alarms[1].sound, "horn");
        EXPECT_EQ(a.alarms[1].time, "12:00 pm");
        EXPECT_EQ(a.alarms[1].on, 0);
        EXPECT_EQ(a.alarms[2].sound, "None");
        EXPECT_EQ(a.alarms[2].on, 0);
        EXPECT_EQ(a.repeatCount, 1);
        EXPECT_EQ(a.weekdays, (std::array<int, 7>{}));
        EXPECT_EQ(a.visual, 0);  // "Allow Users to Silence Alarm" stays off
    }
}

TEST(AlarmsFile, AWholeFileIsReadToTheSilenceFlag) {
    TempFolder t;
    std::string text;
    for (int n = 0; n < 10; ++n) text += "s" + std::to_string(n) + ",0" + std::to_string(n % 10) + ":15 am," + (n % 2 ? "1" : "0") + "\n";
    text += "4\n1\n0\n1\n0\n1\n0\n1\n1\n";
    test::writeBytes(t.file("Alarms.txt"), text);
    const AlarmTable a = LoadAlarms(t.folder());
    EXPECT_EQ(a.alarms[9].sound, "s9");
    EXPECT_EQ(a.alarms[9].on, 1);
    EXPECT_EQ(a.alarms[8].on, 0);
    EXPECT_EQ(a.repeatCount, 4);
    EXPECT_EQ(a.weekdays, (std::array<int, 7>{1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(a.visual, 1);
}

}  // namespace
