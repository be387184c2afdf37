/*
 * Checks that scrambleSetting and unscrambleSetting give back the same text, that scrambling
 * changes it, and that securityLevelFromStart gets Low and High back from startSettingFor, while
 * empty or unscrambled text gives None.
 */
#include <gtest/gtest.h>

#include "admin/security_level.h"
#include "support/temp_folder.h"

using namespace qvl;

namespace {

TEST(StationStart, TheStartSettingNamesTheSecurityLevel) {
    for (const char* s : {"abc", "qvllowsecurityst", "x\xE9y"}) EXPECT_EQ(unscrambleSetting(scrambleSetting(s)), s);
    EXPECT_NE(scrambleSetting("qvllowsecurityst"), "qvllowsecurityst");
    EXPECT_EQ(securityLevelFromStart(startSettingFor(SecurityLevel::Low)), SecurityLevel::Low);
    EXPECT_EQ(securityLevelFromStart(startSettingFor(SecurityLevel::High)), SecurityLevel::High);
    EXPECT_EQ(securityLevelFromStart(scrambleSetting("abcHIGHSECURITYcl")), SecurityLevel::High);
    EXPECT_EQ(securityLevelFromStart(""), SecurityLevel::None);
    // Text that never went through scrambleSetting reads as None, the same as an empty setting.
    EXPECT_EQ(securityLevelFromStart("garbage"), SecurityLevel::None);
}

}  // namespace
