/*
 * Puts right, in a fixed order, what `qvl check --repair` can mend without a person: stale
 * temporaries first, then each card folder of the cards tree (unfinished card swaps, interrupted
 * closed copies, flag and name mismatches, loose lock files), then the archive tree (loose lock
 * files only), then the index flags, clock-in stamps and statuses. Every step appends to one
 * shared RepairReport: a line in `done` for each change made, a line in `failed` for each repair
 * that was due but could not be made. The employee steps share one EmployeeStore, which
 * repairIndex loads before the two reconciliations receive it.
 */
#include "cli/check_repair.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cards/card_folder_check.h"
#include "cards/card_status.h"
#include "cards/card_swap.h"
#include "clock/auto_out.h"
#include "clock/punch_reconcile.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/folder_entries.h"
#include "store/stale_temp.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

// Drops the last four characters ("x.Crd" gives "x"); a name of four characters or fewer is
// returned whole, so ".bak" stays ".bak" and cannot match a card.
std::string withoutExtension(const std::string& name) { return name.size() > 4 ? name.substr(0, name.size() - 4) : name; }

// Temporary files of saves that can no longer finish.
void removeTemporaries(const ProgramFolder& folder, RepairReport& r) {
    // The list is taken before the removal so that each name can be looked up again afterwards;
    // the removal's own result is not used, only what is still on disk.
    const std::vector<std::string> stale = findStaleTemporaries(folder);
    if (stale.empty()) return;
    (void)removeStaleTemporaries(folder);  // what stays is named below
    for (const std::string& rel : stale) {
        // A name that is gone after the removal counts as done; one still present in any form
        // counts as failed.
        if (entryKindOf(folder.root() + rel) == EntryKind::Missing)
            r.done.push_back(escapedName(rel) + ": removed the temporary file of a save that did not finish");
        else
            r.failed.push_back(escapedName(rel) + ": the temporary file could not be removed");
    }
}

// Lock files with no card that no station holds.
void removeLooseLocks(const std::string& dir, const std::string& rel, RepairReport& r) {
    // Card names are kept lower-case and without extension, so a lock "X.BAK" pairs with the card
    // "x.Crd" whatever the letter case.
    std::vector<std::string> cards;
    for (const FolderEntry& e : entriesOf(dir))
        if (endsWithNoCase(e.name, ".crd")) cards.push_back(lower(withoutExtension(e.name)));
    for (const FolderEntry& e : entriesOf(dir)) {
        // Only regular files are touched: a link, folder or FIFO named "*.bak" is left for the
        // check to name.
        if (e.kind != EntryKind::File || !endsWithNoCase(e.name, ".bak")) continue;
        if (std::find(cards.begin(), cards.end(), lower(withoutExtension(e.name))) != cards.end()) continue;
        // When deleteStaleLock reports false the lock stays and nothing is recorded, neither done
        // nor failed.
        if (deleteStaleLock(dir + "/" + e.name)) r.done.push_back(rel + e.name + ": removed the lock file with no card");
    }
}

// A close or re-open left half done, and the closed copy an interrupted
// close left beside its open card.
void repairCards(const std::string& dir, const std::string& rel, const DateTime& now, const DateFormats& f,
                 RepairReport& r) {
    for (const CardFolderFinding& finding : cardFolderFindings(dir, f)) {
        const std::string path = dir + "/" + finding.name;
        // The closed copy is removed only while the CardChangeLock is held; the inner block ends
        // the lock object's life before the lock file itself is deleted.
        if (finding.kind == CardFolderFinding::Kind::InterruptedTwin) {
            int err = 0;
            {
                const CardChangeLock lock(path);
                if (!lock.held()) {
                    r.failed.push_back(rel + finding.name + ": in use at a station or not lockable; left");
                    continue;
                }
                err = removeFile(path);
            }
            (void)deleteStaleLock(resolveCase(cardLockPath(path)));  // the lock file of a card that is gone
            if (err != 0) {
                r.failed.push_back(rel + finding.name + ": cannot be removed: " + std::strerror(err));
                continue;
            }
            r.done.push_back(rel + finding.name + ": removed, the closed copy of " + finding.other +
                             " left by an interrupted close or re-open (the open card stays; close it again)");
        } else if (finding.kind == CardFolderFinding::Kind::FlagNameMismatch) {
            // The flag decides the direction: a closed flag renames the card to its closed name
            // stamped with `now` in the folder's date code, an open flag renames it back. A result
            // that changed nothing counts as a failure as well.
            const StatusResult res = finding.closedFlag ? closeCard(path, now, f.code) : reopenCard(path);
            if (res.error != StatusError::None || !res.changed) {
                r.failed.push_back(rel + finding.name + ": its flag and name disagree and it could not be renamed");
                continue;
            }
            // Only the file name after the last '/' of the new path goes into the report line.
            r.done.push_back(rel + finding.name + ": renamed to " + res.path.substr(res.path.find_last_of('/') + 1) +
                             " as its " + (finding.closedFlag ? "closed" : "open") + " flag says");
        }
    }
}

void repairCardTree(const ProgramFolder& folder, const char* top, const DateTime& now, const DateFormats& f,
                    bool cards, RepairReport& r) {
    const std::string topPath = resolveCase(folder.path(top));
    // Anything but a real folder at the top, including a missing one, skips the whole tree without
    // a line.
    if (entryKindOf(topPath) != EntryKind::Folder) return;  // a link is for a person
    for (const FolderEntry& e : entriesOf(topPath)) {
        if (e.kind != EntryKind::Folder) continue;
        const std::string dir = topPath + "/" + e.name;
        const std::string rel = std::string(top) + "/" + e.name + "/";
        // Card swaps and card repairs run only when `cards` is set, which repairFolder passes for
        // the cards tree and not for the archive; the swaps are finished before repairCards reads
        // the folder's findings.
        if (cards) {
            std::vector<std::string> failed;
            for (const std::string& line : finishCardSwaps(dir, failed)) r.done.push_back(rel + line);
            for (const std::string& line : failed) r.failed.push_back(rel + line);
            repairCards(dir, rel, now, f, r);
        }
        removeLooseLocks(dir, rel, r);
    }
}

// The index flags as the employee file has it, written where they differ.
void repairIndex(const ProgramFolder& folder, EmployeeStore& employees, RepairReport& r) {
    // LoadEmployeeList mends the index itself and reports nothing, so the file is read before and
    // after: a slot wrong before and right after was repaired, one still wrong after is a failure.
    const auto before = readRecord(folder.path(names::EmployeeIndex), kEmployeeIndexLength, 1);
    employees.LoadEmployeeList(LoadMode::Indexed);  // reads every slot and mends the flags that differ
    const auto after = readRecord(folder.path(names::EmployeeIndex), kEmployeeIndexLength, 1);
    if (!before || !after) return;  // a missing index is written whole by every start
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const auto at = static_cast<size_t>(n) * 2;
        const int16_t want = employees.slots[static_cast<size_t>(n)].inUse() ? 1 : 0;
        // A slot whose flag already matched the employee file gives no line at all.
        if (getI16(*before, at) == want) continue;
        const std::string line = std::string(names::EmployeeIndex) + ": slot " + std::to_string(n);
        if (getI16(*after, at) == want)
            r.done.push_back(line + ": flag set to " + std::to_string(want) + " as the employee file has it");
        else
            r.failed.push_back(line + ": the flag could not be written");
    }
}

}  // namespace

// The order matters: temporaries go before the card trees are read, and the index is repaired
// (loading the store) before the stamps and statuses are reconciled with that same store.
RepairReport repairFolder(const ProgramFolder& folder, const Settings& settings, const DateTime& now) {
    RepairReport r;
    removeTemporaries(folder, r);
    repairCardTree(folder, names::Cards, now, settings.dates, true, r);
    repairCardTree(folder, names::CardArchive, now, settings.dates, false, r);
    SilentPrompter quiet;
    EmployeeStore employees(folder, quiet);
    repairIndex(folder, employees, r);
    // Each slot returned is reported as done; these two reconciliations add nothing to `failed`.
    for (int slot : reconcileClockInStamps(folder, employees, now, settings))
        r.done.push_back(std::string(names::AutoClockOut) + ": slot " + std::to_string(slot) +
                         ": clock-in stamp taken from the card");
    for (int slot : reconcileStatuses(folder, employees, now, settings))
        r.done.push_back(std::string(names::EmployeeFile) + ": slot " + std::to_string(slot) +
                         ": status set from the card");
    return r;
}

}  // namespace qvl::cli
