/*
 * Builds and reads SNTP packets so a workstation can measure its clock against the server's, and
 * decides whether that check should run and whether the program folder is writable. sntpRequest
 * puts the local send time into a client packet. sntpOffsetMs checks the reply, then combines the
 * server's receive and send times with the local send and receive times.
 */
#include "clock/time_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace time_sync_text {
const char* const NoPermission =
    "You cannot run Quorvel Basic from this workstation because it does not have permission to\n"
    "write data to the host/server computer.\n\n"
    "Workstation must have permission to READ / WRITE / CHANGE files to the directory on\n"
    "on the host/server computer where Quorvel Basic (QVLBasic.exe) is installed";
}  // namespace time_sync_text

namespace {

// NTP counts seconds from 1900; Unix from 1970.
constexpr int64_t kNtpEpochOffset = 2208988800LL;

void putTimestamp(std::string& p, size_t off, int64_t unixMs) {
    const uint64_t secs = static_cast<uint64_t>(unixMs / 1000 + kNtpEpochOffset);
    // Milliseconds become a 32-bit binary fraction of a second: 500 ms gives (500 << 32) / 1000 =
    // 0x80000000.
    const uint64_t frac = (static_cast<uint64_t>(unixMs % 1000) << 32) / 1000;
    for (int i = 0; i < 4; ++i) p[off + static_cast<size_t>(i)] = static_cast<char>((secs >> (24 - 8 * i)) & 0xff);
    for (int i = 0; i < 4; ++i) p[off + 4 + static_cast<size_t>(i)] = static_cast<char>((frac >> (24 - 8 * i)) & 0xff);
}

int64_t getTimestamp(std::string_view p, size_t off) {
    uint64_t secs = 0, frac = 0;
    for (int i = 0; i < 4; ++i) secs = (secs << 8) | static_cast<uint8_t>(p[off + static_cast<size_t>(i)]);
    for (int i = 0; i < 4; ++i) frac = (frac << 8) | static_cast<uint8_t>(p[off + 4 + static_cast<size_t>(i)]);
    // Adding 2^31 before the shift rounds the fraction to the nearest millisecond, so 0x80000000
    // reads back as 500.
    return (static_cast<int64_t>(secs) - kNtpEpochOffset) * 1000 + static_cast<int64_t>((frac * 1000 + (1ULL << 31)) >> 32);
}

}  // namespace

std::string sntpRequest(int64_t unixMs) {
    std::string p(kSntpPacketLength, '\0');
    p[0] = 0x23;  // no leap warning, version 4, client
    putTimestamp(p, 40, unixMs);
    return p;
}

std::optional<int64_t> sntpOffsetMs(std::string_view reply, int64_t t1, int64_t t4) {
    if (reply.size() < kSntpPacketLength) return std::nullopt;
    const int mode = static_cast<uint8_t>(reply[0]) & 0x7;
    const int leap = static_cast<uint8_t>(reply[0]) >> 6;
    const int stratum = static_cast<uint8_t>(reply[1]);
    // Following the NTP standard, only a server-mode reply (mode 4) is used. A reply whose leap
    // bits say unsynchronised (3) is refused, and so is a stratum of 0 or above 15.
    if (mode != 4 || leap == 3 || stratum == 0 || stratum > 15) return std::nullopt;
    const int64_t t2 = getTimestamp(reply, 32);  // server received
    const int64_t t3 = getTimestamp(reply, 40);  // server sent
    // An unset transmit time (zero seconds since 1900) converts to a negative value and is
    // refused.
    if (t3 <= 0) return std::nullopt;
    // Sent at t1=1000, received by the server at 1600, sent back at 1610 and arrived at t4=1020:
    // ((600)+(590))/2 = 595, so the server is 595 ms ahead.
    return ((t2 - t1) + (t3 - t4)) / 2;
}

std::string timeServerName(const SecurityRecord& r) {
    std::string s = trim(r.ServerName);
    while (!s.empty() && s.front() == '\\') s.erase(0, 1);
    while (!s.empty() && s.back() == '\\') s.pop_back();
    return s;
}

bool wantsTimeSync(Role role, const Settings& s, const SecurityRecord& r) {
    return role == Role::Workstation && s.nts != "1000" && r.SyncTime == -1 && !timeServerName(r).empty();
}

bool workstationMayWrite(const ProgramFolder& folder) {
    const std::string path = folder.path(names::NtsBroadcast);
    // With no file there is nothing to test, so writing is taken as allowed.
    if (!fileExists(path)) return true;
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // Only permission and read-only errors deny; any other open failure still lets the workstation
    // run.
    return !(errno == EACCES || errno == EPERM || errno == EROFS);
}

}  // namespace qvl
