/*
 * Reads and writes card files, locks them and finds them. A card is a run of fixed-length records:
 * record 0 is the header, and each record carries a project. Selected texts are stored shifted by
 * a fixed byte amount. cardFromBytes reads the header first, takes its project count, reads the
 * remaining records and unshifts them; cardBytes shifts a copy and writeCard writes it atomically.
 * CardLock guards a card by a lock on a ".bak" file beside it, and CardChangeLock removes that
 * file again when it created it. The searches pick cards by the start and end dates written in
 * their file names.
 */
#include "store/card.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "store/files.h"
#include "store/record_layout.h"
#include "store/text.h"

namespace qvl {

namespace {

// The fixed shift of the card's scrambled texts.
constexpr int kCardShift = 5;
// Slots 0..90 of EntryDates and Entries are scrambled; the rest are plain.
constexpr int kScrambledSlots = 91;

// Byte offsets within one record of kCardRecordLength. The same layout serves reading and writing,
// so moving a field here changes the file format both ways. Ranges such as 3112 to 3139 and 3166
// to 3181 are not named by this layout.
template <class R, class IO>
void cardLayout(R& r, const IO& io) {
    io.text(0, 80, r.EmployeeName);
    io.text(80, 16, r.EmployeeNumber);
    io.text(96, 12, r.SSN);
    io.texts(108, 12, r.DayDates);
    io.text(240, 80, r.PeriodKey);
    io.i16(320, r.LastDayIndex);
    io.texts(322, 12, r.EntryDates);
    io.texts(1642, 12, r.Entries);
    io.i16(2962, r.CardClosed);
    io.text(2964, 10, r.HourlyRate);
    io.text(2974, 10, r.OvertimeRateA);
    io.text(2984, 10, r.OvertimeAfterA);
    io.text(2994, 10, r.OvertimeRateB);
    io.text(3004, 10, r.OvertimeAfterB);
    io.text(3014, 10, r.Exemptions);
    io.text(3024, 10, r.FilingStatus);
    io.i16(3034, r.ClockRounding);
    io.text(3036, 10, r.PaidBreakMinutes);
    io.text(3046, 50, r.EmployeeComment);
    io.i32(3096, r.CarryOverMode);
    io.i32(3100, r.ShiftAdjustMinutes);
    io.i32(3104, r.ShiftAdjustHours);
    io.i32(3108, r.ShiftAdjustAdd);
    io.text(3140, 20, r.ProjectName);
    io.i16(3160, r.ProjectCount);
    io.i16(3164, r.RecordFlag);
    io.text(3182, 1, r.OvertimeAsComp);
    io.text(3183, 4, r.OvertimeCompA);
    io.text(3187, 4, r.OvertimeCompB);
    io.text(3191, 7, r.MileageRate);
    io.texts(3198, 3, r.DayMiles);
    io.texts(3342, 10, r.DayMilesNote);
    io.i32(3412, r.RateAdjust1Amount);
    io.texts(3416, 3, r.RateAdjust1Days);
    io.texts(3440, 12, r.RateAdjust1Holidays);
    io.i32(3620, r.RateAdjust2Amount);
    io.texts(3624, 3, r.RateAdjust2Days);
    io.texts(3648, 12, r.RateAdjust2Holidays);
    io.texts(3828, 70, r.CardNotes);
    io.texts(4388, 70, r.CardNotes2);
    io.texts(4948, 16, r.DayTips);
}

// The texts stored shifted. Only slots 0..90 of EntryDates and Entries belong to the set, so later
// slots are stored as they are.
template <class F>
void forEachScrambled(CardRecord& r, F&& f) {
    f(r.EmployeeName);
    f(r.EmployeeNumber);
    f(r.SSN);
    for (auto& d : r.DayDates) f(d);
    for (int i = 0; i < kScrambledSlots; ++i) {
        f(r.EntryDates[static_cast<size_t>(i)]);
        f(r.Entries[static_cast<size_t>(i)]);
    }
    f(r.HourlyRate);
    f(r.OvertimeRateA);
    f(r.OvertimeAfterA);
    f(r.OvertimeRateB);
    f(r.OvertimeAfterB);
}

// All zero bytes except 3166 to 3181 and 3219 to 3341, which start as spaces.
std::string blankRecord() {
    std::string raw(kCardRecordLength, '\0');
    // The reserved text areas are blank in a new record.
    std::fill(raw.begin() + 3166, raw.begin() + 3182, ' ');
    std::fill(raw.begin() + 3219, raw.begin() + 3342, ' ');
    return raw;
}

}  // namespace

// Trims, then adds the shift to each byte modulo 256: 'A' (65) + 5 gives 'F' (70), and byte 254 +
// 5 wraps to 3. A shift of -5 undoes +5, but the padding removed by the trim does not come back.
std::string shiftText(std::string_view s, int shift) {
    std::string t = trim(s);
    for (char& c : t) c = static_cast<char>(static_cast<uint8_t>(static_cast<uint8_t>(c) + shift));
    return t;
}

namespace {
// shiftText on the field itself, without copies: a card has some 230 fields
// a record.
void shiftInPlace(std::string& s, int shift) {
    // Only spaces are stripped at either end, then each remaining byte is shifted like shiftText.
    size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ') --end;
    size_t begin = 0;
    while (begin < end && s[begin] == ' ') ++begin;
    s.erase(end);
    s.erase(0, begin);
    for (char& c : s) c = static_cast<char>(static_cast<uint8_t>(static_cast<uint8_t>(c) + shift));
}
}  // namespace

CardRecord::CardRecord() : raw(blankRecord()) {}

CardRecord CardRecord::fromBytes(std::string_view bytes) {
    return recordFromBytes<CardRecord>(bytes, kCardRecordLength, [](auto& rec, const auto& io) { cardLayout(rec, io); });
}

void CardRecord::readBytes(std::string_view bytes) {
    recordReadInto(*this, bytes, kCardRecordLength, [](auto& rec, const auto& io) { cardLayout(rec, io); });
}

std::string CardRecord::toBytes() const {
    return recordToBytes(*this, kCardRecordLength, [](const auto& rec, const auto& io) { cardLayout(rec, io); });
}

// LastDayIndex is clamped first, so a stored -1 counts as 1 day and 9 as 7 days.
int Card::dayCount() const { return std::clamp<int>(header().LastDayIndex, 0, 6) + 1; }

// A non-negative value counts hours and a negative one counts minutes: 2 gives 120 and -90 gives
// 90. The result is capped at the int maximum.
int shiftAdjustThresholdMinutes(const CardRecord& header) {
    const int64_t h = header.ShiftAdjustHours;
    const int64_t minutes = h >= 0 ? h * 60 : -h;
    return static_cast<int>(std::min<int64_t>(minutes, std::numeric_limits<int>::max()));
}

bool ScrambleEntries(Card& card, bool scramble) {
    // All records or none: a blank project name anywhere leaves the card as it is.
    for (const CardRecord& r : card.records)
        if (trim(r.ProjectName).empty()) return false;
    // The same field set moves up by kCardShift to scramble and down to unscramble, so the two
    // calls undo each other on trimmed text.
    const int shift = scramble ? kCardShift : -kCardShift;
    for (CardRecord& r : card.records) forEachScrambled(r, [shift](std::string& s) { shiftInPlace(s, shift); });
    return true;
}

// errno is read at once, before another call can change it. A refused-file error takes precedence
// and keeps its errno for the message; EFBIG maps to TooLarge, and any other failure is reported
// as Missing.
CardReadResult readCard(const std::string& path) {
    const auto bytes = readWholeFile(path, kMaxCardBytes);
    if (!bytes) {
        const int err = errno;
        CardReadResult res;
        res.error = err == EFBIG ? CardReadError::TooLarge : CardReadError::Missing;
        if (isRefusedFileError(err)) {
            res.error = CardReadError::Refused;
            res.refusal = err;
        }
        return res;
    }
    return cardFromBytes(*bytes);
}

// A read card gives "", including one with only a BadProjectCount; a TooShort result or any other
// case without a card gets the general text.
std::string cardReadProblem(std::string_view shown, const CardReadResult& r) {
    const std::string name(shown);
    switch (r.error) {
    case CardReadError::Missing: return name + ": no such card file";
    case CardReadError::TooShort: return name + ": not a card (shorter than one record)";
    case CardReadError::TooLarge: return name + ": damaged (far larger than a card)";
    case CardReadError::Refused: return refusedFileText(name, r.refusal);
    case CardReadError::BadProjectCount:
    case CardReadError::None: break;
    }
    return r.card ? std::string() : name + ": cannot be read";
}

// The record count comes from the header, clamped to 1..kMaxProjects and to the full records
// present. For example, a stored count of 5 with two whole records gives 2 records and
// BadProjectCount, while storedProjectCount keeps 5. A stored 0 gives 1 record.
CardReadResult cardFromBytes(std::string_view bytes) {
    CardReadResult res;
    if (bytes.size() < kCardRecordLength) {
        res.error = CardReadError::TooShort;
        return res;
    }
    Card& card = res.card.emplace();
    // The header is read first because its count decides how many more records are read; the loop
    // below starts at 1.
    card.header().readBytes(bytes.substr(0, kCardRecordLength));
    const int stored = card.header().ProjectCount;
    res.storedProjectCount = stored;
    const int present = static_cast<int>(std::min<size_t>(bytes.size() / kCardRecordLength, kMaxProjects));
    int count = std::clamp(stored, 1, kMaxProjects);
    count = std::min(count, present);
    if (count != stored) res.error = CardReadError::BadProjectCount;
    card.records.resize(static_cast<size_t>(count));
    for (int i = 1; i < count; ++i)
        card.records[static_cast<size_t>(i)].readBytes(
            bytes.substr(static_cast<size_t>(i) * kCardRecordLength, kCardRecordLength));
    // The header is made to agree with the records actually read, so a later write stores the
    // corrected count.
    card.header().ProjectCount = static_cast<int16_t>(count);
    // When any record has a blank project name, the texts stay as stored.
    ScrambleEntries(card, false);
    return res;
}

// Changes the caller's card: records past kMaxProjects are dropped and ProjectCount is reset. Only
// a copy is scrambled, so the caller's texts stay readable.
std::string cardBytes(Card& card) {
    if (card.records.size() > kMaxProjects) card.records.resize(kMaxProjects);
    card.header().ProjectCount = static_cast<int16_t>(card.records.size());
    Card scrambled = card;
    ScrambleEntries(scrambled, true);
    std::string out;
    out.reserve(scrambled.records.size() * kCardRecordLength);
    for (const CardRecord& r : scrambled.records) out += r.toBytes();
    return out;
}

// An empty card is refused before any file is touched.
int writeCard(const std::string& path, Card& card, Flush flush) {
    if (card.records.empty()) return EINVAL;
    // A card folder, or the folder of card folders, that is a link would
    // take the card out of the program folder.
    if (const int err = linkedFolderError(path, 2)) return err;
    return writeFileAtomic(path, cardBytes(card), flush);
}

// The last three characters are replaced, so "x.Crd" gives "x.bak". A path shorter than three
// characters gets ".bak" appended.
std::string cardLockPath(const std::string& cardPath) {
    if (cardPath.size() >= 3) return cardPath.substr(0, cardPath.size() - 3) + "bak";
    return cardPath + ".bak";
}

// ".crd" is stripped in any letter case, so "x.Crd" gives "x"; any other path gets ".copy"
// appended.
std::string cardSafetyPath(const std::string& cardPath) {
    if (cardPath.size() >= 4 && iequals(cardPath.substr(cardPath.size() - 4), ".crd"))
        return cardPath.substr(0, cardPath.size() - 4);
    return cardPath + ".copy";
}

void makeSafetyCopy(const std::string& cardPath) {
    // The safety copy is optional: without it the card opens all the same.
    (void)copyFileAtomic(cardPath, cardSafetyPath(cardPath));
}

// Start and end in the card date form, joined by " - ", plus ".Crd"; splitCardName and
// cardNameDates read this shape back.
std::string cardFileName(const Date& start, const Date& end, const DateFormats& f) {
    return formatDate(start, f.card) + " - " + formatDate(end, f.card) + ".Crd";
}

// Both dates in "yyyymmdd" form, back to back, start first.
std::string periodKey(const Date& start, const Date& end) {
    return formatDate(start, "yyyymmdd") + formatDate(end, "yyyymmdd");
}

// ---- Lock ---------------------------------------------------------------

namespace {

// Device and inode of the open file against the file now at the path. This is false when the path
// is gone or now names a different file.
bool sameFile(int fd, const std::string& path) {
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::optional<CardLock> CardLock::acquire(const std::string& cardPath, CardLockError* why) {
    // Maps the errno to the reported reason and leaves it in errno for the caller: EWOULDBLOCK is
    // InUse, ENOLCK is NoLocks, and anything else is CannotOpen.
    const auto refused = [why](int err) -> std::optional<CardLock> {
        if (why)
            *why = err == EWOULDBLOCK ? CardLockError::InUse
                   : err == ENOLCK    ? CardLockError::NoLocks
                                      : CardLockError::CannotOpen;
        errno = err;
        return std::nullopt;
    };
    if (why) *why = CardLockError::None;
    // No lock file is made through a linked card folder.
    if (const int err = linkedFolderError(cardPath, 2)) return refused(err);
    const std::string lockPath = resolveCase(cardLockPath(cardPath));
    // A stale lock file may be deleted by another station between our open
    // and our lock; then the lock we took is on a file nobody else sees, so
    // try again on the file that is there now.
    for (int attempt = 0; attempt < 5; ++attempt) {
        auto lock = FileLock::acquire(lockPath, O_RDWR | O_CREAT);
        if (!lock) return refused(errno);
        if (sameFile(lock->fd(), lockPath)) {
            CardLock card;
            card.lock_ = std::move(*lock);
            return card;
        }
    }
    // Five attempts that each locked a file no longer at the path are reported as InUse.
    return refused(EWOULDBLOCK);
}

// hadLockFile_ is taken before the lock, because acquiring creates the lock file when it is
// missing.
CardChangeLock::CardChangeLock(const std::string& cardPath)
    : lockPath_(resolveCase(cardLockPath(cardPath))),
      hadLockFile_(fileExists(lockPath_)),
      lock_(CardLock::acquire(cardPath, &why_)) {}

// Only a lock file this lock created is deleted; one that was there before stays.
CardChangeLock::~CardChangeLock() {
    if (!lock_) return;
    lock_->release();
    if (!hadLockFile_) (void)deleteStaleLock(lockPath_);  // a leftover is removed by the next card search
}

bool cardInUse(const std::string& cardPath) { return fileLockHeld(resolveCase(cardLockPath(cardPath))); }

// The open has no O_CREAT, so a missing file is not made again. The unlink happens only while this
// lock is held and the path still names the locked file, so a file that another station held or
// replaced stays.
bool deleteStaleLock(const std::string& lockPath) {
    const std::string real = resolveCase(lockPath);
    auto lock = FileLock::acquire(real, O_RDWR);
    if (!lock) return false;  // held, missing, or no lock works here: it stays
    const bool deleted = sameFile(lock->fd(), real) && ::unlink(real.c_str()) == 0;
    lock->release();
    return deleted;
}

// ---- Searches -----------------------------------------------------------

namespace {

// Start and end texts of a card file name; nothing when the name does not
// have the "start - end" shape.
std::optional<CardFileInfo> splitCardName(const std::string& name) {
    // The start is the first 11 characters; the dash must sit at index 10 to 13; the end is at
    // most 12 characters after it. For "SSSSSSSSSSS - EEEEEEEEEEE.Crd" the dash is at 12, and "
    // EEEEEEEEEEE" trims to the end text.
    if (name.size() < 11) return std::nullopt;
    const size_t dash = name.find('-', 10);
    if (dash == std::string::npos || dash > 13) return std::nullopt;
    CardFileInfo info;
    info.name = name;
    info.start = trim(name.substr(0, 11));
    info.end = trim(name.substr(dash + 1, std::min<size_t>(12, name.size() - dash - 1)));
    return info;
}

}  // namespace

// dateText is matched as a case-insensitive substring anywhere in the name; the dates are not
// read, only split out.
std::vector<CardFileInfo> findCardsByDate(const std::string& cardFolder, const std::string& dateText) {
    std::vector<CardFileInfo> out;
    for (const std::string& name : listMatching(cardFolder, "*.Crd")) {
        if (!icontains(name, dateText)) continue;
        if (auto info = splitCardName(name)) out.push_back(std::move(*info));
    }
    return out;
}

// A card of at most seven days that covers `day` has a start or an end within six days of it, so
// the date texts from day - 6 to day + 6 find it. Each candidate's dates are then parsed to
// confirm that it covers `day`. The first open card found wins. Files of at most kDamagedCardSize
// bytes are skipped, and removed when removeDamaged is set and nobody holds their lock.
std::optional<CurrentCard> findCurrentCard(const std::string& cardFolder, const Date& day, const DateFormats& f,
                                           bool removeDamaged) {
    const std::string folder = resolveCase(cardFolder);
    const std::vector<std::string> all = listMatching(folder, "*.Crd");
    for (int offset = -6; offset <= 6; ++offset) {
        const std::string dateText = formatDate(day.addDays(offset), f.card);
        for (const std::string& name : all) {
            if (!icontains(name, dateText)) continue;
            const auto info = splitCardName(name);
            if (!info) continue;
            const auto start = parseDate(info->start, f.card);
            const auto end = parseDate(info->end, f.card);
            if (!start || !end || day < *start || *end < day) continue;
            const std::string path = folder + "/" + name;
            const auto size = fileSize(path);
            if (!size) continue;  // removed since the listing
            if (*size <= kDamagedCardSize) {
                if (removeDamaged && !cardInUse(path)) (void)removeFile(path);  // left for the next search when it cannot go
                continue;
            }
            const FileStamp stamp = stampOf(path);
            CardReadResult r = readCard(path);
            if (!r.card || r.card->closed()) continue;
            return CurrentCard{path, std::move(*r.card), stamp};
        }
    }
    return std::nullopt;
}

// A name without a dash is a one-day card, both dates being the first. A dash past index 13, an
// unreadable date or an end before the start gives nothing.
std::optional<std::pair<Date, Date>> cardNameDates(const std::string& name, const DateFormats& f) {
    if (name.size() < 11) return std::nullopt;
    const auto first = readCardDate(trim(name.substr(0, 11)), f);
    if (!first) return std::nullopt;
    const size_t dash = name.find('-', 10);
    if (dash == std::string::npos) return std::pair{*first, *first};
    if (dash > 13) return std::nullopt;
    const auto last = readCardDate(trim(trimLeft(name.substr(dash + 1)).substr(0, 11)), f);
    if (!last || *last < *first) return std::nullopt;
    return std::pair{*first, *last};
}

}  // namespace qvl
