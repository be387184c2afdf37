/*
 * Checks that the base name of the program path alone picks the role: "QVLBWS" in any case, with
 * or without ".exe", means workstation, and any other name, even "QVLBWS2", means host.
 */
#include <gtest/gtest.h>

#include "store/role.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

TEST(StationRole, TheProgramNameDecides) {
    EXPECT_EQ(roleFromProgramName("/opt/qvl/QVLBWS"), Role::Workstation);
    EXPECT_EQ(roleFromProgramName("qvlbws"), Role::Workstation);
    EXPECT_EQ(roleFromProgramName("QVLBWS.exe"), Role::Workstation);
    EXPECT_EQ(roleFromProgramName("./QVLBasic"), Role::Host);
    EXPECT_EQ(roleFromProgramName("/x/QVLBWS2"), Role::Host);
}

}  // namespace
