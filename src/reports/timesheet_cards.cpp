/*
 * Finds the card files a time sheet reads. The employee lists are built from the current employee
 * store or from the past employees. FindEmp walks each employee's card folder and keeps the cards
 * whose dates overlap the range, in sheet order and without repeats. FindPrevHrs does the same for
 * one folder in listing order. cardsCovering applies the date tests to each card name.
 */
#include "reports/timesheet_cards.h"

#include <algorithm>

#include "cards/card_list.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr int kCardDays = 7;

std::string sortNameOf(const EmployeeRecord& r) {
    // Two blanks set the number apart; with no middle initial, "Adams", "Ann" and "101" give
    // "Adams, Ann   101".
    return trim(r.LastName) + ", " + trim(r.FirstName) + " " + trim(r.MiddleInitial) + "  " +
           trim(r.EmployeeNumber);
}

struct NamedCard {
    std::string name;
    Date first;
    Date last;
};

std::vector<NamedCard> cardsCovering(const std::string& dir, const Date& first, const Date& last,
                                     const DateFormats& f, CardBatchReader* reader = nullptr) {
    std::vector<NamedCard> out;
    // A card holds at most seven days: one that starts more than six days
    // before the range cannot reach it, whatever its name says after the
    // dash (most names of a long history are skipped on their first date).
    const Date earliest = first.addDays(-(kCardDays - 1));
    std::vector<std::string> listed;
    // Without a reader the names live in `listed`, which is declared first so the reference
    // outlives the loop.
    const std::vector<std::string>& names = reader ? reader->listing(dir).names() : (listed = listMatching(dir, "*.Crd"));
    for (const std::string& name : names) {
        if (!name.empty() && name[0] == '.') continue;  // a card being written by a station
        // Shorter names cannot hold the starting date read from their first 11 characters.
        if (name.size() < 11) continue;
        const auto start = readCardDate(trim(std::string_view(name).substr(0, 11)), f);
        // A cheap test on the start date alone; the full name dates below decide the overlap.
        if (!start || *start < earliest || *start > last) continue;
        const auto dates = cardNameDates(name, f);
        if (!dates || dates->first > last || dates->second < first) continue;
        out.push_back({name, dates->first, dates->second});
    }
    return out;
}

}  // namespace

std::vector<SheetEmployee> currentSheetEmployees(const EmployeeStore& employees) {
    std::vector<SheetEmployee> out;
    std::vector<EmployeeChoice> choices = currentEmployeeChoices(employees);
    // Index 0 of the choices is never taken. The slot is checked to lie from 1 to kEmployeeSlots
    // before it indexes slots.
    for (size_t i = 1; i < choices.size(); ++i) {
        const EmployeeChoice& c = choices[i];
        if (c.slot < 1 || c.slot > kEmployeeSlots) continue;
        out.push_back({sortNameOf(employees.slots[static_cast<size_t>(c.slot)]), c.cardFolder, c.slot, 0});
    }
    return out;
}

std::vector<SheetEmployee> pastSheetEmployees(const ProgramFolder& folder) {
    std::vector<SheetEmployee> out;
    std::vector<EmployeeChoice> choices = pastEmployeeChoices(folder);
    for (size_t i = 1; i < choices.size(); ++i)
        out.push_back({choices[i].displayName, choices[i].cardFolder, 0, choices[i].number});
    return out;
}

std::vector<SheetCard> FindEmp(const ProgramFolder& folder, const std::vector<SheetEmployee>& employees,
                               const Date& first, const Date& last, const DateFormats& f, CardBatchReader* reader) {
    std::vector<SheetCard> out;
    for (const SheetEmployee& e : employees) {
        if (e.cardFolder.empty()) continue;
        // resolveCase finds the folder whatever its letter case; an employee whose folder is
        // missing has no cards.
        const std::string dir = resolveCase(folder.path(std::string(names::Cards) + "/" + e.cardFolder));
        if (!folderExists(dir)) continue;
        for (NamedCard& c : cardsCovering(dir, first, last, f, reader))
            out.push_back({e.sortName, dir + "/" + c.name, std::move(c.name), c.first, c.last});
    }
    // The sheet's order: employee, period, file name; a card listed twice
    // (the same employee chosen twice) is taken once.
    std::stable_sort(out.begin(), out.end(), [](const SheetCard& a, const SheetCard& b) {
        const std::string la = lower(a.sortName), lb = lower(b.sortName);
        if (la != lb) return la < lb;
        if (a.first != b.first) return a.first < b.first;
        if (a.last != b.last) return a.last < b.last;
        return a.path < b.path;
    });
    // The sort puts duplicate paths of the same employee next to each other, where unique keeps
    // the first.
    out.erase(std::unique(out.begin(), out.end(), [](const SheetCard& a, const SheetCard& b) { return a.path == b.path; }),
              out.end());
    return out;
}

std::vector<std::string> FindPrevHrs(const ProgramFolder& folder, const std::string& cardFolder, const Date& first,
                                     const Date& last, const DateFormats& f) {
    std::vector<std::string> out;
    // An empty folder name or an inverted range yields no paths without touching the disk.
    if (cardFolder.empty() || last < first) return out;
    const std::string dir = resolveCase(folder.path(std::string(names::Cards) + "/" + cardFolder));
    if (!folderExists(dir)) return out;
    for (const NamedCard& c : cardsCovering(dir, first, last, f)) out.push_back(dir + "/" + c.name);
    return out;
}

}  // namespace qvl
