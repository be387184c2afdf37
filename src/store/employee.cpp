/*
 * Reads, codes, writes and lists the employee records that all stations share. Each 692-byte
 * record maps to an EmployeeRecord through one offset table that is used for both reading and
 * writing. In memory the texts of slots in use are plain; codedCopy codes them again just before a
 * write. EmployeeStore loads all 200 slots, rebuilds the index array from them, and lets the
 * on-disk index trail the table, fixing it in place one flag at a time. Moves between the current
 * and past files, and the save of one slot, order their writes so that an interruption never loses
 * an employee. Daily copies and rebuilds work on whole files, and their outcome goes to the
 * prompter.
 */
#include "store/employee.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "store/crash_point.h"
#include "store/files.h"
#include "store/format.h"
#include "store/record_layout.h"
#include "store/text.h"

namespace qvl {

namespace employee_text {
// Shown by readSlots when reporting is on and opening the employee file for writing fails with
// EACCES, EPERM or EROFS.
const char* const WritePermissionDenied =
    "Permission to write data to the host/server computer has been denied.\n"
    "The Share Permissions for this folder on the host/server does not allow you to change/alter files.     \n"
    "Access to time cards is denied until the program folder's Share Permissions have been set to allow users "
    "to change/alter files.    \n"
    "Please contact management.";
// Shown by RestoreFromPastEmployees when the lowest free slot is 0 or above kMaxCurrentEmployees.
const char* const ReactivateRefused =
    "Unable to re-activate this employee.\nDatabase already includes the maximum 20 current employees.    ";
// Shown only after RebuildFromCopy has replaced the employee file.
const char* const RebuildComplete =
    "The database rebuild is complete.    \n"
    "You must re-start this program on all computers that access the employee database.\n";
}  // namespace employee_text

namespace {

// Shift of the coded texts and the PIN constant.
constexpr int kEmployeeShift = 3;
// codePin moves the k-th of n PIN characters by kPinConstant + n - k, so "1234" moves by 7, 6, 5
// and 4.
constexpr int kPinConstant = 4;

// One table drives both directions: io reads into r or writes from r at fixed byte offsets. The
// last field ends at 680, and the bytes 680–691 that follow are among the ranges no field names,
// like 191–214 and 281–284.
template <class R, class IO>
void employeeLayout(R& r, const IO& io) {
    io.i16(0, r.InUse);
    io.text(2, 24, r.LastName);
    io.text(26, 24, r.FirstName);
    io.text(50, 1, r.MiddleInitial);
    io.text(51, 12, r.SSN);
    io.text(63, 10, r.EmployeeNumber);
    io.text(73, 16, r.PIN);
    io.text(89, 2, r.Exemptions);
    io.i32(91, r.DateStarted);
    io.i32(95, r.DateEnded);
    io.text(99, 6, r.FilingStatus);
    io.i32(105, r.Birthdate);
    io.text(109, 10, r.HourlyRate);
    io.text(119, 10, r.OvertimeRateA);
    io.text(129, 10, r.OvertimeAfterA);
    io.text(139, 10, r.OvertimeRateB);
    io.text(149, 10, r.OvertimeAfterB);
    io.text(159, 32, r.CardWorkstation);
    io.i16(215, r.AccessStart);
    io.i16(217, r.AccessEnd);
    io.text(219, 20, r.StatusText);
    io.text(239, 3, r.StatusCode);
    io.text(242, 8, r.StatusTime);
    io.text(250, 19, r.StatusDate);
    io.text(269, 1, r.AccessTools);
    io.text(270, 1, r.AccessEmployeeInfo);
    io.text(271, 1, r.AccessStatus);
    io.text(272, 1, r.AccessCardCreation);
    io.text(273, 1, r.AccessCardManagement);
    io.text(274, 1, r.AccessOptions);
    io.text(275, 1, r.AccessSecurity);
    io.text(276, 1, r.AccessMgmtMail);
    io.text(277, 1, r.AccessStartup);
    io.text(278, 1, r.AccessTermination);
    io.text(279, 1, r.AccessAll);
    io.text(280, 1, r.AccessProjects);
    io.text(285, 1, r.Hidden);
    io.text(286, 5, r.SickEarnAmount);
    io.text(291, 5, r.SickEarnUnit);
    io.text(296, 5, r.SickPerAmount);
    io.text(301, 5, r.SickPerUnit);
    io.text(306, 5, r.SickPresetAmount);
    io.text(311, 5, r.SickPresetUnit);
    io.i16(316, r.SickPaid);
    io.text(318, 5, r.VacationEarnAmount);
    io.text(323, 5, r.VacationEarnUnit);
    io.text(328, 5, r.VacationPerAmount);
    io.text(333, 5, r.VacationPerUnit);
    io.text(338, 5, r.VacationPresetAmount);
    io.text(343, 5, r.VacationPresetUnit);
    io.i16(348, r.VacationPaid);
    io.text(350, 5, r.PersonalEarnAmount);
    io.text(355, 5, r.PersonalEarnUnit);
    io.text(360, 5, r.PersonalPerAmount);
    io.text(365, 5, r.PersonalPerUnit);
    io.text(370, 5, r.PersonalPresetAmount);
    io.text(375, 5, r.PersonalPresetUnit);
    io.i16(380, r.PersonalPaid);
    io.text(382, 1, r.OvertimeAsComp);
    io.text(383, 12, r.AccrualFrom);
    io.text(395, 12, r.AccrualTo);
    io.text(407, 2, r.AccrualRegularOnly);
    io.text(411, 12, r.AccrualUpdated);
    io.text(423, 16, r.Department);
    io.text(439, 4, r.OvertimeCompA);
    io.text(443, 4, r.OvertimeCompB);
    io.byte(447, r.Pra1AlsoOvertime);
    io.byte(448, r.Pra1OvertimePercent);
    io.byte(449, r.Pra2AlsoOvertime);
    io.byte(450, r.Pra2OvertimePercent);
    io.i32(455, r.SickEarned);
    io.i32(459, r.SickUsed);
    io.i32(463, r.SickBalance);
    io.i32(467, r.VacationEarned);
    io.i32(471, r.VacationUsed);
    io.i32(475, r.VacationBalance);
    io.i32(479, r.PersonalEarned);
    io.i32(483, r.PersonalUsed);
    io.i32(487, r.PersonalBalance);
    io.i32(491, r.CompEarned);
    io.i32(495, r.CompUsed);
    io.i32(499, r.CompBalance);
    io.text(503, 5, r.SickLimitAmount);
    io.text(508, 5, r.SickLimitUnit);
    io.text(513, 5, r.VacationLimitAmount);
    io.text(518, 5, r.VacationLimitUnit);
    io.text(523, 5, r.PersonalLimitAmount);
    io.text(528, 5, r.PersonalLimitUnit);
    io.i32(537, r.SickUsedOther);
    io.i32(541, r.SickBalanceUnpaid);
    io.i32(549, r.VacationUsedOther);
    io.i32(553, r.VacationBalanceUnpaid);
    io.i32(561, r.PersonalUsedOther);
    io.i32(565, r.PersonalBalanceUnpaid);
    io.i32(569, r.SecondAuth);
    io.i32(573, r.CompAdjustment);
    io.i16(577, r.Pra1Amount);
    io.text(579, 7, r.Pra1Days);
    io.i16(586, r.Pra2Amount);
    io.text(588, 7, r.Pra2Days);
    // Pra1Holidays is a 14-byte array, so it fills bytes 595–608. The 12 bytes from 609 are one of
    // the ranges blankEmployeeRaw sets to blanks.
    io.bytes(595, r.Pra1Holidays);
    io.i16(621, r.HolidayPayEligible);
    io.i16(631, r.Pra1ByDays);
    io.i16(633, r.Pra1ByHolidays);
    io.i16(635, r.Pra2ByDays);
    io.i16(637, r.Pra2ByHolidays);
    io.i16(639, r.Pra1ByBirthday);
    io.i16(641, r.Pra2ByBirthday);
    io.f32(647, r.RecordVersion);
    io.text(651, 1, r.SelfEdit);
    io.text(652, 1, r.AccessQuickView);
    io.text(654, 5, r.AutoClockOutHours);
    io.text(659, 6, r.MileageRate);
    io.bytes(665, r.Pra2Holidays);
    io.text(679, 1, r.AccessLimited);
}

// Calls f on the 31 texts that are coded by shifting. The PIN is coded separately by codePin, and
// texts such as Department, CardWorkstation, the access flags and the Personal leave texts are not
// in this list.
template <class F>
void forEachShiftCoded(EmployeeRecord& r, F&& f) {
    for (std::string* s : {&r.LastName, &r.FirstName, &r.MiddleInitial, &r.SSN, &r.EmployeeNumber, &r.Exemptions,
                           &r.FilingStatus, &r.HourlyRate, &r.OvertimeRateA, &r.OvertimeAfterA, &r.OvertimeRateB,
                           &r.OvertimeAfterB, &r.StatusText, &r.StatusCode, &r.StatusTime, &r.StatusDate,
                           &r.SickEarnAmount, &r.SickEarnUnit, &r.SickPerAmount, &r.SickPerUnit,
                           &r.SickPresetAmount, &r.SickPresetUnit, &r.VacationEarnAmount, &r.VacationEarnUnit,
                           &r.VacationPerAmount, &r.VacationPerUnit, &r.VacationPresetAmount,
                           &r.VacationPresetUnit, &r.AccrualFrom, &r.AccrualTo, &r.AccrualUpdated})
        f(*s);
}

std::string blankEmployeeRaw() {
    // A fresh record starts as all zero bytes. Only the listed unnamed ranges become blanks, so
    // 680 + 12 ends exactly at the 692-byte length.
    std::string raw(kEmployeeRecordLength, '\0');
    // Reserved texts are blanks in a fresh record.
    for (auto [off, w] : {std::pair<size_t, size_t>{191, 24}, {281, 4}, {409, 2}, {451, 4}, {609, 12}, {653, 1},
                          {680, 12}})
        std::fill_n(raw.begin() + static_cast<std::ptrdiff_t>(off), w, ' ');
    return raw;
}

// Each part is trimmed only on the right. An empty middle initial still leaves two blanks before
// the separator: "Smith , Ann  - 12".
std::string joinName(const EmployeeRecord& r, const char* beforeNumber) {
    return trimRight(r.LastName) + " , " + trimRight(r.FirstName) + " " + trimRight(r.MiddleInitial) +
           beforeNumber + trimRight(r.EmployeeNumber);
}

// A past-file record counts as free when its last name holds the end-of-file mark as icontains
// tests it. freePastRecord writes exactly that mark.
bool isFreePastRecord(const EmployeeRecord& r) { return icontains(r.LastName, employee_text::EndOfFile); }

}  // namespace

// ---- Record --------------------------------------------------------------

EmployeeRecord::EmployeeRecord() : raw(blankEmployeeRaw()) {}

// Records read from bytes are taken to be in the coded form of the employee file.
// RestoreFromPastEmployees clears the flag because past records are plain.
EmployeeRecord EmployeeRecord::fromBytes(std::string_view bytes) {
    EmployeeRecord r = recordFromBytes<EmployeeRecord>(bytes, kEmployeeRecordLength, [](auto& rec, const auto& io) { employeeLayout(rec, io); });
    r.coded = true;
    return r;
}

// Writes the texts exactly as they are held, coded or plain. Callers choose the form, as
// SaveEmployeeRecord does through codedCopy.
std::string EmployeeRecord::toBytes() const {
    return recordToBytes(*this, kEmployeeRecordLength, [](const auto& rec, const auto& io) { employeeLayout(rec, io); });
}

// The PIN is trimmed before coding, and each move depends on its length and position. Example:
// "12" gives n = 2, so '1' moves 5 and '2' moves 4, and both become '6'. Decoding subtracts the
// same moves because the length does not change. The sum wraps within a byte.
std::string codePin(std::string_view pin, bool code) {
    std::string t = trim(pin);
    const int n = static_cast<int>(t.size());
    for (int k = 1; k <= n; ++k) {
        const int move = kPinConstant + n - k;
        auto& c = t[static_cast<size_t>(k - 1)];
        c = static_cast<char>(static_cast<uint8_t>(static_cast<uint8_t>(c) + (code ? move : -move)));
    }
    return t;
}

// The const_cast only lets the shared list be reused. The lambda takes each text as const and
// writes nothing back.
void forEachCodedText(const EmployeeRecord& r, const std::function<void(const std::string&)>& f) {
    forEachShiftCoded(const_cast<EmployeeRecord&>(r), [&](const std::string& s) { f(s); });
    f(r.PIN);
}

// This is not idempotent: coding a record twice shifts it twice. CodeEmployeeText and codedCopy
// check coded before calling it.
void codeEmployeeRecord(EmployeeRecord& r, bool code) {
    const int shift = code ? kEmployeeShift : -kEmployeeShift;
    forEachShiftCoded(r, [shift](std::string& s) { s = shiftText(s, shift); });
    r.PIN = codePin(r.PIN, code);
    r.coded = code;
}

// The three list texts differ only in what comes between the name and the number: " - ", three
// blanks or four blanks.
std::string editorListText(const EmployeeRecord& r) { return joinName(r, " - "); }
std::string clockListText(const EmployeeRecord& r) { return joinName(r, "   "); }
std::string pastListText(const EmployeeRecord& r) { return joinName(r, "    "); }

// Unlike joinName, this trims both ends and adds no blank when the middle initial is empty: "Smith
// , Ann".
std::string mailboxName(const EmployeeRecord& r) {
    std::string name = trim(r.LastName) + " , " + trim(r.FirstName);
    const std::string mi = trim(r.MiddleInitial);
    if (!mi.empty()) name += " " + mi;
    return name;
}

// The parts are joined with no separator, so "Ann", "B", "Smith" and "12" become "AnnBSmith12"
// before safeComponent.
std::string cardFolderName(const EmployeeRecord& r) {
    return std::string(names::Cards) + "/" +
           safeComponent(trim(r.FirstName) + trim(r.MiddleInitial) + trim(r.LastName) + trim(r.EmployeeNumber));
}

// Always ends in a blank: "Smith , Ann " or "Smith , Ann B ".
std::string cardHeaderName(const EmployeeRecord& r) {
    std::string name = trim(r.LastName) + " , " + trim(r.FirstName) + " ";
    if (const std::string mi = trim(r.MiddleInitial); !mi.empty()) name += mi + " ";
    return name;
}

// Drops the leading digit, pads the rest to six and splits it in pairs. 1031585 gives "031585" and
// then "03/15/85". The default 1 has one digit and gives a blank, as do negative numbers and
// numbers of eight or more digits.
std::string dateNumberText(int32_t v) {
    const std::string digits = std::to_string(v);
    if (v < 0 || digits.size() <= 1 || digits.size() >= 8) return {};
    std::string six = digits.substr(1);
    six.insert(0, 6 - six.size(), '0');
    return six.substr(0, 2) + "/" + six.substr(2, 2) + "/" + six.substr(4, 2);
}

// Keeps only the digits and needs exactly six, so "03/15/85" gives 1031585. This is the inverse of
// dateNumberText.
std::optional<int32_t> dateNumberFromText(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() != 6) return std::nullopt;
    return static_cast<int32_t>(1000000 + std::stoi(digits));
}

// Times are stored as -HHMM, so -1100 is 11:00. Zero or any positive value, such as the default
// 500, means no window and gives a blank. A fixed date only carries the hour and minute into the
// formatter.
std::string timeNumberText(int16_t v, bool twentyFourHour) {
    if (v >= 0) return {};
    const int hhmm = -v;
    const int h = hhmm / 100, m = hhmm % 100;
    if (h > 23 || m > 59) return {};
    return formatDateTime(DateTime::make(Date{2000, 1, 1}, h, m), twentyFourHour ? "hh:mm" : "hh:mm am/pm");
}

std::string dailyCopyName(const Date& d, const char* suffix) {
    // The date and weekday text is upper-cased before the suffix is added, so the weekday part
    // matches the pattern MakeDailyCopies builds from an upper-cased weekday name.
    return upper(formatDate(d, "yyyy-mm-dd    dddd")) + suffix;
}

// ---- Store ---------------------------------------------------------------

EmployeeStore::EmployeeStore(const ProgramFolder& folder, Prompter& prompter) : folder_(folder), prompter_(prompter) {}

// Compares the current stamp with the one readSlots saved. Both refused and missing files save a
// stamp, but the permission-denied path keeps the earlier one.
bool EmployeeStore::changedOnDisk() const { return stampOf(folder_.path(names::EmployeeFile)) != loadedStamp_; }

bool EmployeeStore::readSlots(bool reportDenied) {
    const std::string path = folder_.path(names::EmployeeFile);
    // Every slot is marked free first, so slots past the end of a short or missing file come out
    // free. Their other fields keep whatever was in memory.
    for (int n = 1; n <= kEmployeeSlots; ++n) slots[static_cast<size_t>(n)].InUse = 0;

    // Stations must be able to write the shared file; a share that refuses
    // it is reported rather than discovered at the first punch.
    // Never through a link, never anything but a regular file (a FIFO
    // would answer nothing, a device would never end).
    refusal_ = 0;
    // Opening for read and write makes the file check for write permission as well.
    const int fd = openDataFile(path, O_RDWR);
    // A refused file is also stamped, so changedOnDisk compares against the file as it now is.
    if (fd < 0 && isRefusedFileError(errno)) {
        refusal_ = errno;
        loadedStamp_ = stampOf(path);
        if (reportDenied)
            prompter_.notify({refusedFileText(names::EmployeeFile, refusal_), employee_text::FileRefusedTitle,
                              Icon::Exclamation});
        return false;
    }
    // Other failures are taken as an empty table. Permission errors stop the load only when
    // reportDenied is set; ReadIndexed passes false, so for it a denied file reads as empty.
    if (fd < 0) {
        const int err = errno;
        if (reportDenied && (err == EACCES || err == EPERM || err == EROFS)) {
            prompter_.notify({employee_text::WritePermissionDenied, employee_text::WritePermissionDeniedTitle,
                              Icon::Information});
            return false;
        }
        loadedStamp_ = stampOf(path);
        return true;  // a missing file is an empty table
    }
    loadedStamp_ = stampOf(path);
    // Every slot is read, whatever the index says: the employee file is
    // the record of which slots are in use.
    std::string buf(kEmployeeRecordLength, '\0');
    // Slot n is read from byte (n - 1) * 692. The first short read ends the loop, and later slots
    // stay free from the reset above.
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const ssize_t got = ::pread(fd, buf.data(), kEmployeeRecordLength,
                                    static_cast<off_t>(static_cast<size_t>(n - 1) * kEmployeeRecordLength));
        if (got != static_cast<ssize_t>(kEmployeeRecordLength)) break;  // end of what can be read
        slots[static_cast<size_t>(n)] = EmployeeRecord::fromBytes(buf);
    }
    ::close(fd);
    // Only slots in use are decoded; free slots keep their coded bytes.
    CodeEmployeeText(false);
    for (int n = 1; n <= kEmployeeSlots; ++n)
        index[static_cast<size_t>(n)] = slots[static_cast<size_t>(n)].inUse() ? 1 : 0;
    return true;
}

// The index file is 402 bytes: 201 two-byte flags, where entry 0 is unused and slot n's flag sits
// at byte 2n.
int EmployeeStore::mendIndex() {
    const std::string path = folder_.path(names::EmployeeIndex);
    const auto onDisk = readRecord(path, kEmployeeIndexLength, 1);
    if (!onDisk) return SaveEmployeeIndex();  // missing or short: written whole
    // Only the flags that differ are written, each in place, so that a flag
    // another station set meanwhile for another slot stays.
    int result = 0;
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        // For slot 5 this compares the bytes at 10–11 and, when they differ, writes 2-byte record
        // 6, which starts at the same byte.
        if (getI16(*onDisk, static_cast<size_t>(n) * 2) == index[static_cast<size_t>(n)]) continue;
        std::string flag(2, '\0');
        putI16(flag, 0, index[static_cast<size_t>(n)]);
        // A failed write does not stop the loop. The first error is kept and the remaining flags
        // are still tried.
        if (const int err = writeRecordInPlace(path, 2, n + 1, flag); err != 0 && result == 0) result = err;
    }
    return result;
}

void EmployeeStore::LoadEmployeeList(LoadMode mode) {
    // A load requested while a card is being opened is dropped rather than queued.
    if (openingCard) return;
    // When readSlots fails, the lists from the previous load stay as they were.
    if (!readSlots(true)) return;
    // A station's own loads (start-up, the reload after a change) mend the
    // index where it disagrees with the file. A failed write is mended by
    // the next load; the table in memory is complete either way.
    if (mode != LoadMode::Full) (void)mendIndex();
    ListCurrentEmployees();
}

// Reads with reporting off and leaves the index file and the lists untouched.
void EmployeeStore::ReadIndexed() { readSlots(false); }

void EmployeeStore::CodeEmployeeText(bool code) {
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        EmployeeRecord& r = slots[static_cast<size_t>(n)];
        // Slots already in the requested form are skipped, so repeated calls change nothing.
        if (r.inUse() && r.coded != code) codeEmployeeRecord(r, code);
    }
}

// Codes a copy, so the slot in memory stays plain. A free slot, still coded from the read, is
// returned as it is.
EmployeeRecord EmployeeStore::codedCopy(int slot) const {
    EmployeeRecord r = slots[static_cast<size_t>(slot)];
    if (!r.coded) codeEmployeeRecord(r, true);
    return r;
}

int EmployeeStore::SaveEmployeeIndex() {
    std::string rec(kEmployeeIndexLength, '\0');
    // Writes the whole 402-byte record at once, and bytes 0–1 stay zero.
    for (int n = 1; n <= kEmployeeSlots; ++n) putI16(rec, static_cast<size_t>(n) * 2, index[static_cast<size_t>(n)]);
    return writeFileAtomic(folder_.path(names::EmployeeIndex), rec);
}


int EmployeeStore::SaveIndexFlag(int slot) {
    if (slot < 1 || slot > kEmployeeSlots) return EINVAL;
    // The flag in memory is refreshed from the slot before it is written, so the caller does not
    // need to update index.
    index[static_cast<size_t>(slot)] = slots[static_cast<size_t>(slot)].inUse() ? 1 : 0;
    const std::string path = folder_.path(names::EmployeeIndex);
    const auto size = fileSize(path);
    // A missing index, or one shorter than 402 bytes, has no place to write one flag, so the whole
    // index is written instead.
    if (!size || *size < static_cast<int64_t>(kEmployeeIndexLength)) return SaveEmployeeIndex();
    // The index is one record of 2-byte flags; slot n's flag is at byte 2n,
    // which is "record" n + 1 of 2 bytes.
    std::string flag(2, '\0');
    putI16(flag, 0, index[static_cast<size_t>(slot)]);
    return writeRecordInPlace(path, 2, slot + 1, flag);
}

int EmployeeStore::SaveEmployeeSlot(int slot) {
    if (slot < 1 || slot > kEmployeeSlots) return EINVAL;
    // The flag of a slot in use is written before the record and the flag
    // of a freed slot after it, so that an interruption between the two
    // leaves a flag on a free slot (harmless: the load finds it free and
    // mends the flag), never an employee whose slot is marked free.
    if (slots[static_cast<size_t>(slot)].inUse()) {
        if (const int err = SaveIndexFlag(slot)) return err;
        // A test hook between the two writes, placed where the comment above says an interruption
        // is harmless.
        crash_point::reach("employee-slot.flag-written");
        return SaveEmployeeRecord(slot);
    }
    // For a freed slot the record goes first, and the flag is written only when the record write
    // succeeded.
    if (const int err = SaveEmployeeRecord(slot)) return err;
    return SaveIndexFlag(slot);
}

int EmployeeStore::SaveEmployeeFile() {
    std::string out;
    // 200 slots of 692 bytes make 138,400 bytes, written in one atomic step.
    out.reserve(kEmployeeSlots * kEmployeeRecordLength);
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        out += codedCopy(n).toBytes();
        // The index in memory is refreshed as each slot is written. The index file is written only
        // when the employee file write succeeded.
        index[static_cast<size_t>(n)] = slots[static_cast<size_t>(n)].inUse() ? 1 : 0;
    }
    const int err = writeFileAtomic(folder_.path(names::EmployeeFile), out);
    if (err != 0) return err;
    return SaveEmployeeIndex();
}

int EmployeeStore::SaveEmployeeRecord(int slot) {
    if (slot < 1 || slot > kEmployeeSlots) return EINVAL;
    // Slot n is record n of 692 bytes, written in coded form.
    return writeRecordInPlace(folder_.path(names::EmployeeFile), kEmployeeRecordLength, slot,
                              codedCopy(slot).toBytes());
}

int EmployeeStore::SaveEmployeeStatus(int slot, const std::string& code, const std::string& time,
                                      const std::string& date, const std::string& text) {
    if (slot < 1 || slot > kEmployeeSlots) return EINVAL;
    EmployeeRecord& r = slots[static_cast<size_t>(slot)];
    // The disk copy replaces the slot in memory only when it reads back in use; otherwise the slot
    // in memory is saved as it is. The four status fields are set in plain form and coded by
    // SaveEmployeeRecord.
    if (const auto bytes = readRecord(folder_.path(names::EmployeeFile), kEmployeeRecordLength, slot)) {
        EmployeeRecord onDisk = EmployeeRecord::fromBytes(*bytes);
        if (onDisk.inUse()) {
            codeEmployeeRecord(onDisk, false);
            r = std::move(onDisk);
        }
    }
    r.StatusCode = code;
    r.StatusTime = time;
    r.StatusDate = date;
    r.StatusText = text;
    return SaveEmployeeRecord(slot);
}

std::vector<EmployeeListEntry> clockList(const std::array<EmployeeRecord, kEmployeeSlots + 1>& slots) {
    std::vector<EmployeeListEntry> list;
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& r = slots[static_cast<size_t>(n)];
        if (r.inUse() && !r.hidden()) list.push_back({clockListText(r), n});
    }
    // std::string comparison goes by character value, so "Zed" sorts before "adams". stable_sort
    // keeps slot order for equal texts.
    std::stable_sort(list.begin(), list.end(),
                     [](const EmployeeListEntry& a, const EmployeeListEntry& b) { return a.text < b.text; });
    return list;
}

void EmployeeStore::ListCurrentEmployees() {
    // Both lists are rebuilt from scratch on each call.
    lists = {};
    lists.employees = clockList(slots);
    // Departments keep the order of the slots they first appear in.
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const EmployeeRecord& r = slots[static_cast<size_t>(n)];
        if (!r.inUse() || r.hidden()) continue;
        const std::string dept = trim(r.Department);
        // Departments are trimmed and compared exactly, so "Sales" and "sales" appear as two
        // entries.
        if (!dept.empty() && std::find(lists.departments.begin(), lists.departments.end(), dept) == lists.departments.end())
            lists.departments.push_back(dept);
    }
}

int EmployeeStore::lowestFreeSlot() const {
    for (int n = 1; n <= kEmployeeSlots; ++n)
        if (!slots[static_cast<size_t>(n)].inUse()) return n;
    // 0 means all 200 slots are in use.
    return 0;
}

namespace {
// A free record of the past-employee file: texts blank, numbers zero, the
// end-of-file mark as its last name.
EmployeeRecord freePastRecord() {
    EmployeeRecord r;
    // A default EmployeeRecord has dates of 1 and access times of 500; a free past record has
    // zeros instead.
    r.DateStarted = r.DateEnded = r.Birthdate = 0;
    r.AccessStart = r.AccessEnd = 0;
    r.LastName = employee_text::EndOfFile;
    return r;
}
}  // namespace

int EmployeeStore::MoveToPastEmployees(int slot) {
    if (slot < 1 || slot > kEmployeeSlots || !slots[static_cast<size_t>(slot)].inUse()) return 0;
    const std::string path = folder_.path(names::PastEmployeeFile);
    // Only whole records count, and a trailing partial record is ignored. The move appends as
    // record count + 1 unless a free record is found first.
    const int64_t count = fileSize(path).value_or(0) / static_cast<int64_t>(kEmployeeRecordLength);
    int64_t target = count + 1;
    for (int64_t n = 1; n <= count; ++n) {
        const auto rec = readRecord(path, kEmployeeRecordLength, n);
        if (rec && isFreePastRecord(EmployeeRecord::fromBytes(*rec))) {
            target = n;
            break;
        }
    }
    EmployeeRecord& r = slots[static_cast<size_t>(slot)];
    // Another station may have saved a punch or a balance into the slot
    // since this table was loaded.
    if (const auto bytes = readRecord(folder_.path(names::EmployeeFile), kEmployeeRecordLength, slot)) {
        EmployeeRecord onDisk = EmployeeRecord::fromBytes(*bytes);
        if (onDisk.inUse()) {
            codeEmployeeRecord(onDisk, false);
            r = std::move(onDisk);
        }
    }
    // The past file holds plain texts, so a copy that is still coded is decoded before the write.
    EmployeeRecord plain = r;
    if (plain.coded) codeEmployeeRecord(plain, false);
    // The past copy is written before the slot is freed. If this write fails, nothing has changed.
    if (writeRecordInPlace(path, kEmployeeRecordLength, target, plain.toBytes()) != 0) return 0;
    const EmployeeRecord before = r;
    // The freed slot keeps its other fields but loses its PIN, and its Hidden becomes " " rather
    // than "N".
    r.InUse = 0;
    r.PIN.clear();
    r.Hidden = " ";
    if (SaveEmployeeRecord(slot) != 0) {
        // The employee stays current; the past copy is freed again so that
        // the employee is not in both files.
        r = before;
        (void)writeRecordInPlace(path, kEmployeeRecordLength, target, freePastRecord().toBytes());
        return 0;
    }
    // A flag left at 1 for a slot that is now free is harmless: the indexed
    // load reads the slot and finds it free.
    (void)SaveIndexFlag(slot);
    ListCurrentEmployees();
    // The past record number, counted from 1 as in readRecord and ListPastEmployees.
    return static_cast<int>(target);
}

int EmployeeStore::RestoreFromPastEmployees(int pastRecord) {
    const int slot = lowestFreeSlot();
    // Only the first kMaxCurrentEmployees slots may take a restored employee. With slots 1–20 in
    // use, slot 21 is free but the restore is refused.
    if (slot == 0 || slot > kMaxCurrentEmployees) {
        prompter_.notify({employee_text::ReactivateRefused, employee_text::ReactivateRefusedTitle, Icon::Exclamation});
        return 0;
    }
    const std::string path = folder_.path(names::PastEmployeeFile);
    const auto rec = readRecord(path, kEmployeeRecordLength, pastRecord);
    // An unreadable or free past record returns 0 without a message.
    if (!rec) return 0;
    EmployeeRecord r = EmployeeRecord::fromBytes(*rec);
    r.coded = false;  // past records are plain
    if (isFreePastRecord(r)) return 0;
    r.Hidden = " ";
    // InUse is -1 for a slot in use, which is what inUse() tests.
    r.InUse = -1;
    // The employee is written into the slot before the past record is
    // freed: an interruption between the two leaves the employee in both
    // files, never in neither.
    const EmployeeRecord before = slots[static_cast<size_t>(slot)];
    slots[static_cast<size_t>(slot)] = r;
    if (SaveEmployeeSlot(slot) != 0) {
        slots[static_cast<size_t>(slot)] = before;
        return 0;
    }
    if (writeRecordInPlace(path, kEmployeeRecordLength, pastRecord, freePastRecord().toBytes()) != 0) {
        // Not re-activated: the slot is freed again and the past record stays.
        slots[static_cast<size_t>(slot)] = before;
        (void)SaveEmployeeSlot(slot);  // best effort; the past record is what counts
        return 0;
    }
    ListCurrentEmployees();
    return slot;
}

std::vector<PastEmployeeEntry> EmployeeStore::ListPastEmployees() const {
    std::vector<PastEmployeeEntry> out;
    const std::string path = folder_.path(names::PastEmployeeFile);
    const auto bytes = readWholeFile(path, kMaxGrowingFileBytes);
    if (!bytes) return out;
    // A partial trailing record is skipped. Each entry carries its 1-based record number, which
    // RestoreFromPastEmployees expects.
    const size_t count = bytes->size() / kEmployeeRecordLength;
    for (size_t n = 0; n < count; ++n) {
        const EmployeeRecord r =
            EmployeeRecord::fromBytes(std::string_view(*bytes).substr(n * kEmployeeRecordLength, kEmployeeRecordLength));
        if (isFreePastRecord(r)) continue;
        out.push_back({pastListText(r), static_cast<int>(n + 1)});
    }
    return out;
}

void EmployeeStore::MakeDailyCopies(const Date& today) {
    const std::string weekday = upper(weekdayName(today.weekday()));
    for (auto [suffix, source] : {std::pair{"  EDB.dat", names::EmployeeFile}, {"  IADB.dat", names::PastEmployeeFile}}) {
        const std::string name = dailyCopyName(today, suffix);
        // A copy already made today is not replaced.
        if (folder_.exists(name)) continue;
        // Daily copies are optional: a copy not made is tried again at the next tick.
        for (const std::string& old : listMatching(folder_.root(), "*" + weekday + suffix))
            (void)removeFile(folder_.root() + old);
        // A missing source makes no copy, and errors from the delete and the copy are ignored.
        if (folder_.exists(source)) (void)copyFileAtomic(folder_.path(source), folder_.path(name));
    }
}

bool EmployeeStore::CopyEmployeeFilesNow(const Date& today) {
    // The first failure stops the loop and is reported with its errno. An employee copy already
    // made by then stays.
    for (auto [suffix, source] : {std::pair{"  EDB.dat", names::EmployeeFile}, {"  IADB.dat", names::PastEmployeeFile}}) {
        const std::string target = folder_.path(dailyCopyName(today, suffix));
        int err = 0;
        if (!folder_.exists(source)) {
            // A business that never had a past employee has no past file:
            // there is nothing of it to copy.
            if (std::string_view(source) == names::PastEmployeeFile) continue;
            // A missing employee file is reported as ENOENT.
            err = ENOENT;
        } else {
            err = copyFileAtomic(folder_.path(source), target);
        }
        if (err != 0) {
            prompter_.notify({"  An error occured and the process was unsuccessful.\n  Error Number : " + std::to_string(err),
                              employee_text::CopyFailedTitle, Icon::Critical});
            return false;
        }
    }
    prompter_.notify({employee_text::CopyComplete, employee_text::CopyCompleteTitle, Icon::Information});
    return true;
}

bool EmployeeStore::RebuildFromCopy(const std::string& dateText) {
    // A dailyCopyList name ends in one blank, because the nine-character suffix lost only its last
    // eight characters. Trimming it and adding "  EDB.dat" rebuilds the file name, e.g. "…FRIDAY "
    // becomes "…FRIDAY  EDB.dat".
    const std::string copy = folder_.path(trim(dateText) + "  EDB.dat");
    const std::string current = folder_.path(names::EmployeeFile);
    const std::string backup = folder_.path(names::EmployeeBackup);
    int err = 0;
    // Keep the file as it was in the ".bak", then put the copy in place in
    // one step, so that there is always an employee file.
    const auto bytes = readWholeFile(copy, kEmployeeFileBytes);
    // The copy must be whole records. An unreadable copy gives ENOENT and a partial record gives
    // EINVAL, and in both cases the current file is not touched.
    if (!bytes || bytes->size() % kEmployeeRecordLength != 0) {
        err = bytes ? EINVAL : ENOENT;
    } else {
        // The backup is made only when an employee file exists. A failed backup stops the rebuild
        // before the current file is replaced.
        if (fileExists(current)) err = copyFileAtomic(current, backup);
        if (err == 0) err = writeFileAtomic(current, *bytes);
    }
    if (err != 0) {
        prompter_.notify({"An error occured and the rebuild process was unsuccessful.     \nError Number : " +
                              std::to_string(err),
                          employee_text::RebuildFailedTitle, Icon::Critical});
        return false;
    }
    prompter_.notify({employee_text::RebuildComplete, employee_text::RebuildCompleteTitle, Icon::Information});
    return true;
}

std::vector<std::string> dailyCopyList(const ProgramFolder& folder) {
    // The names are reversed from the order listMatching gives them.
    std::vector<std::string> names = listMatching(folder.root(), "*EDB.dat");
    std::reverse(names.begin(), names.end());
    // Removing the last eight characters leaves one trailing blank of the suffix, which
    // RebuildFromCopy trims. A name of eight characters or fewer becomes empty.
    for (std::string& n : names) n = n.size() > 8 ? n.substr(0, n.size() - 8) : std::string();
    return names;
}

}  // namespace qvl
