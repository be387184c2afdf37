/*
 * Moves an employee's card folder and updates what points at it. CardFolderLocks::acquire locks
 * every card file of the folder or none of them. moveCardFolder then renames the folder, rewrites
 * each card's header name and number, and redirects the clock-out stamp of the employee's slot.
 * The caller takes the locks before the move, keeps them through it, and releases them afterwards.
 */
#include "admin/employee_rename.h"

#include <cerrno>
#include <cstdio>

#include "store/auto_clock_table.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

std::optional<CardFolderLocks> CardFolderLocks::acquire(const std::string& cardFolder, std::string* heldCard,
                                                        CardLockError* why) {
    CardFolderLocks out;
    const std::string dir = cardFolder + "/";
    // Locks are taken in listing order. The first failure releases every lock already taken, so a
    // partial set is never returned.
    for (const std::string& name : listMatching(dir, "*.crd")) {
        auto lock = CardLock::acquire(dir + name, why);
        if (!lock) {
            // heldCard gets the card's file name only, without the folder.
            if (heldCard) *heldCard = name;
            out.release();
            return std::nullopt;
        }
        out.cards_.push_back(name);
        out.locks_.push_back(std::move(*lock));
    }
    return out;
}

void CardFolderLocks::release() {
    for (CardLock& l : locks_) l.release();
    locks_.clear();
}

RenameResult moveCardFolder(const ProgramFolder& folder, const std::string& fromFolder, const std::string& toFolder,
                            const EmployeeRecord& employee, int slot) {
    RenameResult result;
    const std::string from = folder.path(fromFolder);
    const std::string to = folder.root() + toFolder;
    // Equal paths skip the rename, so a change that keeps the folder still rewrites the headers. A
    // failed rename stops before any card is touched.
    if (from != to && std::rename(from.c_str(), to.c_str()) != 0) {
        result.err = errno;
        result.failedStep = toFolder;
        return result;
    }
    const std::string dir = to + "/";
    for (const std::string& name : listMatching(dir, "*.crd")) {
        CardReadResult read = readCard(dir + name);
        // An unreadable card stops the loop as EIO, naming the card. Cards rewritten before it
        // keep their new headers, and cardsRewritten counts them.
        if (!read.card) {
            result.err = EIO;
            result.failedStep = name;
            return result;
        }
        CardRecord& h = read.card->header();
        h.EmployeeName = cardHeaderName(employee);
        h.EmployeeNumber = trim(employee.EmployeeNumber);
        if (const int err = writeCard(dir + name, *read.card); err != 0) {
            result.err = err;
            result.failedStep = name;
            return result;
        }
        ++result.cardsRewritten;
    }
    // The clock-in stamp names the card it belongs to: point it into the
    // moved folder (an older stamp's absolute path is rewritten relative).
    AutoClockTable table = readAutoClockTable(folder);
    AutoClockRecord& stamp = table[static_cast<size_t>(slot)];
    const std::string card = stampCardPath(stamp.CardPath);
    const std::string oldPrefix = fromFolder + "/";
    // Only a stamp whose card path begins with the old folder plus '/' (ignoring case) and has
    // more after it is moved. A stamp pointing elsewhere, or an empty one, is left alone. Example:
    // "Old/a.crd" with fromFolder "Old" becomes toFolder + "/a.crd".
    if (card.size() > oldPrefix.size() && iequals(std::string_view(card).substr(0, oldPrefix.size()), oldPrefix)) {
        stamp.CardPath = toFolder + "/" + card.substr(oldPrefix.size());
        // A failed stamp write is reported, but the folder move and card rewrites already done
        // remain.
        if (const int err = writeAutoClockRecord(folder, slot, stamp); err != 0) {
            result.err = err;
            result.failedStep = names::AutoClockOut;
        }
    }
    return result;
}

}  // namespace qvl
