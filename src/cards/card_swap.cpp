#include "cards/card_swap.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "store/crash_point.h"
#include "store/files.h"
#include "store/folder_entries.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr const char* kJournalPrefix = ".cardswap.";
constexpr const char* kIncoming = ".incoming";
constexpr const char* kOutgoing = ".outgoing";

std::string incomingName(const std::string& name) { return "." + name + kIncoming; }
std::string outgoingName(const std::string& name) { return "." + name + kOutgoing; }

// Every name in the folder, hidden ones too.
std::vector<std::string> allNames(const std::string& folder) { return listMatching(folder, "*"); }

struct Journal {
    std::vector<std::string> outgoing, incoming;
};

std::string journalText(const CardSwap& swap) {
    std::string text;
    for (const std::string& name : swap.outgoing) text += "out\t" + name + "\n";
    for (const auto& [name, card] : swap.incoming) text += "in\t" + name + "\n";
    return text;
}

// A journal's lines; names that are not one plain component are refused
// (the folder is shared: anyone may have written the file).
std::optional<Journal> readJournal(const std::string& path) {
    const auto text = readWholeFile(path, size_t{1} << 20);
    if (!text) return std::nullopt;
    Journal j;
    size_t at = 0;
    for (size_t end; (end = text->find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = text->substr(at, end - at);
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) return std::nullopt;
        const std::string kind = line.substr(0, tab), name = line.substr(tab + 1);
        if (name.empty() || safeComponent(name) != name || name[0] == '.') return std::nullopt;
        if (kind == "out") j.outgoing.push_back(name);
        else if (kind == "in") j.incoming.push_back(name);
        else return std::nullopt;
    }
    return j;
}

// The steps after the journal, each one done only when still due, so that
// running them again after an interruption finishes the swap.
int carryOut(const std::string& folder, const Journal& j) {
    for (const std::string& name : j.outgoing) {
        const std::string from = folder + "/" + name;
        if (!fileExists(from)) continue;  // gone already
        if (const int err = renameNoReplace(from, folder + "/" + outgoingName(name))) return err;
    }
    crash_point::reach("card-swap.outgoing-hidden");
    for (const std::string& name : j.incoming) {
        const std::string staged = folder + "/" + incomingName(name);
        if (!fileExists(staged)) continue;  // in place already
        if (const int err = renameNoReplace(staged, folder + "/" + name)) return err;
    }
    crash_point::reach("card-swap.incoming-placed");
    for (const std::string& name : j.outgoing) {
        const std::string hidden = folder + "/" + outgoingName(name);
        if (fileExists(hidden))
            if (const int err = removeFile(hidden)) return err;
    }
    return 0;
}

}  // namespace

int swapCards(const std::string& folder, CardSwap& swap) {
    // A coming card takes a free name or the name of a card that goes.
    for (const auto& coming : swap.incoming) {
        const std::string& name = coming.first;
        const bool going = std::any_of(swap.outgoing.begin(), swap.outgoing.end(),
                                       [&](const std::string& out) { return iequals(out, name); });
        if (!going && entryKindOf(resolveCase(folder + "/" + name)) != EntryKind::Missing) return EEXIST;
    }
    std::vector<std::string> staged;
    const auto unstage = [&] {
        for (const std::string& path : staged) (void)removeFile(path);  // our own new files
    };
    for (auto& [name, card] : swap.incoming) {
        const std::string path = folder + "/" + incomingName(name);
        if (const int err = writeCard(path, card)) {
            unstage();
            return err;
        }
        staged.push_back(path);
    }
    crash_point::reach("card-swap.staged");
    // Named so that no listing of cards ("*.Crd") takes it for one.
    const std::string journal = folder + "/" + kJournalPrefix +
                                (swap.incoming.empty() ? std::string("none") : swap.incoming.front().first) + ".journal";
    if (const int err = writeFileAtomic(journal, journalText(swap))) {
        unstage();
        return err;
    }
    crash_point::reach("card-swap.journal-written");
    Journal j;
    j.outgoing = swap.outgoing;
    for (const auto& [name, card] : swap.incoming) j.incoming.push_back(name);
    // From here on the swap is finished, now or by the repair.
    if (const int err = carryOut(folder, j)) return err;
    (void)removeFile(journal);  // one left behind is finished again by the repair: nothing is due
    return 0;
}

std::vector<std::string> unfinishedCardSwaps(const std::string& folder) {
    std::vector<std::string> out;
    for (const std::string& name : allNames(folder)) {
        if (name.rfind(kJournalPrefix, 0) == 0)
            out.push_back(name + ": a card creation that moved days between cards was interrupted; qvl check --repair "
                                 "finishes it");
        else if (name[0] == '.' && (name.ends_with(kIncoming) || name.ends_with(kOutgoing)))
            out.push_back(name + ": a card of an interrupted card creation; qvl check --repair puts it right");
    }
    return out;
}

std::vector<std::string> finishCardSwaps(const std::string& folder, std::vector<std::string>& failed) {
    std::vector<std::string> done;
    bool journals = false;
    for (const std::string& name : allNames(folder)) {
        if (name.rfind(kJournalPrefix, 0) != 0) continue;
        journals = true;
        const auto j = readJournal(folder + "/" + name);
        if (!j) {
            failed.push_back(name + ": not a journal of this program; left for a person");
            continue;
        }
        if (const int err = carryOut(folder, *j)) {
            failed.push_back(name + ": the interrupted card creation could not be finished: " + std::strerror(err));
            continue;
        }
        (void)removeFile(folder + "/" + name);
        done.push_back(name + ": finished the interrupted card creation");
    }
    if (journals) return done;
    // Without a journal nothing visible changed: staged new cards go.
    for (const std::string& name : allNames(folder)) {
        if (name[0] != '.' || !name.ends_with(kIncoming)) continue;
        if (removeFile(folder + "/" + name) == 0)
            done.push_back(name + ": removed a card staged by a card creation that did not begin its change");
    }
    return done;
}

}  // namespace qvl
