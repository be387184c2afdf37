// The lock method of the program folder: the probe's choice, classic
// record locks between two stations, and no lock at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "store/card.h"
#include "store/files.h"
#include "store/lock_mode.h"
#include "store/turn_lock.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::LockModeReset;
using qvl::test::Station;
using qvl::test::TempFolder;

namespace {

const char* const kCard = "Mar 04 2026 - Mar 10 2026.Crd";

TEST(LockProbe, PicksTheFirstLockThatWorksAndLeavesNothingBehind) {
    LockModeReset reset;
    struct Case {
        LockRefusal refusal;
        LockMethod chosen;
        int openFileError;
        int classicError;
    };
    const Case cases[] = {
        {LockRefusal::Nothing, LockMethod::OpenFileDescription, 0, 0},
        {LockRefusal::OpenFileDescription, LockMethod::Classic, EINVAL, 0},
        {LockRefusal::All, LockMethod::None, EINVAL, ENOLCK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(lockMethodName(c.chosen));
        TempFolder t;
        refuseLocksForTesting(c.refusal);
        const LockProbe probe = chooseLockMethod(t.path());
        EXPECT_EQ(probe.method, c.chosen);
        EXPECT_EQ(lockMethod(), c.chosen);
        EXPECT_EQ(probe.openFileError, c.openFileError);
        EXPECT_EQ(probe.classicError, c.classicError);
        EXPECT_TRUE(std::filesystem::is_empty(t.path()));
    }
}

TEST(LockProbe, AFolderThatCannotBeWrittenKeepsTheMethod) {
    LockModeReset reset;
    useLockMethod(LockMethod::Classic);
    const LockProbe probe = chooseLockMethod("/nonexistent-folder/for/the/probe");
    EXPECT_EQ(probe.probeFileError, ENOENT);
    EXPECT_EQ(lockMethod(), LockMethod::Classic);
}

TEST(ClassicLocks, TwoStationsExcludeEachOtherOnOneCard) {
    LockModeReset reset;
    TempFolder t;
    refuseLocksForTesting(LockRefusal::OpenFileDescription);
    ASSERT_EQ(chooseLockMethod(t.path()).method, LockMethod::Classic);
    const std::string card = t.file(kCard);

    Station other("BACKOFFICE", "classic|hold-lock|" + card);
    ASSERT_EQ(other.readLine(), "LOCKED");
    errno = 0;
    EXPECT_FALSE(CardLock::acquire(card));
    EXPECT_EQ(errno, EWOULDBLOCK);
    EXPECT_TRUE(cardInUse(card));
    EXPECT_FALSE(deleteStaleLock(cardLockPath(card)));
    other.kill();
    other.wait();

    auto mine = CardLock::acquire(card);
    ASSERT_TRUE(mine);
    EXPECT_EQ(Station("WAREHOUSE", "classic|try-lock|" + card).readLine(), "BUSY");
    mine->release();
    EXPECT_EQ(Station("WAREHOUSE", "classic|try-lock|" + card).readLine(), "LOCKED");
}

// Classic locks vanish when any descriptor of the file in the process is
// closed. Everything this process does with a held lock file must leave
// the other station shut out, until the lock itself is released.
TEST(ClassicLocks, OpeningAndClosingTheHeldLockFileAgainKeepsTheLock) {
    LockModeReset reset;
    TempFolder t;
    useLockMethod(LockMethod::Classic);
    const std::string card = t.file(kCard);
    auto held = CardLock::acquire(card);
    ASSERT_TRUE(held);

    EXPECT_TRUE(cardInUse(card));                       // looks without closing a descriptor of it
    EXPECT_FALSE(deleteStaleLock(cardLockPath(card)));  // held here: stays
    errno = 0;
    EXPECT_FALSE(CardLock::acquire(card));  // a second lock in this process is refused too
    EXPECT_EQ(errno, EWOULDBLOCK);
    EXPECT_FALSE(FileLock::acquire(cardLockPath(card), O_RDWR, FileLock::Wait::Yes));
    EXPECT_TRUE(std::filesystem::exists(cardLockPath(card)));
    EXPECT_EQ(Station("WAREHOUSE", "classic|try-lock|" + card).readLine(), "BUSY");
    EXPECT_EQ(Station("WAREHOUSE", "try-lock|" + card).readLine(), "BUSY");  // open-file-description locks see it too

    held->release();
    EXPECT_FALSE(cardInUse(card));
    EXPECT_EQ(Station("WAREHOUSE", "classic|try-lock|" + card).readLine(), "LOCKED");
    auto again = CardLock::acquire(card);  // the released file is free in this process again
    EXPECT_TRUE(again);
}

TEST(ClassicLocks, TakingTurnsWaitsForTheOtherStation) {
    LockModeReset reset;
    TempFolder t;
    useLockMethod(LockMethod::Classic);
    const std::string card = t.file(kCard);
    Station other("BACKOFFICE", "classic|hold-lock|" + card);
    ASSERT_EQ(other.readLine(), "LOCKED");
    // The killer marks the moment it is about to stop the holder. The lock
    // can only be granted after that mark: granted at once, before the
    // mark, it did not wait. (A grant after the mark proves the wait only
    // on a machine that reached the lock within the 300 ms; a busy one
    // passes either way, never fails a lock that works.)
    const std::string mark = t.file("killing");
    const pid_t killer = ::fork();
    if (killer == 0) {
        ::usleep(300 * 1000);
        const int fd = ::open(mark.c_str(), O_CREAT | O_WRONLY, 0600);
        if (fd >= 0) ::close(fd);
        ::kill(other.pid(), SIGKILL);
        ::_exit(0);
    }
    TurnLock turn(cardLockPath(card));  // blocks until the holder dies
    EXPECT_TRUE(turn.held());
    EXPECT_TRUE(fileExists(mark)) << "the lock was granted while the other station held it";
    ::waitpid(killer, nullptr, 0);
    other.wait();
}

TEST(NoLocks, EveryLockIsRefusedAndNothingIsHeld) {
    LockModeReset reset;
    TempFolder t;
    refuseLocksForTesting(LockRefusal::All);
    ASSERT_EQ(chooseLockMethod(t.path()).method, LockMethod::None);
    const std::string card = t.file(kCard);
    errno = 0;
    CardLockError why = CardLockError::None;
    EXPECT_FALSE(CardLock::acquire(card, &why));
    EXPECT_EQ(errno, ENOLCK);
    EXPECT_EQ(why, CardLockError::NoLocks);  // its own result, never "in use"
    EXPECT_FALSE(cardInUse(card));
    TurnLock turn(t.file("list.lock"));
    EXPECT_FALSE(turn.held());  // the list is used without taking turns
}

// Each way a card lock is not taken has its own result, so callers can
// tell a card open at a station from a folder without locks.
TEST(CardLockResult, InUseNoLocksAndCannotOpenAreTold) {
    LockModeReset reset;
    TempFolder t;
    const std::string card = t.file(kCard);
    CardLockError why = CardLockError::InUse;
    auto held = CardLock::acquire(card, &why);
    ASSERT_TRUE(held);
    EXPECT_EQ(why, CardLockError::None);
    EXPECT_FALSE(CardLock::acquire(card, &why));  // a second description: held
    EXPECT_EQ(why, CardLockError::InUse);
    EXPECT_FALSE(CardLock::acquire(t.file("no-such-folder/" + std::string(kCard)), &why));
    EXPECT_EQ(why, CardLockError::CannotOpen);
    held->release();
    useLockMethod(LockMethod::None);
    EXPECT_FALSE(CardLock::acquire(card, &why));
    EXPECT_EQ(why, CardLockError::NoLocks);
}

}  // namespace
