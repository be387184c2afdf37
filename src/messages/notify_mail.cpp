/*
 * Builds and sends the e-mail status notification. mailValuesFrom copies stored settings into
 * MailValues, chooseRecipients picks the main and further addresses from the ticks,
 * notificationBody turns the notification list into a body, and mailText renders the wire form
 * with headers. SendNotification joins these: it stops early without a ticked recipient, otherwise
 * it composes a MailMessage and leaves delivery to the MailTransport.
 */
#include "messages/notify_mail.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "store/format.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr const char* kCrLf = "\r\n";

// A header value on one line: line breaks and other control characters in
// a stored text would otherwise start headers of their own.
std::string headerValue(std::string_view text) {
    std::string out;
    // Every byte below 0x20, and DEL, becomes a space before trimming; "Line1\r\nBcc: x" gives
    // "Line1  Bcc: x", which stays inside one header.
    for (const char c : text) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    return trim(out);
}

// The message's Date header: the time of sending with this computer's
// offset from UTC.
std::string dateHeader() {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC; in minutes, -300 gives a=300 and the zone "-0500",
    // while 330 gives "+0530".
    const long offset = local.tm_gmtoff / 60;
    const long a = offset < 0 ? -offset : offset;
    return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} {}{:02}{:02}", days[local.tm_wday], local.tm_mday,
                       months[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                       offset < 0 ? '-' : '+', a / 60, a % 60);
}

// The body with every line ended by CR LF, whatever ends them now.
std::string crlfLines(std::string_view body) {
    std::string out;
    for (size_t at = 0; at < body.size(); ++at) {
        const char c = body[at];
        if (c == '\r') {
            // A CR LF pair counts as one line end and is not doubled; "a\rb\r\nc\nd" becomes
            // "a\r\nb\r\nc\r\nd\r\n".
            if (at + 1 < body.size() && body[at + 1] == '\n') ++at;
            out += kCrLf;
        } else if (c == '\n') {
            out += kCrLf;
        } else {
            out += c;
        }
    }
    // The result always ends with CR LF, so an empty body becomes a single CR LF.
    if (out.size() < 2 || out.compare(out.size() - 2, 2, kCrLf) != 0) out += kCrLf;
    return out;
}

}  // namespace

MailValues mailValuesFrom(const NotificationSettings& s, std::string password) {
    MailValues v;
    // The settings' text arrays are read from index 1, so recipient line i comes from slot i+1.
    v.server = trim(s.SmtpServer[1]);
    v.port = static_cast<uint16_t>(s.port());
    v.sender = trim(s.SenderAddress[1]);
    v.password = std::move(password);
    v.ssl = s.UseSsl != 0;
    v.spa = s.UseSpa != 0;
    for (size_t i = 0; i < 3; ++i) {
        v.recipients[i] = trim(s.Recipients[i + 1]);
        // A line counts as ticked only when its stored tick equals -1.
        v.ticked[i] = s.RecipientTicks[i + 1] == -1;
    }
    return v;
}

std::optional<MailRecipients> chooseRecipients(const MailValues& v) {
    const auto first = std::find(v.ticked.begin(), v.ticked.end(), true);
    if (first == v.ticked.end()) return std::nullopt;
    const size_t main = static_cast<size_t>(first - v.ticked.begin());
    MailRecipients r;
    r.main = trim(v.recipients[main]);
    // Lines before the first ticked one are dropped; ticks {false, true, false} with lines "x",
    // "y", " " give main "y" and no further recipients.
    for (size_t i = main + 1; i < v.recipients.size(); ++i)
        if (std::string line = trim(v.recipients[i]); !line.empty()) r.further.push_back(std::move(line));
    return r;
}

std::string notifyLineForMail(std::string_view line) {
    // Positions count from 1 as the list's lines were always read.
    const size_t at = line.size() >= 5 ? line.find('~', 4) : std::string_view::npos;
    if (at == std::string_view::npos) return trim(line);
    const size_t p = at + 1;
    if (p <= 5) return trim(line);
    // When p is below 7, p-7 wraps around and the check turns it into an empty prefix. For
    // "abcdefgh~xyz" the "~" is at 8 and p is 9, so the prefix is "ab", then "gh" and "xyz"
    // follow, giving "abghxyz".
    std::string out(line.substr(0, p - 7 > p ? 0 : std::min(p - 7, line.size())));
    out += line.substr(p - 3, 2);  // the characters at p-2 and p-1
    out += line.substr(p);         // everything after the "~"
    return trim(out);
}

std::string notificationBody(const std::vector<std::string>& lines, const DateTime& now) {
    std::string body;
    for (const std::string& line : lines)
        if (!trim(line).empty()) body += notifyLineForMail(line) + kCrLf;
    if (body.empty())
        body = std::string(kNotifyNoActivity) + kCrLf + "Time of this notification : " +
               formatDateTime(now, "hh:mmampm   mmm dd");
    return body;
}

std::string mailText(const MailMessage& m, const DateTime& /*now*/) {
    std::string text;
    // The Date header is read from the system clock at the moment the text is rendered.
    text += "Date: " + dateHeader() + kCrLf;
    const std::string sender = headerValue(m.sender);
    text += "From: " + sender + " <" + sender + ">" + kCrLf;
    text += "To: " + headerValue(m.to.main) + " <" + headerValue(m.to.main) + ">" + kCrLf;
    if (!m.to.further.empty()) {
        std::string cc;
        // All further recipients go into one Cc header as "<a>, <b>".
        for (const std::string& a : m.to.further) cc += (cc.empty() ? "" : ", ") + ("<" + headerValue(a) + ">");
        text += "Cc: " + cc + kCrLf;
    }
    text += "Subject: " + headerValue(m.subject) + kCrLf;
    text += "MIME-Version: 1.0";
    text += kCrLf;
    text += "Content-Type: text/plain; charset=windows-1252";
    text += kCrLf;
    text += "Content-Transfer-Encoding: 8bit";
    text += kCrLf;
    text += kCrLf;
    text += crlfLines(m.body);
    return text;
}

std::string sendingProgressText(uint64_t sent, uint64_t total) {
    return fmt::format("Sending... {} of {} bytes sent", sent, total);
}

std::string notifyStatusText(bool sent, const DateTime& now) {
    return std::string(sent ? "Email Notification Sent  -  " : "Email Notification FAILED  -  ") +
           formatDateTime(now, "mmm dd  hh:mm ampm");
}

MailResult SendNotification(NotifyMode mode, const MailValues& v, const std::vector<std::string>& lines,
                            const DateTime& now, MailTransport& transport, const MailProgress& progress) {
    const auto to = chooseRecipients(v);
    if (!to) return {false, kNotifyNoRecipient};
    MailMessage m;
    m.sender = v.sender;
    m.to = *to;
    m.subject = kNotifySubject;
    // A test send uses the fixed test body, so lines are not read.
    m.body = mode == NotifyMode::Test ? std::string(kNotifyTestBody) : notificationBody(lines, now);
    return transport.send(v, m, now, progress);
}

}  // namespace qvl
