// Whether a filled rack still shows what is on disk, found without reading
// a card: the stamps of everything the fill read (the employee file, this
// computer's personal racks, and for each shown employee the card folder,
// the current card and the mailbox folder), taken after the fill and
// compared on each refresh round. Another station's punch renames a new
// card into place; a message, a new card or a closed card adds or renames
// an entry of a folder; a hire or a rename rewrites the employee file.
#pragma once

#include <string>
#include <vector>

#include "clock/rack.h"
#include "store/employee.h"
#include "store/file_stamp.h"
#include "store/program_folder.h"

namespace qvl {

// How often the live views (the rack, the status board) look for what
// other stations changed: a punch, a message or a hire elsewhere shows
// within this time.
inline constexpr int kRackRefreshMs = 5000;

class RackWatch {
public:
    // Stamps what `places` were filled from.
    void remember(const ProgramFolder& folder, const EmployeeStore& employees, const std::vector<CardPlace>& places);
    // True when any of it differs now (true also before the first fill).
    bool changed() const;
    // How many files and folders one round stamps.
    size_t watched() const { return paths_.size(); }

private:
    std::vector<std::string> paths_;
    std::vector<FileStamp> stamps_;
    bool filled_ = false;
};

}  // namespace qvl
