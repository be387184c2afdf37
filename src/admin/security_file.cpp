/*
 * Maps the security record's fields onto fixed byte offsets and hashes and checks the master
 * password with libsodium. `securityLayout` lists each field's offset and width once for both
 * reading and writing. The password is stored as base64 of a random 6-byte salt followed by a
 * 24-byte Argon2id hash. The host record is read from the first of three files in the program
 * folder that reads, and written to all three in turn; the workstation copy goes to one
 * per-computer file.
 */
#include "admin/security_file.h"

#include <sodium.h>

#include <array>
#include <cstring>

#include "store/files.h"
#include "store/record_layout.h"
#include "store/text.h"

namespace qvl {

namespace {

// The same field list serves reading and writing, so both always agree on offsets.
template <class R, class IO>
void securityLayout(R& r, const IO& io) {
    io.text(0, 400, r.SharePath);
    io.text(400, 40, r.MasterPassword);
    io.i16(440, r.RequireMgmtPassword);
    io.i16(442, r.SyncTime);
    io.i16(444, r.AllowManagement);
    io.text(446, 400, r.ServerName);
    io.i16(848, r.PasswordAtClose);
    io.i16(850, r.PasswordAtStart);
    io.i16(852, r.LockOtherPrograms);
    io.i16(1896, r.SecurityServerOnly);
}

// 6 bytes of salt and 24 of hash make 30 bytes: exactly 40 characters of
// base64, the width of the password field.
constexpr size_t kSaltBytes = 6;
// Together with the 6-byte salt this fills the 40-character base64 password field.
constexpr size_t kHashBytes = 24;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

// `sodium_init` runs once, on the first call; a failure makes hashing return empty and checking
// return false.
bool ready() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// The 6 stored salt bytes are hashed with `crypto_generichash` up to the salt length
// `crypto_pwhash` requires, and the password is trimmed and uppercased first, so "  secret " and
// "SECRET" give the same hash.
bool derive(std::string_view plain, const unsigned char* salt, unsigned char* out) {
    std::array<unsigned char, crypto_pwhash_SALTBYTES> fullSalt{};
    crypto_generichash(fullSalt.data(), fullSalt.size(), salt, kSaltBytes, nullptr, 0);
    const std::string normal = upper(trim(plain));
    return crypto_pwhash(out, kHashBytes, normal.data(), normal.size(), fullSalt.data(),
                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

}  // namespace

// A new record is all zero bytes except offsets 854 to 1853, which start as spaces.
SecurityRecord::SecurityRecord() : raw(kSecurityRecordLength, '\0') {
    std::fill(raw.begin() + 854, raw.begin() + 1854, ' ');
}

SecurityRecord SecurityRecord::fromBytes(std::string_view bytes) {
    return recordFromBytes<SecurityRecord>(bytes, kSecurityRecordLength, [](auto& rec, const auto& io) { securityLayout(rec, io); });
}

std::string SecurityRecord::toBytes() const {
    return recordToBytes(*this, kSecurityRecordLength, [](const auto& rec, const auto& io) { securityLayout(rec, io); });
}

// Returns an empty string for a blank password or a failed derivation; each call draws a fresh
// salt, so the same password gives different text.
std::string hashMasterPassword(std::string_view plain) {
    if (!ready() || trim(plain).empty()) return {};
    unsigned char blob[kSaltBytes + kHashBytes];
    randombytes_buf(blob, kSaltBytes);
    if (!derive(plain, blob, blob + kSaltBytes)) return {};
    // The encoded length includes the terminating NUL, so the 40 characters fit with room for it.
    char text[sodium_base64_ENCODED_LEN(kSaltBytes + kHashBytes, kBase64)];
    sodium_bin2base64(text, sizeof text, blob, sizeof blob, kBase64);
    return text;
}

bool checkMasterPassword(std::string_view stored, std::string_view typed) {
    if (!ready()) return false;
    const std::string s = trim(stored);
    unsigned char blob[kSaltBytes + kHashBytes];
    size_t len = 0;
    // Only text that decodes to exactly 30 bytes can match; anything else fails without hashing.
    if (s.empty() || sodium_base642bin(blob, sizeof blob, s.data(), s.size(), nullptr, &len, nullptr, kBase64) != 0 ||
        len != sizeof blob)
        return false;
    unsigned char hash[kHashBytes];
    if (!derive(typed, blob, hash)) return false;
    // `sodium_memcmp` compares in time independent of where the bytes first differ.
    return sodium_memcmp(hash, blob + kSaltBytes, kHashBytes) == 0;
}

std::optional<SecurityRecord> readSecurityFile(const std::string& path) {
    const auto rec = readRecord(path, kSecurityRecordLength, 1);
    if (!rec) return std::nullopt;
    return SecurityRecord::fromBytes(*rec);
}

std::optional<SecurityRecord> readHostSecurity(const ProgramFolder& folder) {
    // The first of the three files that reads gives the record; later ones are tried only when
    // earlier ones fail.
    for (const char* name : {names::Security, "UIHELP.HLP", "SCREEN.BMP"})
        if (auto r = readSecurityFile(folder.path(name))) return r;
    return std::nullopt;
}

int writeHostSecurity(const ProgramFolder& folder, const SecurityRecord& r) {
    const std::string bytes = r.toBytes();
    // Writing stops at the first failure and returns its error, leaving any later files as they
    // were.
    for (const char* name : {names::Security, "UIHELP.HLP", "SCREEN.BMP"})
        if (const int err = writeFileAtomic(folder.path(name), bytes)) return err;
    return 0;
}

std::string workstationSecurityPath(const ProgramFolder& folder) { return folder.computerFile(".bmp"); }

int writeWorkstationSecurity(const ProgramFolder& folder, const SecurityRecord& r) {
    folder.ensureComputerFolder();
    return writeFileAtomic(workstationSecurityPath(folder), r.toBytes());
}

}  // namespace qvl
