// The desktop's mail program, started with a new message: the seam
// between "Email Cards" and the computer's own mail client.
#pragma once

#include <string>

namespace qvl {

class MailProgram {
public:
    virtual ~MailProgram() = default;
    // Whether this computer has one to start.
    virtual bool available() const = 0;
    // Opens a new message with the subject and the body (plain text,
    // Latin-1). False when the program could not be started.
    [[nodiscard]] virtual bool compose(const std::string& subject, const std::string& body) = 0;
};

}  // namespace qvl
