/*
 * Reads and writes the notification settings as one fixed-length record, and keeps its SMTP
 * password sealed with libsodium secretbox under a per-user key file. A single template,
 * notifyLayout, names every field's offset and width. It runs with a reader in fromBytes and with
 * a writer in toBytes and the constructor, so both directions share one layout. Loading blanks the
 * server, sender and password first; when the stored password lacks the marker, it seals the
 * password and writes the file back. Sealing creates the key on first need, while opening only
 * reads a key that already exists.
 */
#include "messages/notify_settings.h"

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "store/files.h"
#include "store/record_layout.h"
#include "store/text.h"
#include "store/user_config.h"

namespace qvl {

namespace {

// The port is an unsigned 16-bit number in a 16-bit field, so that every
// port up to 65535 survives a save.
void portField(const FieldReader& io, uint16_t& port) {
    // Reading the field as signed and casting back restores the full range: a stored 65535 comes
    // back as -1 and is cast to 65535 again.
    int16_t v = 0;
    io.i16(2295, v);
    port = static_cast<uint16_t>(v);
}
void portField(const FieldWriter& io, uint16_t port) { io.i16(2295, static_cast<int16_t>(port)); }

template <class R, class IO>
void notifyLayout(R& r, const IO& io) {
    // Each element of these text arrays takes 255 bytes, as the offsets show: three elements from
    // 0 end at 765, and the six recipients from 2297 end at 3827.
    io.texts(0, 255, r.SmtpServer);
    io.texts(765, 255, r.SenderAddress);
    io.texts(1530, 255, r.SmtpPassword);
    portField(io, r.SmtpPort);
    io.texts(2297, 255, r.Recipients);
    // Seven ticks at two bytes each fill 3827..3840, so NotifyInterval starts right after them at
    // 3841.
    for (size_t i = 0; i < r.RecipientTicks.size(); ++i) io.i16(3827 + 2 * i, r.RecipientTicks[i]);
    io.text(3841, 20, r.NotifyInterval);
    io.i16(3861, r.UseSsl);
    io.i16(3863, r.UseSpa);
    io.text(3865, 3, r.FromHour);
    io.text(3868, 2, r.FromAmPm);
    io.text(3870, 3, r.ToHour);
    io.text(3873, 2, r.ToAmPm);
    // Eight day flags, element 0 included, fill 3875..3890 before SettingsApplied at 3891.
    for (size_t i = 0; i < r.NotifyDays.size(); ++i) io.i16(3875 + 2 * i, r.NotifyDays[i]);
    io.i16(3891, r.SettingsApplied);
    // The 201 slot marks (slot 0 included) take 402 bytes, 3893..4294; the 80-byte SendFrom then
    // ends exactly at 4375, the record length.
    for (size_t i = 0; i < r.MonitoredEmployees.size(); ++i) io.i16(3893 + 2 * i, r.MonitoredEmployees[i]);
    io.text(4295, 80, r.SendFrom);
}

constexpr size_t kPasswordWidth = 255;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
constexpr size_t kKeyBytes = crypto_secretbox_KEYBYTES;

bool ready() {
    // The static is set on the first call only, so sodium_init runs once; a negative result makes
    // every later seal or open fail.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

std::string markerText() { return kSealedPasswordMarker; }

// Reads a key file of exactly the key's length.
std::optional<std::vector<unsigned char>> readKey(const std::string& path) {
    const auto bytes = readWholeFile(path, kKeyBytes);
    // A file shorter or longer than the key length counts as no key at all.
    if (!bytes || bytes->size() != kKeyBytes) return std::nullopt;
    return std::vector<unsigned char>(bytes->begin(), bytes->end());
}

int makeFolders(const std::string& path) {
    // Each prefix that ends before a '/' or at the end of the path is created in turn, so "/a/b"
    // makes "/a" and then "/a/b". Starting at 1 skips the empty prefix of a leading slash, and a
    // folder that already exists is not an error.
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/') continue;
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

// The user's key; a new one is made the first time. Two programs making it
// at once agree on one: the key is written to a private file and linked into
// place, and whoever comes second uses the first one's key.
std::optional<std::vector<unsigned char>> mailKey(bool create) {
    const std::string path = mailKeyPath();
    // No config folder means no key, whether or not create is set.
    if (path.empty()) return std::nullopt;
    if (auto key = readKey(path)) return key;
    // A key file that exists but is not a key is left alone: replacing it
    // would make every password sealed with it unreadable.
    if (!create || ::access(path.c_str(), F_OK) == 0) return std::nullopt;
    const std::string dir = path.substr(0, path.rfind('/'));
    if (makeFolders(dir) != 0) return std::nullopt;

    std::vector<unsigned char> key(kKeyBytes);
    randombytes_buf(key.data(), key.size());
    std::string tmp = dir + "/.mail.key.XXXXXX";
    // mkstemp fills in the X's with a unique name and opens the file exclusively, so two programs
    // never write the same temporary file.
    const int fd = ::mkstemp(tmp.data());  // created 0600
    if (fd < 0) return std::nullopt;
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
              ::fsync(fd) == 0;
    ::close(fd);
    // link fails when path already exists, so only the first writer's key lands there; the
    // temporary name is removed either way.
    if (ok && ::link(tmp.c_str(), path.c_str()) != 0) ok = false;
    ::unlink(tmp.c_str());
    sodium_memzero(key.data(), key.size());
    // Reading the file back, rather than returning key, hands a program that lost the race the key
    // that is actually on disk.
    return readKey(path);
}

}  // namespace

// raw starts as a full record of zero bytes, and the default field values are written over it, so
// toBytes on a fresh object yields a whole record.
NotificationSettings::NotificationSettings() : raw(kNotifySettingsRecordLength, '\0') {
    notifyLayout(*this, FieldWriter{raw});
}

NotificationSettings NotificationSettings::fromBytes(std::string_view bytes) {
    return recordFromBytes<NotificationSettings>(bytes, kNotifySettingsRecordLength, [](auto& rec, const auto& io) { notifyLayout(rec, io); });
}

std::string NotificationSettings::toBytes() const {
    return recordToBytes(*this, kNotifySettingsRecordLength, [](const auto& rec, const auto& io) { notifyLayout(rec, io); });
}

bool LoadNotificationSettings(const ProgramFolder& folder, NotificationSettings& s) {
    s.SmtpServer = {};
    s.SenderAddress = {};
    s.SmtpPassword = {};
    const auto rec = readRecord(folder.path(names::MailSettings), kNotifySettingsRecordLength, 1);
    if (!rec) return false;
    s = NotificationSettings::fromBytes(*rec);
    // Element 1 holds the password, as setSmtpPassword writes it. If sealing fails, the clear text
    // stays in memory and the file is not written.
    const std::string stored = trim(s.SmtpPassword[1]);
    if (!stored.empty() && !isSealedPassword(stored) && setSmtpPassword(s, stored))
        (void)writeNotificationSettings(folder, s);  // errors ignored: tried again next time
    return true;
}

int writeNotificationSettings(const ProgramFolder& folder, const NotificationSettings& s) {
    const std::string path = folder.path(names::MailSettings);
    ResetFileAttributes(path);
    return writeFileAtomic(path, s.toBytes());
}

// ---- The SMTP password -------------------------------------------------------

std::string mailKeyPath() {
    const std::string base = userConfigFolder();
    return base.empty() ? std::string() : base + "/Quorvel Basic/mail.key";
}

// A stored text shorter than the marker compares unequal, so it counts as unsealed.
bool isSealedPassword(std::string_view stored) { return stored.substr(0, markerText().size()) == markerText(); }

std::optional<std::string> sealSmtpPassword(std::string_view plain) {
    if (plain.empty()) return std::string();
    // 143 is the largest length that fits: 24 nonce + 16 MAC + 143 = 183 bytes, which base64 turns
    // into 244 characters. With the 8-character marker that makes 252 of the 255; a length of 144
    // would give 256.
    if (plain.size() > kMaxSmtpPasswordLength || !ready()) return std::nullopt;
    auto key = mailKey(true);
    if (!key) return std::nullopt;
    // The box holds the random nonce, followed by the MAC and ciphertext that
    // crypto_secretbox_easy writes after it.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), box.data(), key->data());
    sodium_memzero(key->data(), key->size());
    std::string text(sodium_base64_ENCODED_LEN(box.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), kBase64);
    // The encoded-length macro counts the closing NUL; cutting at it leaves only the base64
    // characters.
    text.resize(text.find('\0'));
    std::string out = markerText() + text;
    if (out.size() > kPasswordWidth) return std::nullopt;
    return out;
}

std::optional<std::string> openSmtpPassword(std::string_view storedField) {
    const std::string stored = trim(storedField);
    if (!isSealedPassword(stored)) return stored;  // blank, or an older file's clear text
    if (!ready()) return std::nullopt;
    const std::string_view text = std::string_view(stored).substr(markerText().size());
    if (text.empty()) return std::nullopt;  // the marker alone: nothing sealed
    // Decoding always yields fewer bytes than there are base64 characters, so text.size() is room
    // enough.
    std::vector<unsigned char> box(text.size());
    size_t len = 0;
    if (sodium_base642bin(box.data(), box.size(), text.data(), text.size(), nullptr, &len, nullptr, kBase64) != 0 ||
        len < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    // false: opening never creates a key, since a new key could not open anything sealed before
    // it.
    auto key = mailKey(false);
    if (!key) return std::nullopt;
    // What follows the nonce is the MAC plus the ciphertext, so the plain text is that length less
    // the MAC. Lengths under 40 were refused above, so this cannot wrap.
    const size_t cipher = len - crypto_secretbox_NONCEBYTES;
    std::string plain(cipher - crypto_secretbox_MACBYTES, '\0');
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                              box.data() + crypto_secretbox_NONCEBYTES, cipher, box.data(),
                                              key->data());
    sodium_memzero(key->data(), key->size());
    if (rc != 0) return std::nullopt;
    return plain;
}

bool setSmtpPassword(NotificationSettings& s, std::string_view plain) {
    auto sealed = sealSmtpPassword(plain);
    if (!sealed) return false;
    s.SmtpPassword[1] = *sealed;
    return true;
}

}  // namespace qvl
