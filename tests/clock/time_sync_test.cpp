/*
 * Tests the time sync step: SNTP packets built and read, the rules for which station syncs with
 * which server, and the check that a workstation may write the broadcast file in the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "clock/time_sync.h"
#include "store/files.h"
#include "support/temp_folder.h"

using namespace qvl;
using qvl::test::TempFolder;

namespace {

// A server reply with receive and transmit times `t2` and `t3` (Unix ms).
std::string reply(int64_t t2, int64_t t3, int mode = 4, int stratum = 2) {
    // The receive time belongs at byte 32, so the eight bytes a second request encodes for t2 are
    // copied there.
    std::string r = sntpRequest(t3);  // transmit time at 40
    const std::string rx = sntpRequest(t2);
    r.replace(32, 8, rx.substr(40, 8));
    // The low three bits hold the mode, and 4 answers as a server; callers pass 3 to fake a client
    // packet.
    r[0] = static_cast<char>(0x20 | mode);
    r[1] = static_cast<char>(stratum);
    return r;
}

// The offset is half of (t2 - t1) + (t3 - t4): (5040 + 4960) / 2 = 5000.
TEST(TimeSync, TheOffsetComesFromTheFourTimes) {
    const int64_t t1 = 1'765'000'000'000;  // sent
    // The server is 5 s ahead; the trip takes 40 ms each way, 2 ms inside.
    const int64_t t2 = t1 + 40 + 5000, t3 = t2 + 2, t4 = t1 + 82;
    EXPECT_EQ(sntpOffsetMs(reply(t2, t3), t1, t4), 5000);
    EXPECT_EQ(sntpOffsetMs(reply(t1 - 60'000, t1 - 60'000), t1, t1), -60'000);
    EXPECT_FALSE(sntpOffsetMs(reply(t2, t3, 3), t1, t4));     // not a server answer
    EXPECT_FALSE(sntpOffsetMs(reply(t2, t3, 4, 0), t1, t4));  // kiss-of-death
    EXPECT_FALSE(sntpOffsetMs(reply(t2, t3).substr(0, 47), t1, t4));
    const std::string req = sntpRequest(t1);
    ASSERT_EQ(req.size(), 48u);
    EXPECT_EQ(static_cast<unsigned char>(req[0]), 0x23u);
}

// Only a workstation syncs, and only while SyncTime is -1, nts allows it, and a name remains once
// the server's backslashes are stripped.
TEST(TimeSync, WhoSynchronisesWithWhom) {
    SecurityRecord r;
    r.ServerName = "\\\\FRONTDESK\\";
    EXPECT_EQ(timeServerName(r), "FRONTDESK");
    r.SyncTime = -1;
    Settings s;
    EXPECT_TRUE(wantsTimeSync(Role::Workstation, s, r));
    EXPECT_FALSE(wantsTimeSync(Role::Host, s, r));
    s.nts = "1000";  // the host/server forbids it
    EXPECT_FALSE(wantsTimeSync(Role::Workstation, s, r));
    s.nts = "0000";
    r.SyncTime = 0;
    EXPECT_FALSE(wantsTimeSync(Role::Workstation, s, r));
    r.SyncTime = -1;
    r.ServerName = "  ";
    EXPECT_FALSE(wantsTimeSync(Role::Workstation, s, r));
}

TEST(TimeSync, AWorkstationThatMayNotWriteTheFolderIsFound) {
    TempFolder t;
    const ProgramFolder f = t.folder("WS1");
    EXPECT_TRUE(workstationMayWrite(f));  // no broadcast file yet
    test::writeBytes(t.file("NTSFile.rsc"), std::string(160, ' '));
    EXPECT_TRUE(workstationMayWrite(f));
    ::chmod(t.path().c_str(), 0777);
    ::chmod(t.file("NTSFile.rsc").c_str(), 0444);
    // The check runs in a child that drops root to an unprivileged user, so the read-only mode
    // takes effect. Exit 0 means the file was found not writable; exit 3 means the user could not
    // be changed.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
        ::_exit(workstationMayWrite(f) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
