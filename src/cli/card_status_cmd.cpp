/*
 * Lists time cards and changes their status. selectListedCards turns the options into a CardSearch
 * over the current employee list or over one past employee, then runs FindCards; cardListCommand
 * prints that result as JSON. cardStatusCommand closes, reopens or deletes each named file on its
 * own. It collects one problem line for each file it leaves alone and prints the resulting path of
 * each changed card.
 */
#include "cli/card_status_cmd.h"

#include <fmt/format.h>

#include "cards/card_list.h"
#include "cards/card_status.h"
#include "cli/cli.h"
#include "cli/json_fields.h"
#include "store/employee.h"
#include "store/file_lock.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

CardCommandResult refuse(std::string what) {
    CardCommandResult r;
    r.status = kUsage;
    r.problems.push_back(std::move(what));
    return r;
}

std::string relative(const ProgramFolder& folder, const std::string& path) {
    const std::string& root = folder.root();
    return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

// A message of the program on one line: its line breaks become blanks.
std::string oneLine(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            out += text[i];
        } else if (i == 0 || text[i - 1] != '\n') {
            out += ' ';  // a blank line counts as one break
        }
    }
    return out;
}

bool isCardName(const std::string& path) {
    // The suffix test ignores case, so "x.CRD" and "x.Crd" both pass, and so does a name that is
    // just ".crd".
    return path.size() >= 4 && iequals(std::string_view(path).substr(path.size() - 4), ".crd");
}

std::string problemText(StatusError e) {
    switch (e) {
    case StatusError::Missing: return "no such card file";
    case StatusError::InUse: return "the card is in use at a station; left as it is";
    case StatusError::Unreadable: return "not a card (shorter than one record, or unreadable); left as it is";
    case StatusError::NameTaken: return "a file with the card's new name already exists; left as it is";
    case StatusError::WriteFailed:
    case StatusError::RenameFailed: return "cannot be changed; left as it is";
    case StatusError::NoLocks: return std::string(lock_text::NoLocksLine) + "; left as it is";
    // None has no text; callers ask for one only when an error is set.
    case StatusError::None: break;
    }
    return {};
}

}  // namespace

CardCommandResult selectListedCards(const ProgramFolder& folder, const CardListOptions& o, const Settings& settings,
                                    const Date& today, std::vector<ListedCard>& cards) {
    cards.clear();
    CardSearch search;
    // A bound left out defaults to today, so a search with no dates covers today's cards only.
    search.start = o.from.value_or(today);
    search.end = o.to.value_or(today);
    if (search.end < search.start) return refuse("--from must not be after --to");
    if (o.project) {
        const TypedText text = latin1FromTyped(*o.project);
        if (!text.ok()) return refuse("--project " + *o.project + ": holds a character a card cannot store");
        if (trim(text.bytes).empty()) return refuse("--project needs a name");
        // The project is matched in its trimmed Latin-1 form, the same form card creation stores.
        search.project = trim(text.bytes);
    }

    ScriptedPrompter loadProblems;
    EmployeeStore store(folder, loadProblems);
    // A past-employee search never loads the current list, so a damaged employee file does not
    // stop it.
    if (!o.pastNumber) {
        store.LoadEmployeeList(LoadMode::Full);
        if (store.refusal()) return refuse(refusedFileText(names::EmployeeFile, store.refusal()));
        if (!loadProblems.shown.empty()) return refuse(std::string(names::EmployeeFile) + ": cannot be read");
    }
    std::vector<EmployeeChoice> choices =
        o.pastNumber ? pastEmployeeChoices(folder) : currentEmployeeChoices(store);
    choices.erase(choices.begin());  // the "All" entry
    // With neither filter set, every remaining employee is searched; --employee keeps one slot and
    // --past-employee keeps one number.
    for (const EmployeeChoice& c : choices) {
        if (o.slot && c.slot != *o.slot) continue;
        if (o.pastNumber && c.number != *o.pastNumber) continue;
        search.employees.push_back(c);
    }
    // An empty match is refused only when a filter was given; with no filter, an empty list just
    // yields no cards.
    if (o.slot && search.employees.empty())
        return refuse(fmt::format("--employee {}: no such employee in the list (in use and not hidden)", *o.slot));
    if (o.pastNumber && search.employees.empty())
        return refuse(fmt::format("--past-employee {}: no past employee with that number", *o.pastNumber));
    cards = FindCards(folder, search, settings.dates);
    // The default result stands for success, and cardListCommand tests its status against kDone.
    return {};
}

CardCommandResult cardListCommand(const ProgramFolder& folder, const CardListOptions& o, const Settings& settings,
                                  const Date& today) {
    std::vector<ListedCard> cards;
    if (CardCommandResult refused = selectListedCards(folder, o, settings, today, cards); refused.status != kDone)
        return refused;
    Json list = Json::array();
    for (const ListedCard& c : cards) {
        Json item = Json::object();
        item["employee"] = latin1ToUtf8(c.displayName);
        // Past cards carry the employee number that was given, current ones carry the list slot,
        // and never both.
        if (o.pastNumber)
            item["number"] = *o.pastNumber;
        else
            item["slot"] = c.slot;
        // Paths are shown under the cards folder name rather than as full paths.
        item["path"] = latin1ToUtf8(std::string(names::Cards) + "/" + c.relativePath);
        item["first"] = formatDate(c.first, "yyyy-mm-dd");
        item["last"] = formatDate(c.last, "yyyy-mm-dd");
        item["closed"] = c.closed;
        Json projects = Json::array();
        for (const std::string& p : c.projects) projects.push_back(latin1ToUtf8(p));
        item["projects"] = std::move(projects);
        list.push_back(std::move(item));
    }
    CardCommandResult r;
    // A trailing newline follows the JSON, and an empty search prints an empty array.
    r.out = list.dump(2) + "\n";
    return r;
}

CardCommandResult cardStatusCommand(const ProgramFolder& folder, CardStatusAction action,
                                    const std::vector<CardFileArg>& files, const Settings& settings,
                                    const DateTime& now) {
    CardCommandResult r;
    const auto problem = [&](const std::string& given, const std::string& what) {
        r.problems.push_back(given + ": " + what);
        r.status = kProblems;
    };
    for (const CardFileArg& f : files) {
        // Only card files: the command never changes or removes anything else.
        if (!isCardName(f.path)) {
            problem(f.given, "not a card file (the name must end in .Crd); left as it is");
            continue;
        }
        // The reopen conflict is checked only for a file that exists, so a missing file falls
        // through to reopenCard and is reported from its error.
        if (action == CardStatusAction::Reopen && fileExists(f.path)) {
            if (const auto other = reopenConflict(f.path, settings.dates)) {
                problem(f.given, oneLine(card_status_text::reopenConflict(*other)));
                continue;
            }
        }
        StatusResult s;
        switch (action) {
        case CardStatusAction::Close: s = closeCard(f.path, now, settings.dates.code); break;
        case CardStatusAction::Reopen: s = reopenCard(f.path); break;
        case CardStatusAction::Delete: s = deleteCard(f.path); break;
        }
        if (s.error != StatusError::None) {
            problem(f.given, problemText(s.error));
            continue;
        }
        // s.path is printed rather than the path given, because it is the card's path after the
        // change; a deleted card prints nothing.
        if (action != CardStatusAction::Delete) r.out += latin1ToUtf8(relative(folder, s.path)) + "\n";
    }
    return r;
}

}  // namespace qvl::cli
