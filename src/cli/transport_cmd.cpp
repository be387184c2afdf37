/*
 * Implements `qvl transport`. transportCommand chooses the subcommand, sets which options take a
 * value, reads them and dispatches. "out" checks the name and options into CardListOptions,
 * selects cards the way `card list` does, loads the employee list and calls transportOut. "in"
 * calls transportIn for this program folder. Both print a JSON summary, and issuesJson turns every
 * skipped or not-added item into a problem line with status kProblems. Wrong arguments give kUsage
 * with nothing printed.
 */
#include "cli/transport_cmd.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

#include "cli/cli.h"
#include "cli/json_fields.h"
#include "cli/options.h"
#include "reports/card_transport.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/format.h"
#include "store/prompter.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

const char* const kTransportHelp =
    "Usage: qvl transport out NAME --drive DIR [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
    "                         [--employee SLOT | --past-employee NUMBER] [--project NAME]\n"
    "       qvl transport list --drive DIR\n"
    "       qvl transport in \"DIR/QVL Transport/NAME TSP\"\n"
    "\n"
    "Carries time cards to another computer on a storage device, as the\n"
    "manager panel's \"Transport\" does.\n"
    "\n"
    "  out    copies the cards 'qvl card list' lists with the same options into\n"
    "         DIR/QVL Transport/NAME TSP, one folder per card folder with the\n"
    "         employee's record (\"Employee Name.EMP\", texts plain: it holds the\n"
    "         PIN and identification number, so keep the device safe). Prints\n"
    "         a JSON object: \"folder\", \"copied\", \"employees\" (the folders given\n"
    "         a record) and \"skipped\" (each with \"name\" and \"reason\").\n"
    "  list   prints the transport folders of DIR, one a line\n"
    "  in     copies the cards of a transport folder into the card folders of\n"
    "         this program folder and adds each employee not yet known (same\n"
    "         last, first and middle names and PIN) into the lowest free slot.\n"
    "         A card open at a station, a link or anything that is not a plain\n"
    "         file is left out. Prints a JSON object: \"copied\", \"added\" (each\n"
    "         with \"slot\", \"employee\" and \"folder\"), \"skipped\" and \"notAdded\"\n"
    "         (each with \"name\" and \"reason\").\n"
    "\n"
    "Exit status 1 when something was left out, 2 when nothing could be done.\n";

// Gives kUsage with one problem line and an empty out.
CardCommandResult usage(std::string what) {
    CardCommandResult r;
    r.status = kUsage;
    r.problems.push_back(std::move(what));
    return r;
}

using Args = OptionSet;

// Appends the system error text only for read or write failures with a nonzero error number, then
// any detail after it.
std::string reasonOf(const TransportIssue& i) {
    std::string reason = transportSkipText(i.why);
    if (i.error != 0 && (i.why == TransportSkip::WriteFailed || i.why == TransportSkip::ReadFailed))
        reason += std::string(": ") + std::strerror(i.error);
    if (!i.detail.empty()) reason += ": " + i.detail;
    return reason;
}

// Besides building the JSON list, this copies each issue into r.problems and sets kProblems, so
// the status depends on every issue list passing through it.
Json issuesJson(const std::vector<TransportIssue>& issues, CardCommandResult& r) {
    Json list = Json::array();
    for (const TransportIssue& i : issues) {
        Json item = Json::object();
        item["name"] = latin1ToUtf8(i.name);
        item["reason"] = reasonOf(i);
        list.push_back(std::move(item));
        r.problems.push_back(latin1ToUtf8(i.name) + ": " + reasonOf(i));
        r.status = kProblems;
    }
    return list;
}

Json namesJson(const std::vector<std::string>& names) {
    Json list = Json::array();
    for (const std::string& n : names) list.push_back(latin1ToUtf8(n));
    return list;
}

// A missing option gives nullopt and leaves `problem` alone; a malformed date gives nullopt and
// sets `problem`.
std::optional<Date> isoDate(const Args& a, const char* name, std::string& problem) {
    const auto it = a.values.find(name);
    if (it == a.values.end()) return std::nullopt;
    const auto d = parseDate(it->second, "yyyy-mm-dd");
    if (!d) problem = std::string("--") + name + " takes a date as YYYY-MM-DD";
    return d;
}

// Bounds are inclusive: with lo 1, "--employee 0" is refused. A missing option sets no problem.
std::optional<long long> number(const Args& a, const char* name, long long lo, long long hi, std::string& problem) {
    const auto it = a.values.find(name);
    if (it == a.values.end()) return std::nullopt;
    const auto v = parseInt(it->second);
    if (!v || *v < lo || *v > hi) {
        problem = fmt::format("--{} must be a whole number from {} to {}", name, lo, hi);
        return std::nullopt;
    }
    return *v;
}

// ---- out -------------------------------------------------------------------

CardCommandResult transportOutCommand(const Args& a, const ProgramFolder& folder, const Settings& settings,
                                      const Date& today) {
    if (a.positional.size() != 1) return usage("usage: qvl transport out NAME --drive DIR [options]");
    const auto drive = a.values.find("drive");
    if (drive == a.values.end()) return usage("transport out needs --drive DIR");
    const std::string& name = a.positional[0];
    if (!transportNameUsable(name))
        return usage("transport out: '" + name +
                     "' cannot name a transport folder (letters, digits, blanks and underscores only)");
    if (a.values.count("employee") && a.values.count("past-employee"))
        return usage("--employee and --past-employee cannot go together");

    std::string problem;
    CardListOptions o;
    // All the checks share one `problem` string. "--to" is read only when "--from" parsed, but a
    // bad number set after that overwrites the message, so the last one written is reported by the
    // check below.
    o.from = isoDate(a, "from", problem);
    if (problem.empty()) o.to = isoDate(a, "to", problem);
    if (const auto slot = number(a, "employee", 1, kEmployeeSlots, problem)) o.slot = static_cast<int>(*slot);
    if (const auto past = number(a, "past-employee", 0, std::numeric_limits<long long>::max(), problem))
        o.pastNumber = *past;
    if (const auto it = a.values.find("project"); it != a.values.end()) o.project = it->second;
    if (!problem.empty()) return usage(problem);

    std::vector<ListedCard> cards;
    // Any status other than kDone from the selection is passed on as it stands.
    if (CardCommandResult refused = selectListedCards(folder, o, settings, today, cards); refused.status != kDone)
        return refused;
    // An empty selection is a kProblems result, not a usage error.
    if (cards.empty()) {
        CardCommandResult r;
        r.status = kProblems;
        r.problems.push_back("no cards listed: nothing to transport");
        return r;
    }
    ScriptedPrompter loadProblems;
    EmployeeStore employees(folder, loadProblems);
    employees.LoadEmployeeList(LoadMode::Full);
    // A refusal, or any message the ScriptedPrompter collected while loading, means the employee
    // list cannot be used, and nothing is copied.
    if (employees.refusal()) return usage(refusedFileText(names::EmployeeFile, employees.refusal()));
    if (!loadProblems.shown.empty()) return usage(std::string(names::EmployeeFile) + ": cannot be read");

    const TransportOutResult t = transportOut(folder, employees, drive->second, name, cards);
    // A nonzero error means the transport folder itself could not be made; it is reported with its
    // full path.
    if (t.error != 0)
        return usage(transportFolderPath(drive->second, name) + ": cannot be made (" + std::strerror(t.error) + ")");
    CardCommandResult r;
    Json out = Json::object();
    out["folder"] = latin1ToUtf8(t.folder);
    out["copied"] = namesJson(t.copied);
    out["employees"] = namesJson(t.employees);
    out["skipped"] = issuesJson(t.skipped, r);
    r.out = out.dump(2) + "\n";
    return r;
}

// ---- list and in -------------------------------------------------------------

CardCommandResult transportListCommand(const Args& a) {
    // "list" accepts no positional argument and prints one folder name per line, or nothing when
    // there are none.
    if (!a.positional.empty()) return usage("usage: qvl transport list --drive DIR");
    const auto drive = a.values.find("drive");
    if (drive == a.values.end()) return usage("transport list needs --drive DIR");
    CardCommandResult r;
    for (const std::string& name : listTransportFolders(drive->second)) r.out += latin1ToUtf8(name) + "\n";
    return r;
}

CardCommandResult transportInCommand(const Args& a, const ProgramFolder& folder, const DateFormats& f) {
    // The single positional argument is the transport folder itself, not the drive.
    if (a.positional.size() != 1) return usage("usage: qvl transport in \"DIR/QVL Transport/NAME TSP\"");
    const std::string& source = a.positional[0];
    ScriptedPrompter loadProblems;
    EmployeeStore employees(folder, loadProblems);
    const TransportInResult t = transportIn(folder, employees, source, f);
    // A nonzero error stops the command before anything is printed; otherwise the ScriptedPrompter
    // holds any employee-file write failure.
    if (t.error != 0) return usage(source + ": " + std::strerror(t.error));
    CardCommandResult r;
    if (!loadProblems.shown.empty()) {
        // The cards came in; an employee to add could not be written.
        r.problems.push_back(std::string(names::EmployeeFile) + ": cannot be opened for writing");
        r.status = kProblems;
    }
    Json out = Json::object();
    out["copied"] = namesJson(t.copied);
    Json added = Json::array();
    // Each added employee is listed with the slot it went into, its name and its card folder.
    for (const AddedEmployee& e : t.added) {
        Json item = Json::object();
        item["slot"] = e.slot;
        item["employee"] = latin1ToUtf8(e.name);
        item["folder"] = latin1ToUtf8(e.folder);
        added.push_back(std::move(item));
    }
    out["added"] = std::move(added);
    out["skipped"] = issuesJson(t.skipped, r);
    out["notAdded"] = issuesJson(t.notAdded, r);
    r.out = out.dump(2) + "\n";
    return r;
}

}  // namespace

CardCommandResult transportCommand(const std::vector<std::string>& args, const ProgramFolder& folder,
                                   const Settings& settings, const Date& today) {
    // With no arguments there is no subcommand to pick, so this is a usage error.
    if (args.empty()) return usage("transport: a command is missing (out, list, in)");
    const std::string& sub = args[0];
    // Help is recognised here only as the first argument; after a subcommand it comes through
    // helpFlag.
    if (sub == "--help" || sub == "-h") {
        CardCommandResult r;
        r.out = kTransportHelp;
        return r;
    }
    OptionRules rules;
    rules.helpFlag = true;
    // Only "out" and "list" have options that take a value; "in" gets none, so any such option
    // after it fails in readOptions.
    if (sub == "out") {
        rules.single = {"drive", "from", "to", "employee", "past-employee", "project"};
    } else if (sub == "list") {
        rules.single = {"drive"};
    } else if (sub != "in") {
        return usage("transport: unknown command '" + sub + "'");
    }
    Args a;
    if (const auto problem = readOptions(args, 1, rules, a)) return usage(*problem);
    if (a.help) {
        CardCommandResult r;
        r.out = kTransportHelp;
        return r;
    }
    // "list" runs before the program-folder check because it only reads the drive.
    if (sub == "list") return transportListCommand(a);
    if (!folderExists(folder.root())) return usage("no program folder at " + folder.root());
    if (sub == "out") return transportOutCommand(a, folder, settings, today);
    return transportInCommand(a, folder, settings.dates);
}

}  // namespace qvl::cli
