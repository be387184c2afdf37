/*
 * Runs the archive command line: it parses the words after "archive", checks them, hands the
 * chosen dates to the archive or restore operations and prints their outcome as JSON. Each
 * argument or input problem is thrown as a Usage inside the helpers and caught once in
 * archiveCommand, which prints it with a pointer to the help text and returns kUsage. report turns
 * a MoveOutcome into the JSON on `out`, one line per skipped card on `err`, and the exit status.
 */
#include "cli/archive_cmd.h"

#include <cstring>
#include <map>
#include <optional>

#include "cards/card_archive.h"
#include "cli/cli.h"
#include "cli/json_fields.h"
#include "store/file_lock.h"
#include "store/files.h"

namespace qvl::cli {

namespace {

const char* const kArchiveHelp =
    "Usage: qvl archive --before YYYY-MM-DD\n"
    "       qvl archive restore --from YYYY-MM-DD --to YYYY-MM-DD\n"
    "\n"
    "Moves old time cards out of QVLCards into \"Card Archive\" (same card folder\n"
    "and file name), and back.\n"
    "\n"
    "  --before D   archive every card whose start date is before D; D must be\n"
    "               at least 60 days before today. A card open at a station is\n"
    "               left where it is. Each copy is read back and compared\n"
    "               before the original is deleted.\n"
    "  restore      move back the archived cards whose start date lies from\n"
    "               --from to --to (both included); a card whose name is\n"
    "               already in QVLCards stays in the archive.\n"
    "\n"
    "Prints {\"moved\": [...], \"skipped\": [{\"card\", \"reason\"}]} with cards as\n"
    "\"card folder/file name\". Exit status: 0 all moved, 1 cards left where\n"
    "they were, 2 usage or input error.\n";

// Carries a usage error's message from wherever it is found to the single catch in archiveCommand.
struct Usage {
    std::string what;
};

// "--name value" or "--name=value" options after `at`; the first plain
// word is returned in `word`.
std::map<std::string, std::string> options(const std::vector<std::string>& args, size_t at, std::string& word,
                                           bool& help) {
    std::map<std::string, std::string> found;
    for (size_t i = at; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            help = true;
            continue;
        }
        // rfind with position 0 is a prefix test: any word not starting with "--" is the plain
        // word.
        if (a.rfind("--", 0) != 0) {
            // Only one plain word is accepted; a second one is an error even when it would also be
            // valid.
            if (!word.empty()) throw Usage{"unexpected argument '" + a + "'"};
            word = a;
            continue;
        }
        std::string name = a.substr(2), value;
        // "--before=YYYY-MM-DD" splits at the first '=', giving name "before"; the value may be
        // empty when nothing follows '='.
        if (const size_t eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else {
            // The next argument is taken as the value whatever it looks like, so "--from --to"
            // gives --from the value "--to", which then fails as a date.
            if (i + 1 >= args.size()) throw Usage{"--" + name + " needs a value"};
            value = args[++i];
        }
        // Checked after the value is taken, so a misspelled option never leaves its value behind
        // to be read as the plain word.
        if (name != "before" && name != "from" && name != "to") throw Usage{"unknown option --" + name};
        if (found.count(name)) throw Usage{"--" + name + " is given twice"};
        found[name] = value;
    }
    return found;
}

Date isoDate(const std::map<std::string, std::string>& o, const char* name) {
    const auto it = o.find(name);
    if (it == o.end()) throw Usage{std::string("--") + name + " YYYY-MM-DD is missing"};
    // A value that does not parse with the yyyy-mm-dd pattern is a usage error, not a skipped
    // card.
    const auto d = parseDate(it->second, "yyyy-mm-dd");
    if (!d) throw Usage{std::string("--") + name + ": not a date (YYYY-MM-DD): " + it->second};
    return *d;
}

std::string cardText(const ArchiveCard& c) { return c.folder + "/" + c.file; }

// NameTaken means different things for the two directions, hence the flag.
const char* reason(const SkippedCard& s, bool retrieving) {
    switch (s.why) {
        case SkippedCard::Why::InUse: return "open at a station";
        case SkippedCard::Why::NameTaken:
            return retrieving ? "a card of this name is in QVLCards" : "a different card of this name is archived";
        case SkippedCard::Why::NoLocks: return lock_text::NoLocksLine;
        case SkippedCard::Why::Failed: break;
    }
    return "could not be moved";
}

int report(const MoveOutcome& r, bool retrieving, std::ostream& out, std::ostream& err) {
    Json j = Json::object();
    j["moved"] = Json::array();
    for (const ArchiveCard& c : r.moved) j["moved"].push_back(latin1ToUtf8(cardText(c)));
    j["skipped"] = Json::array();
    for (const SkippedCard& s : r.skipped) {
        std::string why = reason(s, retrieving);
        // Only a failed move carries a system error code, which is appended as its text.
        if (s.why == SkippedCard::Why::Failed) why += std::string(": ") + std::strerror(s.error);
        j["skipped"].push_back({{"card", latin1ToUtf8(cardText(s.card))}, {"reason", why}});
        err << "qvl: " << cardText(s.card) << ": " << why << "\n";
    }
    out << j.dump(2) << "\n";
    // Any skipped card, whatever its reason, gives kProblems even when other cards were moved.
    return r.skipped.empty() ? kDone : kProblems;
}

}  // namespace

int archiveCommand(const std::vector<std::string>& args, size_t at, std::ostream& out, std::ostream& err,
                   const ProgramFolder& folder, const Date& today, const DateFormats& f) {
    try {
        std::string word;
        bool help = false;
        const auto o = options(args, at, word, help);
        // Help is looked at only after all arguments are parsed, so a malformed argument next to
        // --help still ends as a usage error.
        if (help) {
            out << kArchiveHelp;
            return kDone;
        }
        if (!folderExists(folder.root())) throw Usage{"no program folder at " + folder.root()};
        if (word == "restore") {
            if (o.count("before")) throw Usage{"--before goes with archiving, not restore"};
            const Date from = isoDate(o, "from"), to = isoDate(o, "to");
            // Equal dates are allowed and restore the cards of that single day.
            if (to < from) throw Usage{"--to is before --from"};
            return report(retrieveCards(folder, findCardsToRetrieve(folder, from, to, f)), true, out, err);
        }
        if (!word.empty()) throw Usage{"unknown command '" + word + "'"};
        if (o.count("from") || o.count("to")) throw Usage{"--from and --to go with restore"};
        const Date before = isoDate(o, "before");
        // Refused as a usage error before any card is searched for; the message names the latest
        // date that is accepted.
        if (before > latestArchiveDate(today))
            throw Usage{"cards less than 60 days old cannot be archived: --before must be " +
                        formatDate(latestArchiveDate(today), "yyyy-mm-dd") + " or earlier"};
        return report(archiveCards(folder, findCardsToArchive(folder, before, f)), false, out, err);
    } catch (const Usage& u) {
        err << "qvl: archive: " << u.what << "\nTry 'qvl archive --help'.\n";
        return kUsage;
    }
}

}  // namespace qvl::cli
