/*
 * Writes the punches of selected time cards as a timeclock file. exportCommand checks the format
 * word and options. timeclock turns the options into CardListOptions, picks cards with
 * selectListedCards and has exportTimeclock build the text. Argument errors are thrown as Usage
 * below exportCommand and caught there, which prints the message with a help hint and returns
 * kUsage. Export notices and problems both go to stderr, but only problems make the status
 * kProblems.
 */
#include "cli/timeclock_cmd.h"

#include <cstring>
#include <map>
#include <optional>

#include "cli/card_status_cmd.h"
#include "cli/cli.h"
#include "cli/options.h"
#include "reports/timeclock_export.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

const char* const kExportHelp =
    "Usage: qvl export timeclock [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--employee SLOT]\n"
    "                            [--output FILE]\n"
    "\n"
    "The punches of the cards 'qvl card list' lists for the same options, as a\n"
    "timeclock file that ledger and hledger read:\n"
    "\n"
    "  i 2027/01/04 08:00:00 Adams, Ann Q:General Purpose\n"
    "  o 2027/01/04 12:00:00\n"
    "\n"
    "One i/o pair for each IN/OUT pair the card totals count as worked time\n"
    "(before paid breaks and the shift adjustment), each employee's pairs in\n"
    "time order. The account is the employee's name on the card and the\n"
    "project (\"No Project\" when the card has none), with ':' and ';' and\n"
    "repeated blanks taken out. A shift carried into the next card is paired\n"
    "across the two cards; leave and other compensation are not punches and\n"
    "are not written.\n"
    "\n"
    "  --from, --to    the days whose pairs are written (default: today); a\n"
    "                  shift over midnight belongs to the day it began\n"
    "  --employee SLOT one current employee (default: all of them)\n"
    "  --output FILE   write the file there (inside the folder when relative)\n"
    "                  instead of to standard output\n"
    "\n"
    "An IN with no OUT after it (a shift still open) is left out and named on\n"
    "stderr. A card that cannot be read, an OUT before its IN or a time that\n"
    "does not read is named on stderr too, and the exit status is 1. Like\n"
    "'qvl card list', it removes from the card folders it reads the lock files\n"
    "no station holds and card files too short to be cards.\n"
    "\n"
    "  ledger -f hours.timeclock balance     # hours by employee and project\n";

// Thrown for any argument error; what holds the message without the "qvl: export:" prefix.
struct Usage {
    std::string what;
};

std::optional<Date> isoDate(const std::map<std::string, std::string>& o, const char* name) {
    const auto it = o.find(name);
    if (it == o.end()) return std::nullopt;
    const auto d = parseDate(it->second, "yyyy-mm-dd");
    // A --from or --to that does not parse as yyyy-mm-dd throws; an absent one stays empty.
    if (!d) throw Usage{std::string("--") + name + " takes a date as YYYY-MM-DD"};
    return d;
}

int timeclock(const std::map<std::string, std::string>& o, std::ostream& out, std::ostream& err,
              const ProgramFolder& folder, const Settings& settings, const Date& today) {
    CardListOptions list;
    list.from = isoDate(o, "from");
    list.to = isoDate(o, "to");
    if (const auto it = o.find("employee"); it != o.end()) {
        const auto slot = parseInt(it->second);
        // Text that is not a whole number, or a slot outside 1 to kEmployeeSlots, throws.
        if (!slot || *slot < 1 || *slot > kEmployeeSlots)
            throw Usage{"--employee must be a whole number from 1 to " + std::to_string(kEmployeeSlots)};
        list.slot = static_cast<int>(*slot);
    }
    // The folder is checked after every option, so option errors are reported first.
    if (!folderExists(folder.root())) throw Usage{"no program folder at " + folder.root()};

    std::vector<ListedCard> cards;
    const CardCommandResult chosen = selectListedCards(folder, list, settings, today, cards);
    // A failed card selection prints its own problems and returns its own status before any export
    // is built.
    if (chosen.status != kDone) {
        for (const std::string& line : chosen.problems) err << "qvl: " << line << "\n";
        return chosen.status;
    }
    // A missing end of the range falls back to today, so --from alone covers that day through
    // today.
    const DateRange range{list.from.value_or(today), list.to.value_or(today)};
    const TimeclockExport x = exportTimeclock(folder.path(names::Cards), cards, range, settings);
    for (const std::string& line : x.notices) err << "qvl: " << line << "\n";
    for (const std::string& line : x.problems) err << "qvl: " << line << "\n";

    if (const auto it = o.find("output"); it != o.end()) {
        const std::string& given = it->second;
        // A path starting with '/' is used as given, and any other path is appended to the folder
        // root. The text is written even when the export found problems.
        const std::string path = resolveCase(!given.empty() && given[0] == '/' ? given : folder.root() + given);
        if (const int e = writeFileAtomic(path, x.text)) {
            err << "qvl: " << given << ": cannot write: " << std::strerror(e) << "\n";
            // A write failure is a usage error, not kProblems.
            return kUsage;
        }
    } else {
        out << x.text;
    }
    return x.problems.empty() ? kDone : kProblems;
}

}  // namespace

int exportCommand(const std::vector<std::string>& args, size_t at, std::ostream& out, std::ostream& err,
                  const ProgramFolder& folder, const Settings& settings, const Date& today) {
    try {
        // Help is honoured here right after export, and after the format through the helpFlag rule
        // below.
        if (at < args.size() && (args[at] == "--help" || args[at] == "-h")) {
            out << kExportHelp;
            return kDone;
        }
        if (at >= args.size()) throw Usage{"a format is missing (timeclock)"};
        if (args[at] != "timeclock") throw Usage{"unknown format '" + args[at] + "' (timeclock)"};
        OptionSet o;
        // All four options are single-valued, none repeats, and --help or -h after the format sets
        // o.help instead of being read as options.
        if (const auto problem = readOptions(args, at + 1, {{"from", "to", "employee", "output"}, {}, true}, o))
            throw Usage{*problem};
        if (o.help) {
            out << kExportHelp;
            return kDone;
        }
        if (!o.positional.empty()) throw Usage{"unexpected argument '" + o.positional.front() + "'"};
        return timeclock(o.values, out, err, folder, settings, today);
    } catch (const Usage& u) {
        err << "qvl: export: " << u.what << "\nTry 'qvl export --help'.\n";
        return kUsage;
    }
}

}  // namespace qvl::cli
