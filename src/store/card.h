// The time card file: one employee's card for one pay period, a file of
// 5076-byte records, one per project; record 1 also carries the header.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/file_stamp.h"
#include "store/format.h"

namespace qvl {

inline constexpr size_t kCardRecordLength = 5076;
inline constexpr int kCardSlots = 110;        // 0..83 times, 84..95 links, 96..109 compensation
inline constexpr int kCardTimeSlots = 84;
inline constexpr int kFirstLinkSlot = 84;
inline constexpr int kFirstCompSlot = 96;
inline constexpr int kMaxProjects = 10;
// The most a card file can be: one record per project.
inline constexpr size_t kMaxCardBytes = kMaxProjects * kCardRecordLength;
// Smaller files are damaged and are removed by the current-card search.
inline constexpr int64_t kDamagedCardSize = 1499;

// Slot of line (0..2), card day (0..6) and position k (0..3; even IN, odd OUT).
constexpr int timeSlot(int line, int day, int k) { return line * 28 + day * 4 + k; }

struct CardRecord {
    // Header fields (meaningful in record 1).
    std::string EmployeeName;
    std::string EmployeeNumber;
    std::string SSN;
    std::array<std::string, 11> DayDates;
    std::string PeriodKey;
    int16_t LastDayIndex = 0;
    int16_t CardClosed = 0;
    std::string HourlyRate;
    std::string OvertimeRateA;
    std::string OvertimeAfterA;
    std::string OvertimeRateB;
    std::string OvertimeAfterB;
    std::string Exemptions;
    std::string FilingStatus;
    int16_t ClockRounding = 0;
    std::string PaidBreakMinutes;
    std::string EmployeeComment;
    int32_t CarryOverMode = 0;
    int32_t ShiftAdjustMinutes = 0;
    int32_t ShiftAdjustHours = 0;
    int32_t ShiftAdjustAdd = 0;
    int16_t ProjectCount = 1;
    std::string OvertimeAsComp;
    std::string OvertimeCompA;
    std::string OvertimeCompB;
    std::string MileageRate;
    int32_t RateAdjust1Amount = 0;
    std::array<std::string, 8> RateAdjust1Days;
    std::array<std::string, 15> RateAdjust1Holidays;
    int32_t RateAdjust2Amount = 0;
    std::array<std::string, 8> RateAdjust2Days;
    std::array<std::string, 15> RateAdjust2Holidays;
    std::array<std::string, 8> DayTips;

    // Fields of every record.
    std::array<std::string, kCardSlots> EntryDates;
    std::array<std::string, kCardSlots> Entries;
    std::string ProjectName;
    int16_t RecordFlag = 0;
    std::array<std::string, 7> DayMiles;
    std::array<std::string, 7> DayMilesNote;
    std::array<std::string, 8> CardNotes;
    std::array<std::string, 8> CardNotes2;

    // The record as last read; unnamed (reserved) bytes are written back
    // from here unchanged.
    std::string raw;

    CardRecord();
    static CardRecord fromBytes(std::string_view bytes);
    // The same into this record, reusing its storage.
    void readBytes(std::string_view bytes);
    std::string toBytes() const;
};

// The card buffer: records 1..n (index 0 is record 1, the header).
struct Card {
    std::vector<CardRecord> records{CardRecord{}};

    CardRecord& header() { return records.front(); }
    const CardRecord& header() const { return records.front(); }
    int projectCount() const { return static_cast<int>(records.size()); }
    bool closed() const { return header().CardClosed == -1; }
    int dayCount() const;  // LastDayIndex + 1, kept within 1..7
};

// The worked minutes of a day from which on the shift adjustment applies.
// `ShiftAdjustHours` holds whole hours (0 on cards made without a
// threshold: every day), or a half-hour threshold as minus its minutes
// (1.5 hours as -90), since the field holds whole numbers only.
int shiftAdjustThresholdMinutes(const CardRecord& header);

// Moves the scrambled fields of every record by the card shift (forward to
// scramble, back to unscramble). All records or none: when a record's
// project name is blank the card is left unchanged and false is returned.
bool ScrambleEntries(Card& card, bool scramble);

// Refused: a link or not a regular file (see refusedFileText).
enum class CardReadError { None, Missing, TooShort, TooLarge, BadProjectCount, Refused };

struct CardReadResult {
    std::optional<Card> card;
    CardReadError error = CardReadError::None;
    int storedProjectCount = 0;  // as found in record 1
    int refusal = 0;             // with Refused: ELOOP (a link) or EINVAL
};

// Why a card could not be read, as one line naming it as `shown`
// ("FILE: no such card file", "FILE is a symbolic link, ..."); empty when
// it was read.
std::string cardReadProblem(std::string_view shown, const CardReadResult& r);

// Reads a card and unscrambles it. A ProjectCount outside 1..10, or above
// the records the file holds, is read as the number of records present (at
// least 1, at most 10) and reported.
CardReadResult readCard(const std::string& path);
// The same from the bytes of a card file already read (`Missing` never).
CardReadResult cardFromBytes(std::string_view file);
// The bytes of the card's file: all records, scrambled. ProjectCount is
// set from the number of records (at most 10 are kept).
std::string cardBytes(Card& card);
// Scrambles, writes all records atomically, and leaves `card` readable.
// ProjectCount is set from the number of records. Returns 0 or an errno.
[[nodiscard]] int writeCard(const std::string& path, Card& card, Flush flush = Flush::BeforeRename);

// Names of a card's companions.
std::string cardLockPath(const std::string& cardPath);    // ".bak" in place of ".Crd"
std::string cardSafetyPath(const std::string& cardPath);  // without ".Crd"
// Copies the card to its safety copy; errors are ignored.
void makeSafetyCopy(const std::string& cardPath);

// start + " - " + end + ".Crd", both dates in the card date pattern.
std::string cardFileName(const Date& start, const Date& end, const DateFormats& f);
// The first and last dates of a card file name: the first 11 characters,
// and the 11 after the first "-" from character 11 on (the blanks after it
// skipped). No "-" there: a one-day card. A "-" further on, or a last date
// before the first: no card name.
std::optional<std::pair<Date, Date>> cardNameDates(const std::string& name, const DateFormats& f);
// "yyyymmdd" of start followed by that of end.
std::string periodKey(const Date& start, const Date& end);

// Exclusive use of a card between stations: a write lock (by the folder's
// lock method, see store/file_lock.h) on the card's ".bak" companion, held
// from opening the card to closing it and dropped with the process.
// Why a card lock was not taken: another station holds it; no file lock
// works in the folder (show lock_text::NoLocks, never "in use"); or the
// lock file cannot be opened (a folder this user cannot write).
enum class CardLockError { None, InUse, NoLocks, CannotOpen };

class CardLock {
public:
    // Takes the lock of the card at `cardPath`; nothing when another
    // station holds it (errno EWOULDBLOCK), when no lock works in the
    // folder (ENOLCK), or when the lock file cannot be opened (errno from
    // the open, e.g. EACCES in a folder we cannot write). `why`, when
    // given, says which.
    static std::optional<CardLock> acquire(const std::string& cardPath, CardLockError* why = nullptr);
    bool held() const { return lock_.held(); }
    void release() { lock_.release(); }

private:
    FileLock lock_;
};

// The card's lock taken for one change of its file by a tool or a round
// of the clock (not for a card a person has open): a lock file that was
// not there before is removed again when the change is done, so that the
// change leaves nothing behind.
class CardChangeLock {
public:
    explicit CardChangeLock(const std::string& cardPath);
    ~CardChangeLock();
    CardChangeLock(const CardChangeLock&) = delete;
    CardChangeLock& operator=(const CardChangeLock&) = delete;
    bool held() const { return lock_.has_value(); }
    CardLockError why() const { return why_; }

private:
    std::string lockPath_;
    bool hadLockFile_;
    CardLockError why_ = CardLockError::None;  // set before lock_ is taken
    std::optional<CardLock> lock_;
};

// True when some station holds the card's lock.
bool cardInUse(const std::string& cardPath);
// Deletes a lock file nobody holds; a held one stays. True when deleted.
bool deleteStaleLock(const std::string& lockPath);

// One card file found by date.
struct CardFileInfo {
    std::string name;   // file name in the card folder
    std::string start;  // first 11 characters
    std::string end;    // the 11 characters after " - "
};

// "*.Crd" files of a card folder whose name contains `dateText`.
std::vector<CardFileInfo> findCardsByDate(const std::string& cardFolder, const std::string& dateText);

struct CurrentCard {
    std::string path;
    Card card;
    FileStamp stamp;  // the card file as it stood just before it was read
};

// The open card of a card folder that covers `day`: looks at cards whose
// names hold a date from day-6 to day+6, deletes damaged files of 1499
// bytes or less (unless `removeDamaged` is false: a check that changes
// nothing), skips closed cards.
std::optional<CurrentCard> findCurrentCard(const std::string& cardFolder, const Date& day, const DateFormats& f,
                                           bool removeDamaged = true);

}  // namespace qvl
