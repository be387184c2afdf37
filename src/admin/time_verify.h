// "Verify" of the security settings window: asks the named host/server for
// its clock, sets this computer's clock from it where the program may, and
// says how it went.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/prompter.h"

namespace qvl {

// What one question to a time server found.
struct TimeCheck {
    bool found = false;     // the server answered
    int64_t offsetMs = 0;   // its clock minus ours
    bool clockSet = false;  // this computer's clock was set from it
};

// The time server seam: the program asks over SNTP and waits for the
// answer; tests answer from a script.
class ServerClock {
public:
    virtual ~ServerClock() = default;
    virtual TimeCheck check(const std::string& server) = 0;
};

// The host name in a typed server name: blanks and the slashes or
// backslashes of a network name removed ("\\FRONTDESK\" gives "FRONTDESK").
std::string serverHostName(std::string_view typed);

// Whether the host/server name box takes `c`: no blank and none of
// ?{}|<>,/\;'[] (a dot is taken: names and addresses of the network have them).
bool serverNameCharAllowed(char c);

// Asks the server named in the box; without a server clock or a name
// nothing is found.
TimeCheck checkTimeServer(ServerClock* clock, std::string_view typed);
// "Verify" tells the user what the check found.
void reportTimeCheck(const TimeCheck& check, Prompter& prompter);

namespace verify_text {
inline constexpr const char* Title = "Time Synchronization Verification";
inline constexpr const char* Found = "Server was found. Time synchronization verification was successful.";
inline constexpr const char* NotFound =
    "Time synchronization verification has failed.\n\nCould not find a server with this name.";
inline constexpr const char* NotVerifiedTitle = " Server Name Not Verified";
inline constexpr const char* NotVerified =
    "A server name for time sychronization has not been entered and verified.       \n\n"
    "Enter the server name and click on the Verify Button.      ";
}  // namespace verify_text

// The line under the success text: the offset found and whether the clock
// was set ("The server's clock is 1.250 seconds ahead of this computer's.").
std::string offsetLine(const TimeCheck& check);

}  // namespace qvl
