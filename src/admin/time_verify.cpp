/*
 * Helpers behind the Verify button. serverHostName strips blanks and outer slashes from the typed
 * name. checkTimeServer passes that host to the ServerClock seam. reportTimeCheck turns the
 * TimeCheck into a notice and adds offsetLine's sentence only when the server answered.
 */
#include "admin/time_verify.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/text.h"

namespace qvl {

// Only leading and trailing separators go: "\\HOST\share" gives "HOST\share", keeping the inner
// backslash.
std::string serverHostName(std::string_view typed) {
    std::string s = trim(typed);
    auto sep = [](char c) { return c == '/' || c == '\\'; };
    while (!s.empty() && sep(s.front())) s.erase(0, 1);
    while (!s.empty() && sep(s.back())) s.pop_back();
    return s;
}

bool serverNameCharAllowed(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Control characters, space and DEL are refused here; this also keeps c == 0 away from strchr,
    // which would match the terminating NUL.
    if (u <= 0x20 || u == 0x7f) return false;
    return std::strchr("?{}|<>,/\\;'[]", c) == nullptr;
}

std::string offsetLine(const TimeCheck& check) {
    // The size is printed and the sign is put into words: offsetMs -1250 gives ms 1250, printed as
    // "1.250" and said to be "behind".
    const int64_t ms = std::llabs(check.offsetMs);
    char figure[64];
    std::snprintf(figure, sizeof figure, "%lld.%03lld", static_cast<long long>(ms / 1000),
                  static_cast<long long>(ms % 1000));
    std::string line = ms == 0 ? std::string("The server's clock and this computer's agree.")
                               : "The server's clock is " + std::string(figure) + " seconds " +
                                     (check.offsetMs > 0 ? "ahead of" : "behind") + " this computer's.";
    line += check.clockSet ? " This computer's clock has been set from it."
                           : " This computer's clock was not set: setting it needs the right to do so.";
    return line;
}

TimeCheck checkTimeServer(ServerClock* clock, std::string_view typed) {
    const std::string host = serverHostName(typed);
    // With no clock, or a name that is blank after stripping, the default TimeCheck (found false)
    // is returned, so the report says not found.
    return clock && !host.empty() ? clock->check(host) : TimeCheck{};
}

void reportTimeCheck(const TimeCheck& check, Prompter& prompter) {
    if (check.found)
        prompter.notify({std::string(verify_text::Found) + "\n\n" + offsetLine(check), verify_text::Title,
                         Icon::Information});
    else
        prompter.notify({verify_text::NotFound, verify_text::Title, Icon::Exclamation});
}

}  // namespace qvl
