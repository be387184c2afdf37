// A real SMTP server for a test: tests/support/smtp_server.py (aiosmtpd)
// started on a free local port, writing what it receives to a folder.
#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace qvl::test {

struct SmtpServerOptions {
    std::string user;      // with a password: AUTH required
    std::string password;
    bool startTls = false;  // offer STARTTLS with a certificate made for 127.0.0.1
};

struct ReceivedMail {
    std::string text;                 // the message as received
    std::string from;                 // envelope sender
    std::vector<std::string> rcpt;    // envelope recipients
};

class LocalSmtp {
public:
    // True when python3 with aiosmtpd is at hand.
    static bool available();

    explicit LocalSmtp(const SmtpServerOptions& options = {});
    ~LocalSmtp();
    LocalSmtp(const LocalSmtp&) = delete;
    LocalSmtp& operator=(const LocalSmtp&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // The certificate the server presents (STARTTLS), as a PEM file.
    std::string certificate() const { return dir_.file("cert.pem"); }
    // The messages received so far, waiting for `atLeast` of them (up to two
    // minutes, for a server that never answers; a busy machine is never that slow).
    std::vector<ReceivedMail> received(size_t atLeast = 0) const;

private:
    TempFolder dir_;
    int pid_ = -1;
    int stdin_ = -1;
    int port_ = 0;
};

// A local port nothing listens on.
int closedPort();

}  // namespace qvl::test
