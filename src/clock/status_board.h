// The status board: who is in, out or on break, from the last punch each
// employee record holds. Every employee takes three lines of the board, so
// that the eight entries in view always start at a line divisible by 3,
// each with a green (in) or red indicator beside it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "store/employee.h"
#include "store/format.h"
#include "store/projects.h"

namespace qvl {

enum class StatusShow { All, In, Out };

struct StatusFilter {
    StatusShow show = StatusShow::All;
    bool today = true;       // "Today"; false: "Recent"
    std::string project;     // blank: "All Projects"
};

// The project filter's entries: "All Projects", "General Purpose", then
// every non-blank name of the project list in list order.
std::vector<std::string> statusProjectChoices(const ProjectList& projects);

// The three lines of each employee shown, in the order of the clock's
// employee list. Fields are separated by tabs.
std::vector<std::string> statusLines(const EmployeeStore& employees, const StatusFilter& filter, const Date& today,
                                     const DateFormats& f);

inline constexpr int kStatusLinesPerEntry = 3;
inline constexpr int kStatusIndicators = 8;

enum class Indicator { Hidden, In, NotIn };
// The indicators beside the eight entries in view from line `top`.
std::array<Indicator, kStatusIndicators> statusIndicators(const std::vector<std::string>& lines, int top);

// The board's list as the window shows it: its lines, the remembered top
// line, and Find.
class StatusBoard {
public:
    void setLines(std::vector<std::string> lines);
    // The same list read again (another station punched): the top line and
    // the selected line stay where the person using the board left them,
    // as far as the new list reaches.
    void refreshLines(std::vector<std::string> lines);
    const std::vector<std::string>& lines() const { return lines_; }
    int top() const { return top_; }
    std::optional<int> selected() const { return selected_; }
    std::array<Indicator, kStatusIndicators> indicators() const { return statusIndicators(lines_, top_); }

    // The list was scrolled to `newTop`: the top line moves to an entry
    // boundary (down when the list moved down, else up), is remembered and
    // returned.
    int scrolled(int newTop);

    // Find: typing searches from the first line; Down from the line after
    // the selected one, Up from the line before it back to the first. The
    // line found is selected; nothing when no line holds the text (or the
    // text is blank).
    enum class Search { Typed, Down, Up };
    std::optional<int> find(const std::string& text, Search how);

private:
    std::vector<std::string> lines_;
    int top_ = 0;
    std::optional<int> selected_;
};

namespace status_text {
inline constexpr const char* Title = "Employee Status";
inline constexpr const char* AllProjects = "All Projects";
inline constexpr const char* GeneralPurpose = "General Purpose";
inline constexpr const char* Today = "Today's Status";
inline constexpr const char* Recent = "Most Recent Status";
inline constexpr const char* NoActivity = "No Activity Today";
// The filter label for a project name: two blanks and the name.
std::string filterLabel(const std::string& project);
}  // namespace status_text

}  // namespace qvl
