// Closing, re-opening and deleting existing cards, and the scan of an
// employee's cards from a date on. Each operation takes the card's lock
// while it rewrites, renames or deletes the file, so a card open at a
// clock station is refused and left as it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// The closed name of an open card's file name: the name without ".Crd",
// ten blanks, "Closed", eight blanks, the date as six digits in the date
// order, a blank, "hhmmss" and ".Crd".
std::string closedCardName(const std::string& openName, const DateTime& now, char dateOrder);
// The creation name of a closed card's file name (the text before
// "Closed", right-trimmed, and ".Crd"); the name itself when not closed.
std::string reopenedCardName(const std::string& closedName);
bool isClosedName(const std::string& fileName);

// NoLocks: no file lock works in the folder, so no card is changed.
enum class StatusError { None, Missing, InUse, Unreadable, WriteFailed, RenameFailed, NameTaken, NoLocks };

struct StatusResult {
    StatusError error = StatusError::None;
    std::string path;  // the card's path afterwards
    bool changed = false;
};

// Closes one card: `CardClosed` -1 and the closed name; a closed card is
// left alone. Every other byte of every record stays as it was.
StatusResult closeCard(const std::string& path, const DateTime& now, char dateOrder);
// Re-opens one card: `CardClosed` 0 and the creation name.
StatusResult reopenCard(const std::string& path);
// The open card of the same card folder that shares a date with the card
// to re-open (its file name); nothing when there is none.
std::optional<std::string> reopenConflict(const std::string& path, const DateFormats& f);
// Deletes one card file, refused while a station holds its lock.
StatusResult deleteCard(const std::string& path);

// ---- The menu operations over the card list

enum class CloseMode { CloseSelected, CloseAll, ReopenSelected };

// One card of the list the operations work on.
struct StatusCard {
    std::string relativePath;  // inside QVLCards; updated to the new name
    std::string line;          // the display line; updated as the Part's list does
};

// `CloseCards`: the question, the re-open check, then each card in list
// order with a message for each failure. Returns false when the question
// was answered No or a re-open conflict stopped it.
bool CloseCards(const ProgramFolder& folder, CloseMode mode, std::vector<StatusCard>& cards, int selected,
                const DateTime& now, const DateFormats& f, Prompter& prompter);
// `DeleteCards`: the two questions, then the selected card or every card;
// deleted cards leave `cards`. Returns false when a question was answered No.
bool DeleteCards(const ProgramFolder& folder, bool all, std::vector<StatusCard>& cards, int selected,
                 Prompter& prompter);

// ---- `ScanForCards`: an employee's cards from a date on

struct CardScan {
    std::string heading;             // the employee's line, "\n", "Cards available <date> or later"
    std::vector<std::string> lines;  // file names followed by two blanks, or the empty-list text
};
CardScan ScanForCards(const ProgramFolder& folder, const EmployeeRecord& employee, const std::string& employeeLine,
                      const Date& from, const DateFormats& f);

namespace card_status_text {
inline constexpr const char* CannotCloseTitle = " Cannot Close Card";
inline constexpr const char* CannotDeleteTitle = " Cannot Delete Card";
inline constexpr const char* ConflictTitle = " Conflicting Dates";
inline constexpr const char* DeleteTitle = "Delete Time Cards";
inline constexpr const char* ScanTitle = "Scan For Time Cards";
inline constexpr const char* Scanning = "Scanning For Time Cards ............";
inline constexpr const char* NoneAvailable = "                                No cards currently available";
std::string cannotClose(const std::string& line);
std::string cannotDelete(const std::string& line);
std::string reopenConflict(const std::string& otherName);
std::string scanWithoutEmployee(const std::string& startDate);
}  // namespace card_status_text

}  // namespace qvl
