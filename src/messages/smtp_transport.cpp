#include "messages/smtp_transport.h"

namespace qvl {

SmtpTransport::SmtpTransport(long connectTimeout, long totalTimeout)
    : connectTimeout_(connectTimeout), totalTimeout_(totalTimeout) {}

MailResult SmtpTransport::send(const MailValues&, const MailMessage&, const DateTime&, const MailProgress&) {
    return {false, "not yet"};
}

}  // namespace qvl
