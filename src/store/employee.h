// The employee file: 200 slots of 692-byte records shared by every station,
// the past-employees file of the same layout, the slot index, the daily
// copies, and the employee table each station keeps in memory.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/clock.h"
#include "store/file_stamp.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

inline constexpr size_t kEmployeeRecordLength = 692;
inline constexpr int kEmployeeSlots = 200;
// The most the employee file can be: every slot.
inline constexpr size_t kEmployeeFileBytes = kEmployeeSlots * kEmployeeRecordLength;
inline constexpr int kMaxCurrentEmployees = 20;
inline constexpr size_t kEmployeeIndexLength = 402;

struct EmployeeRecord {
    int16_t InUse = 0;
    std::string LastName, FirstName, MiddleInitial, SSN, EmployeeNumber, PIN, Exemptions;
    int32_t DateStarted = 1, DateEnded = 1;
    std::string FilingStatus;
    int32_t Birthdate = 1;
    std::string HourlyRate, OvertimeRateA, OvertimeAfterA, OvertimeRateB, OvertimeAfterB;
    std::string CardWorkstation;
    int16_t AccessStart = 500, AccessEnd = 500;
    std::string StatusText, StatusCode, StatusTime, StatusDate;
    std::string AccessTools, AccessEmployeeInfo, AccessStatus, AccessCardCreation, AccessCardManagement,
        AccessOptions, AccessSecurity, AccessMgmtMail, AccessStartup, AccessTermination, AccessAll, AccessProjects;
    std::string Hidden;
    std::string SickEarnAmount, SickEarnUnit, SickPerAmount, SickPerUnit, SickPresetAmount, SickPresetUnit;
    int16_t SickPaid = 0;
    std::string VacationEarnAmount, VacationEarnUnit, VacationPerAmount, VacationPerUnit, VacationPresetAmount,
        VacationPresetUnit;
    int16_t VacationPaid = 0;
    std::string PersonalEarnAmount, PersonalEarnUnit, PersonalPerAmount, PersonalPerUnit, PersonalPresetAmount,
        PersonalPresetUnit;
    int16_t PersonalPaid = 0;
    std::string OvertimeAsComp;
    std::string AccrualFrom, AccrualTo, AccrualRegularOnly, AccrualUpdated;
    std::string Department;
    std::string OvertimeCompA, OvertimeCompB;
    uint8_t Pra1AlsoOvertime = 0, Pra1OvertimePercent = 0, Pra2AlsoOvertime = 0, Pra2OvertimePercent = 0;
    int32_t SickEarned = 0, SickUsed = 0, SickBalance = 0;
    int32_t VacationEarned = 0, VacationUsed = 0, VacationBalance = 0;
    int32_t PersonalEarned = 0, PersonalUsed = 0, PersonalBalance = 0;
    int32_t CompEarned = 0, CompUsed = 0, CompBalance = 0;
    std::string SickLimitAmount, SickLimitUnit, VacationLimitAmount, VacationLimitUnit, PersonalLimitAmount,
        PersonalLimitUnit;
    int32_t SickUsedOther = 0, SickBalanceUnpaid = 0;
    int32_t VacationUsedOther = 0, VacationBalanceUnpaid = 0;
    int32_t PersonalUsedOther = 0, PersonalBalanceUnpaid = 0;
    int32_t SecondAuth = 0;
    int32_t CompAdjustment = 0;
    int16_t Pra1Amount = 0;
    std::string Pra1Days;
    int16_t Pra2Amount = 0;
    std::string Pra2Days;
    std::array<uint8_t, 14> Pra1Holidays{};
    int16_t HolidayPayEligible = 0;
    int16_t Pra1ByDays = 0, Pra1ByHolidays = 0, Pra2ByDays = 0, Pra2ByHolidays = 0;
    int16_t Pra1ByBirthday = 0, Pra2ByBirthday = 0;
    float RecordVersion = 0.0f;
    std::string SelfEdit, AccessQuickView;
    std::string AutoClockOutHours, MileageRate;
    std::array<uint8_t, 14> Pra2Holidays{};
    std::string AccessLimited;

    // The record as last read; reserved bytes are written back from here.
    std::string raw;
    // True while the texts hold their coded form (as read from the employee
    // file); false for plain texts.
    bool coded = false;

    EmployeeRecord();
    static EmployeeRecord fromBytes(std::string_view bytes);
    std::string toBytes() const;

    bool inUse() const { return InUse == -1; }
    bool hidden() const { return Hidden == "N"; }
};

// Text coding of "QVLEmployeeV6.dat": moves the coded fields forward
// (code) or back (decode).
void codeEmployeeRecord(EmployeeRecord& r, bool code);
// Calls `f` on each text the coding moves, the PIN among them: the file
// keeps them trimmed at both ends.
void forEachCodedText(const EmployeeRecord& r, const std::function<void(const std::string&)>& f);
std::string codePin(std::string_view pin, bool code);

// Derived texts.
std::string editorListText(const EmployeeRecord& r);  // "Last , First M - 12"
std::string clockListText(const EmployeeRecord& r);   // "Last , First M   12"
std::string pastListText(const EmployeeRecord& r);    // "Last , First M    12"
// Last name, " , ", first name and, when there is one, " " and the middle
// initial (all trimmed): the name of the employee's message folder.
std::string mailboxName(const EmployeeRecord& r);
// "QVLCards/" + first, middle initial, last and number, trimmed and joined.
std::string cardFolderName(const EmployeeRecord& r);
// The name in a card's header: "Last , First " and, when there is one, the
// middle initial and a blank.
std::string cardHeaderName(const EmployeeRecord& r);

// Date numbers (1MMDDYY) and time numbers (-HHMM).
std::string dateNumberText(int32_t v);  // "03/15/85", or blank
std::optional<int32_t> dateNumberFromText(std::string_view mmddyy);
std::string timeNumberText(int16_t v, bool twentyFourHour);  // "11:00 am" or "11:00"; blank when no window

// The department a manager limited to one department may see; this value
// when the manager is not limited.
inline constexpr const char* kNoDepartmentRestriction = "***none***";

struct EmployeeListEntry {
    std::string text;
    int slot = 0;
};

// The clock's employee list: every slot in use and not hidden, with its
// clock list text, in alphabetical order of that text (slot order among
// equal texts). The rack, the status board, the rack organiser and the
// employee choices of the card windows all list employees in this order.
std::vector<EmployeeListEntry> clockList(const std::array<EmployeeRecord, kEmployeeSlots + 1>& slots);

struct EmployeeLists {
    std::vector<EmployeeListEntry> employees;  // the clock's list, see clockList
    std::vector<std::string> departments;      // each distinct non-blank department once
};

struct PastEmployeeEntry {
    std::string text;
    int record = 0;
};

// Every load reads all 200 slots: the employee file says which slots are
// in use, and "ERecs.dat" only mirrors it. Full leaves "ERecs.dat" as it
// is (a command that only reads); FullRebuildIndex (start-up) and Indexed
// (the reload after another station's change) write the flags of it that
// disagree with the file.
enum class LoadMode { Full, FullRebuildIndex, Indexed };

// The employee table of one station and the operations on the files.
class EmployeeStore {
public:
    EmployeeStore(const ProgramFolder& folder, Prompter& prompter);

    // Slot n is slots[n] (n = 1..200); slots[0] is unused. Slots in use are
    // plain; a free slot keeps the coded bytes it was read with.
    std::array<EmployeeRecord, kEmployeeSlots + 1> slots;
    // Slot index: 1 where the slot is in use, as "ERecs.dat" should have it.
    std::array<int16_t, kEmployeeSlots + 1> index{};
    // The clock's employee list and the department list.
    EmployeeLists lists;
    // True while an employee is opening a card from the rack; loads wait.
    bool openingCard = false;

    void LoadEmployeeList(LoadMode mode);
    // The editor's and card creation's re-read: the slots, without
    // writing the index and without the lists.
    void ReadIndexed();
    // True when "QVLEmployeeV6.dat" changed since the last load.
    bool changedOnDisk() const;

    // Codes or decodes every slot in use, in memory.
    void CodeEmployeeText(bool code);
    // Writes all slots and the index. Returns 0 or an errno.
    [[nodiscard]] int SaveEmployeeFile();
    // Writes one slot in place. Returns 0 or an errno.
    [[nodiscard]] int SaveEmployeeRecord(int slot);
    // Writes the slot index to "ERecs.dat". Returns 0 or an errno.
    [[nodiscard]] int SaveEmployeeIndex();
    // Writes one slot's flag of the index in place (the whole index when
    // "ERecs.dat" is missing or short), so that two stations changing
    // different slots do not undo each other's flags. The flag is taken
    // from the slot in memory: 1 in use, 0 free. Returns 0 or an errno.
    [[nodiscard]] int SaveIndexFlag(int slot);
    // Writes one slot in place and then its index flag: what a save of
    // one employee must do so that the indexed load finds the slot.
    // Returns 0 or an errno.
    [[nodiscard]] int SaveEmployeeSlot(int slot);
    // Writes the employee's punch status (code, time, date, project text)
    // into the slot as it is on disk, so that what another station changed
    // in the record since this table was loaded stays; the slot in memory
    // takes the record as written. Returns 0 or an errno.
    [[nodiscard]] int SaveEmployeeStatus(int slot, const std::string& code, const std::string& time,
                                         const std::string& date, const std::string& text);
    void ListCurrentEmployees();

    // Moves a slot to the past employees: the slot as it is on disk (with
    // what other stations saved into it) goes to the past file, then only
    // that slot and the index are written, so the other employees' records
    // stay as other stations left them. Returns the past record number
    // used, or 0 on failure.
    int MoveToPastEmployees(int slot);
    // Moves a past employee back to the lowest free slot and writes that
    // slot and the index; returns the slot, or 0 when refused (the refusal
    // is shown).
    int RestoreFromPastEmployees(int pastRecord);
    std::vector<PastEmployeeEntry> ListPastEmployees() const;

    void MakeDailyCopies(const Date& today);
    // Replaces today's copies (a missing past-employees file has none);
    // shows success or the failure. True on success.
    bool CopyEmployeeFilesNow(const Date& today);
    // Replaces the employee file with the daily copy named by `dateText`;
    // shows success or the failure. True on success.
    bool RebuildFromCopy(const std::string& dateText);

    // Lowest free slot among 1..200, or 0.
    int lowestFreeSlot() const;
    // Why the last load found no table: the employee file is a link
    // (ELOOP) or not a regular file (EINVAL), see refusedFileText; else 0.
    int refusal() const { return refusal_; }

private:
    const ProgramFolder folder_;  // a copy: two paths, and no reference to outlive
    Prompter& prompter_;
    FileStamp loadedStamp_;  // the employee file as the last read found it
    int refusal_ = 0;

    // Reads all 200 slots; the index in memory follows them.
    bool readSlots(bool reportDenied);
    // Writes the flags of "ERecs.dat" that differ from the index in memory
    // (the whole file when it is missing or short). Returns 0 or an errno.
    [[nodiscard]] int mendIndex();
    EmployeeRecord codedCopy(int slot) const;
};

// The daily copy name of a date: "2026-12-11    FRIDAY" + suffix.
std::string dailyCopyName(const Date& d, const char* suffix);

namespace employee_text {
inline constexpr const char* WritePermissionDeniedTitle = " Write Permission Denied";
inline constexpr const char* FileRefusedTitle = " Employee File Refused";
extern const char* const WritePermissionDenied;
inline constexpr const char* ReactivateRefusedTitle = "Unable To Re-Activate Employee";
extern const char* const ReactivateRefused;
inline constexpr const char* CopyCompleteTitle = "Database Copy Complete";
inline constexpr const char* CopyComplete = "    The database backup complete.         ";
inline constexpr const char* CopyFailedTitle = "Copy Unsuccessful";
inline constexpr const char* RebuildCompleteTitle = " Rebuild Complete";
extern const char* const RebuildComplete;
inline constexpr const char* RebuildFailedTitle = " Rebuild Unsuccessful";
inline constexpr const char* EndOfFile = "ENDOFFILE";
}  // namespace employee_text

// The daily copies a rebuild can start from: the program folder's
// "*EDB.dat" files without their last eight characters, newest name first.
std::vector<std::string> dailyCopyList(const ProgramFolder& folder);

}  // namespace qvl
