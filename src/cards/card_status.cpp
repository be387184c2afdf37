/*
 * Closes, re-opens, deletes and lists time card files. Every change to one card runs through
 * changeHeldCard while this station holds the card's lock. Closing and re-opening set the
 * CardClosed flag and rename the file to or from its Closed name. Deleting removes the file.
 * CloseCards and DeleteCards ask first, act on the selected card or on all listed cards, and
 * update the caller's list to match the folder. ScanForCards lists an employee's card files whose
 * name dates reach a start date.
 */
#include "cards/card_status.h"

#include <cerrno>
#include <cstdio>

#include "store/card.h"
#include "store/crash_point.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr const char* kClosedWord = "Closed";
// Closing writes -1 here as a 16-bit value, and re-opening writes 0.
constexpr size_t kClosedAt = 2962;        // `CardClosed` of record 1

// The name part of a path, and the folder part.
std::string baseName(const std::string& path) {
    // Only '/' separates folders here. A path without one is its own base name and lies in '.'.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// A file name without its ".Crd" (any letter case).
std::string withoutCrd(const std::string& name) {
    // The last four characters are compared without regard to case, so "A.CRD" gives "A". A name
    // shorter than four characters comes back unchanged.
    if (name.size() >= 4 && iequals(std::string_view(name).substr(name.size() - 4), ".crd"))
        return name.substr(0, name.size() - 4);
    return name;
}


// The whole card file as it is on disk, with the number of records that
// `ProjectCount` names; nothing when it is not a card.
std::optional<std::string> readCardBytes(const std::string& path, StatusError& error) {
    // A failed read is Missing only when no file exists. Any other failure, and a file shorter
    // than one card record, is Unreadable.
    auto bytes = readWholeFile(path, kMaxCardBytes);
    if (!bytes) {
        error = fileExists(path) ? StatusError::Unreadable : StatusError::Missing;
        return std::nullopt;
    }
    if (bytes->size() < kCardRecordLength) {
        error = StatusError::Unreadable;
        return std::nullopt;
    }
    return bytes;
}

// Runs `change` on the card at `given` (in its stored letter case) while
// this station holds the card's lock; a missing card, or one a station has
// open, is reported instead and left as it is.
template <class Change>
StatusResult changeHeldCard(const std::string& given, Change change) {
    StatusResult res;
    // The stored letter case is resolved first, so the existence check, the lock and the reported
    // path all name the same file.
    res.path = resolveCase(given);
    if (!fileExists(res.path)) {
        res.error = StatusError::Missing;
        return res;
    }
    // held stays in scope until this function returns, so change always runs inside it.
    const CardChangeLock held(res.path);
    if (!held.held()) {
        // NoLocks is kept apart from InUse because the menu operations stop the whole run on
        // NoLocks but only skip one card on InUse.
        res.error = held.why() == CardLockError::NoLocks ? StatusError::NoLocks : StatusError::InUse;
        return res;
    }
    // change receives this copy because it may overwrite res.path with the renamed file.
    const std::string path = res.path;
    change(path, res);
    return res;
}

// Sets `CardClosed` of the card at `path` and gives the file `newName`; the
// rest of the file keeps every byte. The flag is written in place first
// (staged and renamed over the same name), then the file is renamed without
// replacing anything, so that at every moment the folder holds the card
// once. An interruption between the two leaves one file whose flag and name
// disagree: the next close or re-open finds the flag already set and only
// renames, as `qvl check --repair` does.
StatusResult setClosed(const std::string& given, int16_t closed, const std::string& newName) {
    return changeHeldCard(given, [&](const std::string& path, StatusResult& res) {
        auto bytes = readCardBytes(path, res.error);
        if (!bytes) return;
        // When the new name equals the current one, as for re-closing a card already named Closed,
        // only the flag can change.
        const bool renaming = newName != baseName(path);
        const std::string target = folderOf(path) + "/" + newName;
        // This check comes before anything is written, so a taken target, or a nonzero
        // refusedFileError, leaves the card as it was.
        if (renaming && (fileExists(target) || refusedFileError(target) != 0)) {
            res.error = StatusError::NameTaken;  // nothing changed
            return;
        }
        // An equal flag is not rewritten. In that case changed becomes true only if the rename
        // happens.
        if (getI16(*bytes, kClosedAt) != closed) {
            putI16(*bytes, kClosedAt, closed);
            ResetFileAttributes(path);
            if (writeFileAtomic(path, *bytes) != 0) {
                res.error = StatusError::WriteFailed;
                return;
            }
            res.changed = true;
            // Marks the moment between the flag write and the rename.
            crash_point::reach("card-status.flag-written");
        }
        if (!renaming) return;
        // EEXIST means another file took the name after the earlier check. The flag already
        // written stays as it is.
        const int err = renameNoReplace(path, target);
        if (err == EEXIST) res.error = StatusError::NameTaken;
        else if (err != 0) res.error = StatusError::RenameFailed;
        if (err != 0) return;
        // CloseCards takes the new file name from res.path to update its list entry.
        res.path = target;
        res.changed = true;
    });
}

struct NameDates {
    Date start;
    Date end;
};

// The dates of a card file name: characters 1-11 and the 11 after " - ".
std::optional<NameDates> datesOfName(const std::string& name, const DateFormats& f) {
    // Names follow a fixed shape: the start date in characters 0..10, three separator characters,
    // then the end date in 14..24. A usable name is therefore at least 25 characters long.
    if (name.size() < 25) return std::nullopt;
    const auto start = readCardDate(trim(name.substr(0, 11)), f);
    const auto end = readCardDate(trim(name.substr(14, 11)), f);
    if (!start || !end) return std::nullopt;
    return NameDates{*start, *end};
}

std::string lowerEnding(bool all) { return all ? "all listed time cards?" : "selected time card?"; }

}  // namespace

namespace card_status_text {
std::string cannotClose(const std::string& line) {
    return "Cannot close the time card belonging to >> " + line +
           " <<     \n\nThe employee may currently be accessing this time card.";
}
std::string cannotDelete(const std::string& line) {
    return "Cannot delete the time card belonging to >> " + line +
           " <<     \n\nThe employee may currently be accessing this time card.";
}
std::string reopenConflict(const std::string& otherName) {
    return "Another card for this employee is currently OPEN that contains      \n"
           "1 or more of the same dates as the card you want to re-open.\n\n"
           "You must first CLOSE  card  ->>   " +
           otherName + "   <<-\nbefore re-opening the selected card.";
}
std::string scanWithoutEmployee(const std::string& startDate) {
    return "Highlight a name in the EMPLOYEE LIST to scan for time cards available " + startDate + " or later.";
}
}  // namespace card_status_text

// ---- Names -----------------------------------------------------------------

std::string closedCardName(const std::string& openName, const DateTime& now, char dateOrder) {
    // The year has two digits. dateOrder '2' puts the day first and '3' puts the year first; any
    // other value keeps month, day, year. With dd 7 and mm 3, order '2' starts the stamp "0703".
    const int yy = now.date.year % 100, mm = now.date.month, dd = now.date.day;
    int a = mm, b = dd, c = yy;
    if (dateOrder == '2') a = dd, b = mm, c = yy;
    if (dateOrder == '3') a = yy, b = mm, c = dd;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02d %02d%02d%02d", a, b, c, now.hour(), now.minute(),
                  now.second());
    // The time stamp makes closes of the same card at different seconds produce different names.
    // reopenedCardName cuts everything from Closed on.
    return withoutCrd(openName) + "          " + kClosedWord + "        " + stamp + ".Crd";
}

std::string reopenedCardName(const std::string& closedName) {
    const size_t at = closedName.find(kClosedWord);
    if (at == std::string::npos) return closedName;
    // Trailing spaces before Closed are trimmed too, so a name built by closedCardName returns to
    // its open form, "X.Crd".
    return trimRight(closedName.substr(0, at)) + ".Crd";
}

bool isClosedName(const std::string& fileName) { return fileName.find(kClosedWord) != std::string::npos; }

// ---- One card ----------------------------------------------------------------

StatusResult closeCard(const std::string& path, const DateTime& now, char dateOrder) {
    // The Closed test and the new name both start from the name as stored on disk.
    const std::string name = baseName(resolveCase(path));
    // A closed name stays as it is (its date is when it was closed).
    return setClosed(path, -1, isClosedName(name) ? name : closedCardName(name, now, dateOrder));
}

StatusResult reopenCard(const std::string& path) {
    // A name without Closed is kept as it is, and only the flag is cleared.
    return setClosed(path, 0, reopenedCardName(baseName(resolveCase(path))));
}

std::optional<std::string> reopenConflict(const std::string& given, const DateFormats& f) {
    const std::string path = resolveCase(given);
    const std::string own = baseName(path);
    // Dates are taken from the name the card will have again.
    const auto mine = datesOfName(reopenedCardName(own), f);
    if (!mine) return std::nullopt;
    // Only other open cards count. The card itself and any closed name are skipped, and a name
    // without readable dates cannot conflict.
    for (const std::string& name : listMatching(folderOf(path), "*.Crd")) {
        if (name == own || isClosedName(name)) continue;
        const auto other = datesOfName(name, f);
        if (!other) continue;
        // Two ranges overlap when each starts no later than the other ends. Mine 1..14 and other
        // 10..20 overlap, because 10 <= 14 and 1 <= 20. An other card whose dates run backwards is
        // ignored.
        if (other->start <= mine->end && mine->start <= other->end && other->start <= other->end) return name;
    }
    return std::nullopt;
}

StatusResult deleteCard(const std::string& given) {
    return changeHeldCard(given, [](const std::string& path, StatusResult& res) {
        // Deleting also needs the lock, so a card a station has open is reported as InUse and not
        // removed.
        if (removeFile(path) != 0)
            res.error = StatusError::WriteFailed;
        else
            res.changed = true;
    });
}

// ---- The menu operations -------------------------------------------------------

bool CloseCards(const ProgramFolder& folder, CloseMode mode, std::vector<StatusCard>& cards, int selected,
                const DateTime& now, const DateFormats& f, Prompter& prompter) {
    const bool reopen = mode == CloseMode::ReopenSelected;
    const bool all = mode == CloseMode::CloseAll;
    const std::string verb = reopen ? "Re-Open " : "Close ";
    if (!prompter.ask({"Are you sure you want to " + lower(verb) + lowerEnding(all), verb + "Time Cards",
                       Icon::Question}))
        return false;
    // first..last is half-open: either every card, or the selected card alone. A selection outside
    // the list returns false after the question has been answered.
    size_t first = 0, last = cards.size();
    if (!all) {
        if (selected < 0 || static_cast<size_t>(selected) >= cards.size()) return false;
        first = static_cast<size_t>(selected);
        last = first + 1;
    }
    const auto cardPath = [&](const StatusCard& c) {
        return folder.path(std::string(names::Cards) + "/" + c.relativePath);
    };
    if (reopen) {
        // Re-opening is never done for all cards, so the range holds only the selected card and
        // one check covers it.
        if (const auto other = reopenConflict(cardPath(cards[first]), f)) {
            prompter.notify({card_status_text::reopenConflict(*other), card_status_text::ConflictTitle,
                             Icon::Critical});
            return false;
        }
    }
    for (size_t i = first; i < last; ++i) {
        StatusCard& c = cards[i];
        const StatusResult r = reopen ? reopenCard(cardPath(c)) : closeCard(cardPath(c), now, f.code);
        if (r.error == StatusError::NoLocks) {
            prompter.notify({lock_text::NoLocks, lock_text::NoLocksTitle, Icon::Critical});
            return true;  // no other card can be locked either
        }
        // Any other failure is shown for that card, and the loop goes on to the next one.
        if (r.error != StatusError::None) {
            prompter.notify({card_status_text::cannotClose(c.line), card_status_text::CannotCloseTitle,
                             Icon::Critical});
            continue;
        }
        // A card already in the requested state keeps its list entry unchanged.
        if (!r.changed) continue;
        // The subfolder part of relativePath is kept, and only the file name is replaced with the
        // name now on disk.
        const size_t slash = c.relativePath.find_last_of('/');
        c.relativePath = (slash == std::string::npos ? std::string() : c.relativePath.substr(0, slash + 1)) +
                         baseName(r.path);
        if (!reopen) {
            // The list line gains only the word Closed, not the time stamp the file name carries.
            c.line += "          Closed";
        } else if (const size_t at = c.line.find(kClosedWord); at != std::string::npos) {
            c.line = trimRight(c.line.substr(0, at));
        }
    }
    return true;
}

bool DeleteCards(const ProgramFolder& folder, bool all, std::vector<StatusCard>& cards, int selected,
                 Prompter& prompter) {
    using namespace card_status_text;
    // Two confirmations are required, and declining either returns false before any file is
    // touched.
    if (!prompter.ask({"Are you sure you want to DELETE " + lowerEnding(all), DeleteTitle, Icon::Question}))
        return false;
    if (!prompter.ask({"Deleted cards CANNOT be recovered!! \n\nAre you sure you want to delete " + lowerEnding(all),
                       DeleteTitle, Icon::Question}))
        return false;
    size_t first = 0, last = cards.size();
    if (!all) {
        // A selection outside the list leaves cards as it was.
        if (selected < 0 || static_cast<size_t>(selected) >= cards.size()) return true;
        first = static_cast<size_t>(selected);
        last = first + 1;
    }
    // kept rebuilds the list in order: the cards before the range, the cards in the range that
    // were not deleted, then the cards after the range.
    std::vector<StatusCard> kept(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(first));
    for (size_t i = first; i < last; ++i) {
        const StatusCard& c = cards[i];
        const StatusResult r = deleteCard(folder.path(std::string(names::Cards) + "/" + c.relativePath));
        if (r.error == StatusError::None) continue;
        kept.push_back(c);
        if (r.error == StatusError::NoLocks) {
            // No other card can be locked either: every one stays.
            prompter.notify({lock_text::NoLocks, lock_text::NoLocksTitle, Icon::Critical});
            kept.insert(kept.end(), cards.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        cards.begin() + static_cast<std::ptrdiff_t>(last));
            break;
        }
        prompter.notify({cannotDelete(c.line), CannotDeleteTitle, Icon::Critical});
    }
    // The cards after the range are appended in every case, including after a NoLocks break.
    kept.insert(kept.end(), cards.begin() + static_cast<std::ptrdiff_t>(last), cards.end());
    cards = std::move(kept);
    return true;
}

// ---- ScanForCards -------------------------------------------------------------

CardScan ScanForCards(const ProgramFolder& folder, const EmployeeRecord& employee, const std::string& employeeLine,
                      const Date& from, const DateFormats& f) {
    CardScan scan;
    // The heading shows the start date in the card date format.
    const std::string reference = formatDate(from, f.card);
    scan.heading = employeeLine + "\n" + "Cards available " + reference + " or later";
    // A hidden employee gets the heading with no lines at all, not even the NoneAvailable text.
    if (employee.hidden()) return scan;
    for (const std::string& name : listMatching(folder.path(cardFolderName(employee)), "*.Crd")) {
        if (name.size() < 11) continue;
        // The dash must lie at position 10 to 13, so that the start date fits in the first 11
        // characters. A name without such a dash is skipped.
        const size_t dash = name.find('-', 10);
        if (dash == std::string::npos || dash > 13) continue;
        const auto start = readCardDate(trim(name.substr(0, 11)), f);
        const auto end = readCardDate(trim(trimLeft(name.substr(dash + 1)).substr(0, 11)), f);
        // A card is listed when either readable date is on or after from. A card that starts
        // earlier but ends on or after from is therefore listed, and an unreadable date does not
        // count.
        if ((start && *start >= from) || (end && *end >= from)) scan.lines.push_back(name + "  ");
    }
    // The blank lines push the NoneAvailable text further down the list.
    if (scan.lines.empty()) scan.lines = {"", "", "", "", card_status_text::NoneAvailable};
    return scan;
}

}  // namespace qvl
