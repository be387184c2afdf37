#include <gtest/gtest.h>

#include "clock/quick_view.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

TEST(QuickViewSwitch, EnablingWritesTheComputersFlagFileAndDisablingDeletesIt) {
    TempFolder t;
    const ProgramFolder folder = t.folder("FRONTDESK");
    bool on = false;
    QuickViewSwitch sw(folder, on);
    EXPECT_TRUE(sw.canEnable());
    EXPECT_FALSE(sw.canDisable());
    sw.disable();  // nothing to delete: no harm
    EXPECT_FALSE(on);

    sw.enable();  // the computer folder does not exist yet
    EXPECT_TRUE(on);
    EXPECT_FALSE(sw.canEnable());
    EXPECT_TRUE(sw.canDisable());
    EXPECT_EQ(fileSize(t.file("8LVQ/FRONTDESKInf.txt")), 0);
    // Another computer's flag is its own.
    EXPECT_FALSE(fileExists(t.file("8LVQ/BACKOFFICEInf.txt")));

    sw.disable();
    EXPECT_FALSE(on);
    EXPECT_FALSE(fileExists(t.file("8LVQ/FRONTDESKInf.txt")));
}
