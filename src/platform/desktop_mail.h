// The desktop's mail program through "xdg-email": a new message with a
// subject and a body, started directly (no shell between) and left running.
#pragma once

#include "reports/mail_program.h"

namespace qvl {

class XdgMailProgram final : public MailProgram {
public:
    bool available() const override;
    [[nodiscard]] bool compose(const std::string& subject, const std::string& body) override;
};

}  // namespace qvl
