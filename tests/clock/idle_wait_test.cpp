/*
 * Tests the idle wait against a fixed clock. remaining() is -1 until start(), then counts whole
 * seconds down across midnight. start() resets it to the full length, stop() clears it, and a
 * clock set back gives no more than the full wait.
 */
#include "clock/idle_wait.h"

#include <gtest/gtest.h>

namespace qvl {
namespace {

TEST(IdleWait, EndsAfterItsSecondsAndStartsOverWhenTouched) {
    FixedClock clock(DateTime::make(Date{2026, 3, 2}, 23, 59, 30));
    IdleWait wait(clock, 60);
    EXPECT_EQ(wait.remaining(), -1);
    EXPECT_FALSE(wait.expired());
    wait.start();
    clock.advance(59);  // across midnight
    EXPECT_EQ(wait.remaining(), 1);
    EXPECT_FALSE(wait.expired());
    wait.start();
    EXPECT_EQ(wait.remaining(), 60);
    clock.advance(60);
    EXPECT_TRUE(wait.expired());
    wait.stop();
    EXPECT_FALSE(wait.expired());
    EXPECT_EQ(wait.remaining(), -1);
}

TEST(IdleWait, AClockSetBackLeavesTheWholeWaitAndNoMore) {
    FixedClock clock(DateTime::make(Date{2026, 3, 2}, 9, 0));
    IdleWait wait(clock, 60);
    wait.start();
    // Plain subtraction after going back 3600 seconds would leave 3660 seconds; the wait must
    // still report only its 60.
    clock.advance(-3600);
    EXPECT_EQ(wait.remaining(), 60);
    EXPECT_FALSE(wait.expired());
}

}  // namespace
}  // namespace qvl
