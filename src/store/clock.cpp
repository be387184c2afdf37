/*
 * Reads the local wall-clock time for SystemClock and finds a name for this computer, falling back
 * step by step.
 */
#include "store/clock.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace qvl {

DateTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_sec may be 60 on a leap second; it is held at 59.
    return DateTime::make(Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min,
                          tm.tm_sec > 59 ? 59 : tm.tm_sec);
}

std::string computerName() {
    if (const char* env = std::getenv("COMPUTERNAME")) {
        std::string name(env);
        if (name.find_first_not_of(' ') != std::string::npos) return name;
    }
    char host[256] = {};
    // One byte is held back, so the name stays terminated by the zeroed array even when
    // gethostname truncates it.
    if (gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') return host;
    return "COMPUTER";
}

}  // namespace qvl
