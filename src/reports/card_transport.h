// Carrying time cards to another computer on a storage device: transport
// folders ("QVL Transport/NAME TSP" on a drive) holding one sub-folder per
// employee with copies of the cards and the employee's record, and the way
// back in. Everything read from a device is distrusted: names are used only
// as single path components, links and special files are skipped and named,
// a card open at a station is never replaced, and an added employee is
// written one slot at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cards/card_list.h"
#include "store/employee.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// ---- Names and places ------------------------------------------------------

// The employee record file inside each employee sub-folder.
inline constexpr const char* kTransportEmployeeFile = "Employee Name.EMP";

// driveRoot + "/QVL Transport".
std::string transportRoot(const std::string& driveRoot);
// name + " TSP".
std::string transportFolderName(const std::string& name);
// driveRoot + "/QVL Transport/" + name + " TSP".
std::string transportFolderPath(const std::string& driveRoot, const std::string& name);

// True when a typed transport name can be used: not blank, every character
// one the name box takes (the export file name's rule), and the folder name
// a single component.
bool transportNameUsable(std::string_view name);

// True when `name` can stand as one path component: not empty, not "." or
// "..", and without "/", "\" or NUL.
bool singlePathComponent(std::string_view name);

// ---- Why something was left out --------------------------------------------

enum class TransportSkip {
    Link,          // a symbolic link on the device
    NotAFile,      // a device, pipe or socket, or a folder where a file belongs
    UnsafeName,    // a name that is not a single path component
    HeldOpen,      // the card is open at a station
    WriteFailed,   // the copy could not be written
    ReadFailed,    // the source could not be read
    NoFreeSlot,    // every employee slot is in use
    BadRecord,     // "Employee Name.EMP" does not hold a whole record
    NoLocks,       // no file lock works in the program folder, so no card is written
    Damaged,       // a card or employee record that fails the checks of the store
    SharedFolder,  // an employee whose card folder another current employee uses
};
// A short English reason ("symbolic link", "open at a station", ...).
const char* transportSkipText(TransportSkip why);

struct TransportIssue {
    std::string name;  // "Folder/Card.crd", "Folder", or the employee's list text
    TransportSkip why = TransportSkip::ReadFailed;
    int error = 0;     // errno of WriteFailed / ReadFailed
    std::string detail;  // Damaged, SharedFolder: what is wrong
};

// ---- Transport out ---------------------------------------------------------

struct TransportOutResult {
    int error = 0;                        // errno that stopped it before any card; 0 otherwise
    std::string folder;                   // the transport folder (full path)
    std::vector<std::string> copied;      // "Folder/Card.Crd"
    std::vector<std::string> employees;   // the sub-folders given an "Employee Name.EMP"
    std::vector<TransportIssue> skipped;  // cards not copied
};

// Copies each listed card into `driveRoot`'s transport folder `name` (EINVAL
// when the name is not usable), one
// sub-folder per card folder with "Employee Name.EMP" (record 1: the
// employee's record, texts plain). The record of a current employee's card
// is the slot the card carries, from `employees`; a past employee's comes
// from the past employees file (the record whose card folder is the card's).
TransportOutResult transportOut(const ProgramFolder& folder, const EmployeeStore& employees,
                                const std::string& driveRoot, const std::string& name,
                                const std::vector<ListedCard>& cards);

// ---- The transport folders of a drive --------------------------------------

// The folders of driveRoot + "/QVL Transport" whose names end in "TSP",
// sorted; links and names that are not single components are left out.
std::vector<std::string> listTransportFolders(const std::string& driveRoot);

// ---- Transport in ----------------------------------------------------------

struct AddedEmployee {
    int slot = 0;
    std::string name;    // the clock list's text
    std::string folder;  // the sub-folder it came with
};

struct TransportInResult {
    int error = 0;                          // errno when the transport folder cannot be read
    std::vector<std::string> copied;        // "Folder/Card.crd"
    std::vector<AddedEmployee> added;       // employees put into free slots
    std::vector<TransportIssue> skipped;    // entries and cards left out
    std::vector<TransportIssue> notAdded;   // employees that could not be added
};

// Copies the cards of the transport folder `source` into the program
// folder's card folders and adds each unknown employee (last, first and
// middle names and PIN, trimmed, any letter case) into the lowest free slot
// of 1..200 through the single-record writer and its slot index flag. The
// table of `employees` is read again from disk first, and holds the added
// employees afterwards (lists rebuilt). Every incoming card is checked as
// `qvl check` checks a card (names and dates in the folder's formats `f`)
// and every incoming employee as an import is, before anything is
// replaced or added: what fails is left out and named (Damaged), and the
// folder keeps what it had.
TransportInResult transportIn(const ProgramFolder& folder, EmployeeStore& employees, const std::string& source,
                              const DateFormats& f);

// ---- Delete ----------------------------------------------------------------

// Removes the transport folder `entry` (as listed) of `driveRoot` and all it
// holds; links inside are removed, never followed. Returns 0, EINVAL for an
// entry that is not a single component, ENOTDIR when it is not a folder, or
// the errno of the removal.
[[nodiscard]] int deleteTransportFolder(const std::string& driveRoot, const std::string& entry);

// ---- What the user is told -------------------------------------------------

// The notices after a transport: the cards left out and the employees not
// added (each named with its reason), then the success notice.
std::vector<Notice> transportOutNotices(const TransportOutResult& r);
std::vector<Notice> transportInNotices(const TransportInResult& r);
// The question before "Delete" removes a transport folder (Yes deletes).
Notice deleteTransportQuestion(const std::string& entry);

// ---- The window's words ----------------------------------------------------

namespace transport_text {
inline constexpr const char* OutCaption = "Transport Cards to Storage Device";
inline constexpr const char* InCaption = "Transport Cards from Storage Device";
inline constexpr const char* SelectDevice = "Select Storage Device";
inline constexpr const char* EnterName = "Enter name for transport file";
inline constexpr const char* FilesOnDevice = "Transport files on storage device";
inline constexpr const char* OutButton = "Transport Out";
inline constexpr const char* InButton = "Transport  In";
inline constexpr const char* CancelButton = "Cancel";
inline constexpr const char* DeleteButton = "Delete";
inline constexpr const char* OutNote1 =
    "A folder named QVL Transport will be created on the selected storage device. All time cards in the Card Scan "
    "list will be copied to this folder.";
inline constexpr const char* OutNote2 =
    "Transported time cards can be transferred from the storage device onto an offsite computer.";
// The folder carries PINs and identification numbers.
inline constexpr const char* OutNoteKeepSafe =
    "The transport folder holds the employees' PINs and identification numbers: keep the storage device safe.";
inline constexpr const char* InNote =
    "To view the available transported time cards select a storage device. The available transport files will be "
    "listed. Select one and click the Transport In button to transfer the time cards onto this computer. ";
inline constexpr const char* NoFiles = "No Transport Files Found";
inline constexpr const char* OutDoneTitle = "Transport Successful";
inline constexpr const char* OutDone =
    "The time cards have been saved into the QVL Transport folder on the selected storage device.      ";
inline constexpr const char* InDoneTitle = "Tranpsort In Successful";
inline constexpr const char* InDone = "Cards have been transported from the storage device onto this computer.       ";
inline constexpr const char* SkippedTitle = "Transport Incomplete";
inline constexpr const char* SkippedCards = "These were not transported:";
inline constexpr const char* NotAdded = "These employees could not be added to the employee database:";
inline constexpr const char* DeleteTitle = "Delete Transport File";
inline constexpr const char* OutFailedTitle = "Transport Unsuccessful";
}  // namespace transport_text

}  // namespace qvl
