// Sending a message over SMTP with libcurl.
//
// "SSL" ticked: implicit TLS on port 465, STARTTLS required on any other
// port. Not ticked: STARTTLS is still used when the server offers it, so a
// password never crosses the network in the clear where it can be helped.
// Server certificates are always verified against the system's store; the
// environment variable QVL_EXTRA_CA_FILE may name one more PEM file of
// trusted certificates (used by the tests with a certificate of their own).
//
// "SPA" ticked: only challenge-response log-on mechanisms are allowed
// (libcurl offers DIGEST-MD5, CRAM-MD5 and NTLM; it picks the strongest the
// server offers), so the password itself is never sent. Not ticked: any
// mechanism the server offers, strongest first (libcurl's order ends with
// LOGIN and PLAIN).
#pragma once

#include "messages/notify_mail.h"

namespace qvl {

inline constexpr const char* kExtraCaFileVariable = "QVL_EXTRA_CA_FILE";

class SmtpTransport : public MailTransport {
public:
    // Seconds allowed to connect, and for the whole send.
    explicit SmtpTransport(long connectTimeout = 20, long totalTimeout = 120);
    [[nodiscard]] MailResult send(const MailValues& v, const MailMessage& m, const DateTime& now,
                                  const MailProgress& progress) override;

private:
    long connectTimeout_;
    long totalTimeout_;
};

}  // namespace qvl
