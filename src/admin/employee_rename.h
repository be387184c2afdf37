// A changed name or number moves the employee's card folder: every card
// of the folder gets the new name and number in its header (the card
// written whole and atomically, its entries untouched), and the
// employee's automatic clock-out stamp follows the new card path. All
// cards are held under their locks while this happens, so a station
// cannot open one of them half way; a card already open at a station
// refuses the whole change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/card.h"
#include "store/employee.h"
#include "store/program_folder.h"

namespace qvl {

// The locks of every card of a folder, taken together.
class CardFolderLocks {
public:
    // All cards of `cardFolder` (absolute path) locked; when a card's lock
    // cannot be taken, nothing is kept, `heldCard` names the card and `why`
    // (when given) says why (held elsewhere, or no lock works here).
    static std::optional<CardFolderLocks> acquire(const std::string& cardFolder, std::string* heldCard,
                                                  CardLockError* why = nullptr);
    const std::vector<std::string>& cards() const { return cards_; }  // file names
    void release();

private:
    std::vector<std::string> cards_;
    std::vector<CardLock> locks_;
};

struct RenameResult {
    int err = 0;                // 0, or the errno of the step that failed
    std::string failedStep;     // the folder or card that failed
    int cardsRewritten = 0;
};

// Moves `fromFolder` to `toFolder` (names relative to the program folder,
// "QVLCards/..."), rewrites each card's `EmployeeName` and `EmployeeNumber`
// from `employee` and points AC.dat record `slot` at the moved card. The
// locks must be held by the caller (`CardFolderLocks`).
RenameResult moveCardFolder(const ProgramFolder& folder, const std::string& fromFolder, const std::string& toFolder,
                            const EmployeeRecord& employee, int slot);

}  // namespace qvl
