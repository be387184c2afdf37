/*
 * Keeps the clock-in stamp table, a file of fixed 447-byte records, one per employee slot.
 * readAutoClockTable reads the file whole and decodes each full record through the shared record
 * layout. Records past the end of the file stay default. writeAutoClockRecord first makes sure the
 * table exists at full length, then rewrites only the one slot's record in place. stampCardPath
 * reduces a stored card path to its last three names under the card folder, and stampedCard joins
 * the result to this station's program folder.
 */
#include "store/auto_clock_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "store/exclusive_file.h"
#include "store/files.h"
#include "store/record_layout.h"
#include "store/text.h"

namespace qvl {

namespace {

// The named fields of a record: two 32-bit stamps at 0 and 4, the 16-bit slot at 16 and a 255-byte
// path text at 18. Bytes 8 to 15 and from 273 on are not named here.
template <class R, class IO>
void autoClockLayout(R& r, const IO& io) {
    io.i32(0, r.InStamp);
    io.i32(4, r.LaterStamp);
    io.i16(16, r.InSlot);
    io.text(18, 255, r.CardPath);
}

constexpr int64_t kTableBytes = int64_t{kEmployeeSlots} * int64_t{kAutoClockRecordLength};

// A table of the full length: created whole when missing (by this station
// or, at the same moment, by another), lengthened when short. Lengthening
// never cuts what another station wrote meanwhile: records lie inside the
// full length, and the added ones read as cleared stamps.
int ensureWholeTable(const std::string& path) {
    // lstat does not follow a link, so a link at the table path is not taken as missing. The open
    // below then refuses it through O_NOFOLLOW.
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return errno;
        std::string blank;
        blank.reserve(static_cast<size_t>(kTableBytes));
        const std::string record = AutoClockRecord{}.toBytes();
        // The blank table is the default record's bytes repeated once per slot.
        for (int n = 1; n <= kEmployeeSlots; ++n) blank += record;
        const int err = createFileExclusive(path, blank);
        if (err == 0) return 0;
        // EEXIST means another station created the file between the lstat and this create, so the
        // length check below runs on that station's file.
        if (err != EEXIST) return err;
    }
    // O_NONBLOCK keeps the open from hanging on a special file, and the S_ISREG check then turns
    // such a file away with EINVAL.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = EINVAL;
    } else if (st.st_size < kTableBytes && ::ftruncate(fd, kTableBytes) != 0) {
        err = errno;
    }
    // A close failure is reported only when nothing failed before it.
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

// Empty names are dropped, so "a//b\\c" and "/a/b/c" both give a, b, c.
std::vector<std::string_view> pathNames(std::string_view path) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            if (i > start) out.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

}  // namespace

// Only the last three names count. With card folder name C, "D:\\prog\\C\\Ann\\x.Crd" gives
// "C/Ann/x.Crd". The middle name must equal names::Cards ignoring case, but the result is always
// spelled as names::Cards.
std::string stampCardPath(std::string_view cardPath) {
    const std::string trimmed = trimRight(cardPath);
    const std::vector<std::string_view> parts = pathNames(trimmed);
    if (parts.size() < 3) return {};
    const std::string_view cards = parts[parts.size() - 3];
    const std::string_view owner = parts[parts.size() - 2];
    const std::string_view file = parts[parts.size() - 1];
    if (!iequals(cards, names::Cards)) return {};
    // Refusing "." and ".." keeps the joined path from stepping out of the card folder.
    for (std::string_view name : {owner, file})
        if (name == "." || name == ".." || name.find('\0') != std::string_view::npos) return {};
    return std::string(names::Cards) + "/" + std::string(owner) + "/" + std::string(file);
}

// An empty relative path means the stamp names no card.
std::optional<std::string> stampedCard(const ProgramFolder& folder, const AutoClockRecord& r) {
    const std::string relative = stampCardPath(r.CardPath);
    if (relative.empty()) return std::nullopt;
    return folder.path(relative);
}

// Bytes 18 to 272 are the 255-byte CardPath text and start as spaces; 273 to 372 are also spaces
// and the rest are zero.
AutoClockRecord::AutoClockRecord() : raw(kAutoClockRecordLength, '\0') {
    std::fill(raw.begin() + 273, raw.begin() + 373, ' ');
    std::fill(raw.begin() + 18, raw.begin() + 273, ' ');
}

AutoClockRecord AutoClockRecord::fromBytes(std::string_view bytes) {
    return recordFromBytes<AutoClockRecord>(bytes, kAutoClockRecordLength, [](auto& rec, const auto& io) { autoClockLayout(rec, io); });
}

std::string AutoClockRecord::toBytes() const {
    return recordToBytes(*this, kAutoClockRecordLength, [](const auto& rec, const auto& io) { autoClockLayout(rec, io); });
}

// Slot n lies at (n - 1) * 447. A trailing partial record is not read, and index 0 is never
// filled.
AutoClockTable readAutoClockTable(const ProgramFolder& folder) {
    AutoClockTable t;
    const auto bytes = readWholeFile(folder.path(names::AutoClockOut));
    if (!bytes) return t;
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const size_t off = static_cast<size_t>(n - 1) * kAutoClockRecordLength;
        if (off + kAutoClockRecordLength > bytes->size()) break;
        t[static_cast<size_t>(n)] = AutoClockRecord::fromBytes(std::string_view(*bytes).substr(off, kAutoClockRecordLength));
    }
    return t;
}

// The slot is checked before the file is touched. The table is created or lengthened first, so the
// in-place write always lands inside a table of full length.
int writeAutoClockRecord(const ProgramFolder& folder, int slot, const AutoClockRecord& r) {
    if (slot < 1 || slot > kEmployeeSlots) return EINVAL;
    const std::string path = folder.path(names::AutoClockOut);
    if (const int err = ensureWholeTable(path); err != 0) return err;
    return writeRecordInPlace(path, kAutoClockRecordLength, slot, r.toBytes());
}

}  // namespace qvl
