/*
 * Sends one message over SMTP with libcurl. send first checks the server, port, sender and every
 * recipient, and returns a message on the first bad value before libcurl is started. It then sets
 * up one easy handle with the URL and TLS mode, certificate checks, optional log-on, the envelope
 * addresses, and an upload of the whole mail text. One Transfer record is shared as the user
 * pointer by three callbacks: readBody, which feeds the text; onProgress, which reports progress;
 * and onDebug, which keeps the server's latest reply. A failure returns libcurl's error text, with
 * that reply added when the server answered with a code of 400 or more.
 */
#include "messages/smtp_transport.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "store/text.h"

namespace qvl {

namespace {

// This folder is named only when an extra CA file is set, and only if it exists on disk.
constexpr const char* kSystemCaFolder = "/etc/ssl/certs";
// Challenge-response mechanisms only: the password itself never goes out.
constexpr const char* kSpaMechanisms = "AUTH=DIGEST-MD5;AUTH=CRAM-MD5;AUTH=NTLM";

// curl_global_init must run once per process before any handle is made; call_once keeps it to a
// single call even when sends run on several threads.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A host name or address as the server field may hold it; anything else
// (paths, user parts, blanks) would change what the URL means.
bool validHost(std::string_view host) {
    if (host.empty()) return false;
    // A bracketed IPv6 literal such as "[::1]" may hold only hex digits, colons and dots between
    // the brackets. Plain names such as "mail.local" may hold only letters, digits, '.', '-' and
    // '_', so "host/x" or "user@host" is refused.
    if (host.front() == '[') {
        if (host.back() != ']') return false;
        return std::all_of(host.begin() + 1, host.end() - 1,
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
    }
    return std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

// An address that can stand between "<" and ">" in an SMTP command.
bool validAddress(std::string_view a) {
    if (a.empty()) return false;
    return std::none_of(a.begin(), a.end(), [](char c) {
        // Rejects control characters, space, DEL and angle brackets, so "<" + a + ">" stays one
        // address. For example, "a b@x" is refused.
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '<' || c == '>';
    });
}

// Shared state for one send. text is the whole mail and at is how much of it libcurl has read;
// lastReported stops the same upload count from being reported twice; replyDone marks that the
// next server line starts a new reply.
struct Transfer {
    std::string text;
    size_t at = 0;
    const MailProgress* progress = nullptr;
    curl_off_t lastReported = -1;
    std::string lastReply;  // the server's latest reply, its lines joined
    bool replyDone = true;
};

size_t readBody(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // Copies whatever still fits in libcurl's buffer. For a 10-byte text and a 4-byte buffer this
    // gives 4, 4, 2 and then 0, and returning 0 tells libcurl the body has ended.
    const size_t n = std::min(size * count, t->text.size() - t->at);
    std::memcpy(buffer, t->text.data() + t->at, n);
    t->at += n;
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(user);
    // Reports only when a progress callback is set, the total is known and the count has changed
    // since the last report. Returning 0 lets the transfer go on.
    if (t->progress && *t->progress && ulnow != t->lastReported && ultotal > 0) {
        t->lastReported = ulnow;
        (*t->progress)(static_cast<uint64_t>(ulnow), static_cast<uint64_t>(ultotal));
    }
    return 0;
}

// Keeps the server's latest reply (a reply of several lines: "250-..."
// lines up to the "250 ..." line) so a failure can quote it.
int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    // CURLINFO_HEADER_IN carries the lines received from the server; all other debug data is
    // ignored.
    if (type != CURLINFO_HEADER_IN) return 0;
    auto* t = static_cast<Transfer*>(user);
    std::string line = trimRight(std::string_view(data, size));
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (t->replyDone) t->lastReply.clear();
    if (!t->lastReply.empty()) t->lastReply += ' ';
    t->lastReply += line;
    // For example, "250-SIZE" leaves replyDone false, so the next line is joined to it; "250 OK"
    // sets it true, so the following line starts a new reply. Lines shorter than 4 characters end
    // a reply.
    t->replyDone = line.size() < 4 || line[3] != '-';
    return 0;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

bool fileExists(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0;
}

}  // namespace

SmtpTransport::SmtpTransport(long connectTimeout, long totalTimeout)
    : connectTimeout_(connectTimeout), totalTimeout_(totalTimeout) {}

MailResult SmtpTransport::send(const MailValues& v, const MailMessage& m, const DateTime& now,
                               const MailProgress& progress) {
    const std::string server = trim(v.server);
    if (server.empty()) return {false, "No SMTP server is set."};
    if (!validHost(server)) return {false, "The SMTP server \"" + server + "\" is not a valid server name."};
    if (v.port == 0) return {false, "The SMTP port 0 is not valid."};
    const std::string sender = trim(m.sender);
    if (!validAddress(sender)) return {false, "The sender's address \"" + sender + "\" is not valid."};
    // The main recipient comes first, followed by the further ones; any invalid address refuses
    // the whole send.
    std::vector<std::string> to{trim(m.to.main)};
    for (const std::string& a : m.to.further) to.push_back(trim(a));
    for (const std::string& a : to)
        if (!validAddress(a)) return {false, "The recipient's address \"" + a + "\" is not valid."};

    initCurlOnce();
    // The unique_ptr cleans up the handle on every return after this point.
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return {false, "The mail library could not be started."};
    CURL* c = curl.get();

    Transfer t;
    // The text is built once; its size also serves as the upload size and as the final progress
    // total.
    t.text = mailText(m, now);
    t.progress = &progress;

    // Implicit TLS on 465; elsewhere STARTTLS, required when "SSL" is ticked
    // and taken whenever the server offers it otherwise.
    const bool implicitTls = v.ssl && v.port == 465;
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + server + ":" + std::to_string(v.port);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(v.ssl ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    // The peer's certificate must verify, and with a value of 2 its name must match the server.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's store, and one more file of trusted certificates when
    // named. Giving a file replaces libcurl's default bundle, so the
    // system's folder is named as well.
    if (const char* extra = std::getenv(kExtraCaFileVariable); extra && *extra) {
        curl_easy_setopt(c, CURLOPT_CAINFO, extra);
        if (fileExists(kSystemCaFolder)) curl_easy_setopt(c, CURLOPT_CAPATH, kSystemCaFolder);
    }

    const std::string user = trim(v.sender);
    // Log-on happens only when a password is set. The account name is the settings' sender, not
    // the message's sender.
    if (!v.password.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, v.password.c_str());
        curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, v.spa ? kSpaMechanisms : "AUTH=*");
    }

    const std::string from = "<" + sender + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_slist* list = nullptr;
    for (const std::string& a : to) {
        curl_slist* next = curl_slist_append(list, ("<" + a + ">").c_str());
        // If an append fails, the part of the list built so far is freed here, because rcpt does
        // not yet own it.
        if (!next) {
            curl_slist_free_all(list);
            return {false, "Out of memory."};
        }
        list = next;
    }
    // libcurl does not copy a recipient list, so rcpt must outlive curl_easy_perform. It does,
    // being freed only when send returns.
    const std::unique_ptr<curl_slist, ListDeleter> rcpt(list);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());

    // The mail body is uploaded through readBody. The declared size lets libcurl give onProgress a
    // known total.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readBody);
    curl_easy_setopt(c, CURLOPT_READDATA, &t);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t.text.size()));
    // With this left at 1, libcurl would never call onProgress.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    // libcurl calls the debug callback only in verbose mode, so onDebug and lastReply depend on
    // this line.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &t);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, connectTimeout_);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, totalTimeout_);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // safe off the main thread

    // The buffer has to stay alive until perform returns; it lives in the same scope.
    char errors[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);

    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) {
        // A closing report at the full size, for example 5120 of 5120, even if the last callback
        // showed less.
        if (progress) progress(t.text.size(), t.text.size());
        return {true, {}};
    }
    // libcurl's detailed buffer text is preferred; the generic text for the result code is used
    // only when the buffer is empty.
    std::string error = errors[0] ? trimRight(errors) : std::string(curl_easy_strerror(rc));
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    // Only replies with a code of 400 or more, such as a 550 refusal, are quoted. Lower codes mean
    // the failure was not the server's answer.
    if (code >= 400 && !t.lastReply.empty()) error += "\nThe server replied: " + t.lastReply;
    return {false, error};
}

}  // namespace qvl
