/*
 * Finds card files to archive or bring back by the dates in their file names, and moves them
 * between the program's card folder and the archive folder. listCardFiles walks the card folders
 * under one root. The find functions filter that list by cardStartDate, and archiveDateRange spans
 * what cardNameRange reads. archiveCards and retrieveCards both run moveCards, which takes each
 * card's lock when archiving, copies it with checkedMove and sorts it into moved or skipped. The
 * archive_text builders turn counts and outcomes into the panels' messages.
 */
#include "cards/card_archive.h"

#include <cerrno>

#include "store/card.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace archive_text {
const char* const ArchiveExplanation1 =
    "Archiving time cards can speed up program performance. Time cards are stored in a single folder and over "
    "time this folder can contain 1000's even 10,000's of cards. The more cards in this folder the longer the "
    "program takes to locate specific cards.";
const char* const ArchiveExplanation2 =
    "To increase program performance you can delete time cards that are no longer needed or ARCHIVE un-needed "
    "cards. Archiving moves cards from the program's time card folder to the Card Archive folder. ";
const char* const ArchiveExplanation3 =
    "Cards stored in the Card Archive folder can be moved back to the program's time card folder when they are "
    "needed for review.";
const char* const NoCards = "No cards to archive were found based on the archive date you set.        ";
const char* const Sure =
    "Once cards are archived the program can no longer access them.        \n\n"
    "To access them in the future you must transfer them from the archive file to the program.     \n\n"
    "Are you sure you want to move these cards to the archive folder ?        ";
const char* const RetrieveExplanation =
    "If you have previously archived time cards and you need to review those cards click on the Review Archive "
    "button below. The date range of the cards in the Card Archive folder will be shown. Click on the Calendar "
    "buttons below to select the range of dates you want to transfer from the archives back to the program's "
    "time card folder.";
const char* const NothingInRange = "No archived cards start within the dates you selected.        ";

// For n = 12 the question begins "12 cards to archive were found" and the title is " 12 Cards to
// Archive".
Notice foundQuestion(size_t n) {
    const std::string count = std::to_string(n);
    return {count + " cards to archive were found based on the archive date you set.        \n\n"
                    "Do you want to move these cards to the Card Archive folder ?       ",
            " " + count + " Cards to Archive", Icon::Information};
}

// Gives one line per skipped card, "folder/file : reason". An empty list gives an empty string
// with no heading, so the caller can tell that nothing was left behind.
std::string skippedReport(const std::vector<SkippedCard>& skipped, bool retrieving) {
    std::string text;
    for (const SkippedCard& s : skipped) {
        text += s.card.folder + "/" + s.card.file + " : ";
        switch (s.why) {
            case SkippedCard::Why::InUse:
                text += "open at a station";
                break;
            case SkippedCard::Why::NameTaken:
                text += retrieving ? "a card of this name is in QVLCards" : "a different card of this name is archived";
                break;
            case SkippedCard::Why::Failed:
                text += std::string("could not be moved (error ") + std::to_string(s.error) + ")";
                break;
            case SkippedCard::Why::NoLocks:
                text += lock_text::NoLocksLine;
                break;
        }
        text += "\n";
    }
    if (text.empty()) return text;
    return "These cards were left where they were:\n\n" + text;
}

std::string transferred(size_t n) {
    return std::to_string(n) + " cards were moved back to the program's time card folder.        ";
}
}  // namespace archive_text

// Cards are archived only when they start before the archive date, so with this date every
// archived card started more than kArchiveAgeDays ago.
Date latestArchiveDate(const Date& today) { return today.addDays(-kArchiveAgeDays); }

// A name without "-" gives nothing, so such a file is never found for archiving or retrieval.
std::optional<Date> cardStartDate(const std::string& fileName, const DateFormats& f) {
    const size_t dash = fileName.find('-');
    if (dash == std::string::npos) return std::nullopt;
    return readCardDate(trim(fileName.substr(0, dash)), f);
}

// A name holding "Closed" is cut back to the trimmed text before "Closed" joined to everything
// from ".Crd" on, so "A - B Closed C.Crd" becomes "A - B.Crd". Without a ".Crd" after "Closed" the
// name is read unchanged.
std::optional<std::pair<Date, Date>> cardNameRange(const std::string& fileName, const DateFormats& f) {
    std::string name = fileName;
    // A closed card is read as its creation name.
    const size_t closed = ifind(name, "Closed");
    if (closed != std::string::npos) {
        const size_t ext = ifind(name, ".Crd", closed);
        if (ext != std::string::npos) name = trim(name.substr(0, closed)) + name.substr(ext);
    }
    const size_t dash = name.find('-');
    const size_t ext = ifind(name, ".crd");
    // Both "-" and ".crd" must be found, with the extension after the dash; the end date is the
    // trimmed text between them.
    if (dash == std::string::npos || ext == std::string::npos || ext < dash) return std::nullopt;
    const auto start = readCardDate(trim(name.substr(0, dash)), f);
    const auto end = readCardDate(trim(name.substr(dash + 1, ext - dash - 1)), f);
    if (!start || !end) return std::nullopt;
    return std::pair{*start, *end};
}

std::vector<ArchiveCard> listCardFiles(const std::string& root) {
    std::vector<ArchiveCard> cards;
    for (const std::string& folder : listMatching(root, "*", true)) {
        if (folder == "." || folder == "..") continue;
        for (const std::string& file : listMatching(root + "/" + folder, "*.crd")) cards.push_back({folder, file});
    }
    return cards;
}

std::vector<ArchiveCard> findCardsToArchive(const ProgramFolder& folder, const Date& archiveDate,
                                            const DateFormats& f) {
    std::vector<ArchiveCard> found;
    // Only strictly earlier starts are taken. A card starting on the archive date stays, and a
    // name whose start does not read is never picked.
    for (ArchiveCard& c : listCardFiles(folder.path(names::Cards))) {
        const auto start = cardStartDate(c.file, f);
        if (start && *start < archiveDate) found.push_back(std::move(c));
    }
    return found;
}

// The two bounds may come from different cards. Names that do not read are ignored, so nothing is
// returned when none of them reads.
std::optional<std::pair<Date, Date>> archiveDateRange(const ProgramFolder& folder, const DateFormats& f) {
    std::optional<std::pair<Date, Date>> range;
    for (const ArchiveCard& c : listCardFiles(folder.path(names::CardArchive))) {
        const auto dates = cardNameRange(c.file, f);
        if (!dates) continue;
        if (!range) {
            range = dates;
            continue;
        }
        if (dates->first < range->first) range->first = dates->first;
        if (dates->second > range->second) range->second = dates->second;
    }
    return range;
}

std::vector<ArchiveCard> findCardsToRetrieve(const ProgramFolder& folder, const Date& from, const Date& to,
                                             const DateFormats& f) {
    std::vector<ArchiveCard> found;
    for (ArchiveCard& c : listCardFiles(folder.path(names::CardArchive))) {
        const auto start = cardStartDate(c.file, f);
        // Both ends are included; when from is after to, no card matches.
        if (start && !(*start < from) && !(to < *start)) found.push_back(std::move(c));
    }
    return found;
}

// ---- Moving one card ------------------------------------------------------

namespace {

// Copies `from` to the new file `to`, reads the copy back and compares it
// with what was read, and only then deletes `from`. A copy that does not
// match is removed again and `from` stays. With `finishSame`, a `to` that
// already holds the same bytes counts as the copy.
int checkedMove(const std::string& from, const std::string& to, bool finishSame, bool& nameTaken) {
    // Returns 0 on success and an errno value otherwise; nameTaken is cleared first, so it is
    // false on every early failure.
    nameTaken = false;
    const auto bytes = readWholeFile(from);
    // A failed read that left errno at 0 still reports ENOENT, so a failure is never returned as
    // 0, which moveCards counts as moved.
    if (!bytes) return errno ? errno : ENOENT;
    const std::string dst = resolveCase(to);
    // finishSame is true only when archiving. On retrieval an existing destination goes to
    // createFileNoReplace, whose EEXIST marks the name as taken.
    if (finishSame && fileExists(dst)) {
        // A copy left by an earlier move that stopped before the delete is
        // the same card: finish that move. Anything else is another card.
        const auto there = readWholeFile(dst);
        if (!there || *there != *bytes) {
            nameTaken = true;
            return EEXIST;
        }
    } else {
        if (const int err = createFileNoReplace(dst, *bytes, from)) {
            nameTaken = err == EEXIST;
            return err;
        }
        const auto size = fileSize(dst);
        const auto copy = readWholeFile(dst);
        // The size on disk and the bytes read back must both match the original; any mismatch or
        // failed read removes the copy and returns EIO.
        if (!size || static_cast<size_t>(*size) != bytes->size() || !copy || *copy != *bytes) {
            // The bad copy goes; the original is still whole.
            (void)removeFile(dst);
            return EIO;
        }
    }
    // The original is deleted last. If that delete fails the verified copy stays, and a later
    // archive of the same card takes the finishSame branch and only repeats the delete.
    return removeFile(from);
}

MoveOutcome moveCards(const std::string& fromRoot, const std::string& toRoot, const std::vector<ArchiveCard>& cards,
                      bool archiving) {
    MoveOutcome out;
    for (const ArchiveCard& c : cards) {
        const std::string from = resolveCase(fromRoot + "/" + c.folder + "/" + c.file);
        const std::string lockPath = cardLockPath(from);
        // Read before acquire, so afterwards it tells whether the lock file already existed or was
        // made by this move.
        const bool hadLockFile = fileExists(lockPath);
        std::optional<CardLock> lock;
        if (archiving) {
            CardLockError why = CardLockError::None;
            lock = CardLock::acquire(from, &why);
            // An unlockable card is skipped with error 0: NoLocks when the lock error says so,
            // InUse for any other error.
            if (!lock) {
                out.skipped.push_back(
                    {c, why == CardLockError::NoLocks ? SkippedCard::Why::NoLocks : SkippedCard::Why::InUse, 0});
                continue;
            }
        }
        createFolder(toRoot + "/" + c.folder);
        bool nameTaken = false;
        const int err = checkedMove(from, toRoot + "/" + c.folder + "/" + c.file, archiving, nameTaken);
        if (lock) {
            lock->release();
            // The lock file of a card that is gone, or the one this move made.
            if (err == 0 || !hadLockFile) deleteStaleLock(lockPath);
        }
        // Any nonzero result leaves the card in place; nameTaken chooses NameTaken over Failed,
        // and the error number is kept either way.
        if (err == 0)
            out.moved.push_back(c);
        else
            out.skipped.push_back({c, nameTaken ? SkippedCard::Why::NameTaken : SkippedCard::Why::Failed, err});
    }
    return out;
}

}  // namespace

MoveOutcome archiveCards(const ProgramFolder& folder, const std::vector<ArchiveCard>& cards) {
    folder.createFolder(names::CardArchive);
    return moveCards(folder.path(names::Cards), folder.path(names::CardArchive), cards, true);
}

MoveOutcome retrieveCards(const ProgramFolder& folder, const std::vector<ArchiveCard>& cards) {
    // Nobody opens an archived card, so there is no lock to take.
    return moveCards(folder.path(names::CardArchive), folder.path(names::Cards), cards, false);
}

// ---- Dates of the panels --------------------------------------------------

std::string archiveDateText(const Date& d) { return formatDate(d, "mmmm dd, yyyy"); }

// The day has no leading zero, unlike archiveDateText's "dd".
std::string calendarDateText(const Date& d) { return formatDate(d, "mmmm d, yyyy"); }

std::optional<Date> readArchiveDateText(const std::string& text) {
    return parseDate(trim(text), "mmmm d, yyyy");
}

}  // namespace qvl
