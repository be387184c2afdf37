/*
 * Turns the employee records into the board's lines and tracks the list's top line and selection.
 * statusLines filters each record by punch code, date and project, and writes three lines for each
 * employee shown. statusIndicators reads the punch code back from the first line of each entry in
 * view. StatusBoard keeps the lines, top and selection: setLines resets both positions, while
 * refreshLines restores them and runs the top through scrolled so it stays on an entry boundary.
 */
#include "clock/status_board.h"

#include <algorithm>

#include "store/text.h"

namespace qvl {

std::string status_text::filterLabel(const std::string& project) { return "  " + project; }

// Index 0 is "All Projects" and index 1 "General Purpose"; the loop then reads list slots 1
// through kMaxProjectNames, skipping blank names.
std::vector<std::string> statusProjectChoices(const ProjectList& projects) {
    std::vector<std::string> choices{status_text::AllProjects, status_text::GeneralPurpose};
    for (int i = 1; i <= kMaxProjectNames; ++i) {
        const std::string name = trim(projects.names[static_cast<size_t>(i)]);
        if (!name.empty()) choices.push_back(name);
    }
    return choices;
}

namespace {

// All shows every record whatever its date. In and Out need the code, after leading blanks, to
// start with "IN" or "OUT", and with Today also a status date that parses to today. A chosen
// project then drops records whose status text differs from it.
bool shown(const EmployeeRecord& r, const StatusFilter& filter, const Date& today, const DateFormats& f) {
    const auto date = readCardDate(trim(r.StatusDate), f);
    const bool dateTest = !filter.today || (date && *date == today);
    const std::string code = trimLeft(r.StatusCode);
    bool show = filter.show == StatusShow::All;
    if (dateTest && filter.show == StatusShow::In && code.compare(0, 2, "IN") == 0) show = true;
    if (dateTest && filter.show == StatusShow::Out && code.compare(0, 3, "OUT") == 0) show = true;
    if (show && !filter.project.empty() && trim(r.StatusText) != filter.project) show = false;
    return show;
}

}  // namespace

std::vector<std::string> statusLines(const EmployeeStore& employees, const StatusFilter& filter, const Date& today,
                                     const DateFormats& f) {
    const std::string todayText = formatDate(today, f.card);
    std::vector<std::string> lines;
    for (const EmployeeListEntry& e : employees.lists.employees) {
        const EmployeeRecord& r = employees.slots[static_cast<size_t>(e.slot)];
        if (!r.inUse() || !shown(r, filter, today, f)) continue;
        const std::string name =
            trimRight(r.LastName) + ", " + trimRight(r.FirstName) + " " + trimRight(r.MiddleInitial);
        const std::string number = trimRight(r.EmployeeNumber);
        // Mostly reached under All, where the date test does not apply: an entry whose status date
        // does not hold today's date text gets the no-activity line instead of its punch.
        if (filter.today && !icontains(r.StatusDate, todayText)) {
            lines.push_back("\t" + name + "\t" + status_text::NoActivity);
            lines.push_back("\t" + number);
        } else {
            lines.push_back("\t" + name + "\t" + trim(r.StatusCode) + "  " + trim(r.StatusTime) + "  " +
                            trim(r.StatusDate) + "\t ");
            lines.push_back("\t" + number + "\t" + trimRight(r.StatusText) + "\t");
        }
        // The third line of each entry is this hyphen separator, which the window draws as a rule.
        lines.push_back(std::string(220, '-'));
    }
    return lines;
}

std::array<Indicator, kStatusIndicators> statusIndicators(const std::vector<std::string>& lines, int top) {
    std::array<Indicator, kStatusIndicators> boxes{};
    for (int k = 0; k < kStatusIndicators; ++k) {
        const long at = static_cast<long>(top) + kStatusLinesPerEntry * k;
        if (at < 0 || at >= static_cast<long>(lines.size())) break;
        const std::string& line = lines[static_cast<size_t>(at)];
        // The four characters after the second tab: the punch code.
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        const std::string code = second == std::string::npos ? "" : line.substr(second + 1, 4);
        // Case-insensitive match on the four code characters, so "IN  08:02" gives In. Any other
        // code, or a line with fewer than two tabs, gives NotIn.
        boxes[static_cast<size_t>(k)] = icontains(code, "in") ? Indicator::In : Indicator::NotIn;
    }
    return boxes;
}

void StatusBoard::setLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    top_ = 0;
    selected_.reset();
}

void StatusBoard::refreshLines(std::vector<std::string> lines) {
    // Saved before setLines clears them.
    const int top = top_;
    const std::optional<int> selected = selected_;
    setLines(std::move(lines));
    if (lines_.empty()) return;
    top_ = top;
    // top_ already holds the old value, so scrolled sees no downward move and rounds a misaligned
    // top up the list, then applies its end-of-list rule to the new lines.
    scrolled(top);  // within the new list, on an entry's first line
    if (selected && *selected < static_cast<int>(lines_.size())) selected_ = selected;
}

int StatusBoard::scrolled(int newTop) {
    const int last = static_cast<int>(lines_.size()) - 1;
    // A downward move rounds to the next multiple of 3, any other move to the previous one: from
    // top 3, a value of 4 goes to 6 and a value of 2 goes to 0.
    int at = std::max(0, newTop);
    const bool down = at > top_;
    while (at % kStatusLinesPerEntry != 0 && at <= last) {
        if (down) {
            ++at;
        } else {
            if (at == 0) break;
            --at;
        }
    }
    // Past the last line: the last entry's first line.
    top_ = at > last ? std::max(0, last - last % kStatusLinesPerEntry) : at;
    return top_;
}

std::optional<int> StatusBoard::find(const std::string& text, Search how) {
    const std::string wanted = trim(text);
    const int count = static_cast<int>(lines_.size());
    if (wanted.empty() || count == 0) return std::nullopt;
    auto holds = [&](int i) { return icontains(lines_[static_cast<size_t>(i)], wanted); };
    std::optional<int> found;
    if (how == Search::Typed) {
        for (int i = 0; i < count && !found; ++i)
            if (holds(i)) found = i;
    } else if (how == Search::Down) {
        for (int i = std::min(selected_ ? *selected_ + 1 : 0, count - 1); i < count && !found; ++i)
            if (holds(i)) found = i;
    } else {
        for (int i = std::max(selected_ ? *selected_ - 1 : 0, 0); i >= 0 && !found; --i)
            if (holds(i)) found = i;
    }
    // A failed search keeps the previous selection.
    if (found) selected_ = found;
    return found;
}

}  // namespace qvl
