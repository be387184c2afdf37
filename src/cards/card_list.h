// The card list of the manager panel: the employee and project choosers,
// the search for every card of the chosen employees that covers a day of a
// date range (`FindCards`), and the three lines each listed card takes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/datetime.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl {

enum class EmployeeSource { Current, Past };

// One entry of the employee chooser. The first entry of each source is
// its "All" entry (slot 0, number 0, no folder).
struct EmployeeChoice {
    std::string text;          // as the chooser shows it
    int slot = 0;              // current employees: the slot
    int64_t number = 0;        // past employees: the numeric value of EmployeeNumber
    std::string cardFolder;    // the card folder name ("AnnQAdams101")
    std::string displayName;   // line 1 of a listed card, without its trailing blank
};

// " All Current Employees", then the clock's employee list, each followed
// by one blank.
std::vector<EmployeeChoice> currentEmployeeChoices(const EmployeeStore& employees);
// " All Past Employees", then each record of the past employees file.
std::vector<EmployeeChoice> pastEmployeeChoices(const ProgramFolder& folder);

// " All Projects", " General Purpose", the departments and the project
// list's names, each followed by one blank; only the department (and its
// blank) for a manager limited to it.
std::vector<std::string> projectChoices(const ProgramFolder& folder, const EmployeeStore& employees,
                                        const std::string& department);
inline constexpr const char* kAllProjectsChoice = " All Projects";

struct CardSearch {
    std::vector<EmployeeChoice> employees;  // those searched (never an "All" entry)
    Date start;
    Date end;
    // The chosen project or department, trimmed; nothing for all projects.
    std::optional<std::string> project;
};

struct ListedCard {
    std::string displayName;   // line 1 without its trailing blank
    std::string relativePath;  // "<card folder>/<file name>", inside QVLCards
    std::string fileName;
    std::string periodKey;
    int slot = 0;              // current employees
    Date first;
    Date last;
    bool closed = false;
    std::vector<std::string> projects;  // the records' project names, trimmed
};

// `FindCards`: in each employee's card folder, deletes the lock files no
// station holds and the files of 1499 bytes or less, then lists the cards
// that cover a day of the range (and hold the project when one is chosen),
// ordered by employee and then by date.
std::vector<ListedCard> FindCards(const ProgramFolder& folder, const CardSearch& search, const DateFormats& f);

// The list box's three lines per card, the relative path beside each line,
// and the list button's caption "Card List (n)".
struct CardListLines {
    std::vector<std::string> lines;
    std::vector<std::string> paths;
    std::string caption;
};
CardListLines cardListLines(const std::vector<ListedCard>& cards);
// The line of the card's name for any of its three lines.
inline int cardLineOf(int line) { return line < 0 ? -1 : line - line % 3; }

namespace card_list_text {
inline constexpr const char* NoEmployeeTitle = "No Employee Selected";
inline constexpr const char* NoEmployee = "Please select an employee name and then click the Show Cards button.";
inline constexpr const char* NoCardsTitle = "No Cards Found";
inline constexpr const char* NoCards = "    No time cards could be found for the time period selected.";
inline constexpr const char* Searching = "Searching for cards....";
}  // namespace card_list_text

}  // namespace qvl
