// Whether a filled rack still shows what is on disk, found without reading
// a card: the stamps of everything a fill read (this computer's personal
// racks, and for each shown employee the card folder, the current card and
// the mailbox folder), each taken just before the fill read it, compared on
// each refresh round. Another station's punch renames a new card into place
// or writes the card in place; a message, a new card or a closed card adds
// or renames an entry of a folder. A change that lands while the fill reads
// is seen by the fill or by the next round, never lost between the two.
// The employee file has its own stamp in the employee table.
#pragma once

#include <string>
#include <vector>

#include "store/file_stamp.h"
#include "store/program_folder.h"

namespace qvl {

// How often the live views (the rack, the status board, the bulletin strip,
// the alert count and the birthday indicator) look for what other stations
// changed: a punch, a message, a bulletin or a hire elsewhere shows within
// this time.
inline constexpr int kRackRefreshMs = 5000;

class RackWatch {
public:
    // A fill starts: what was watched before is forgotten.
    void begin();
    // Stamps `path` now, before the fill reads it. A name is matched without
    // regard to case; what does not exist yet (a first message, a first
    // card) is watched through the nearest folder of `folder` that does: its
    // creation changes that folder.
    void watch(const ProgramFolder& folder, const std::string& path);
    // A stamp the reader took itself, before reading `path`.
    void watch(const std::string& path, const FileStamp& stamp);
    // The fill is complete.
    void end() { filled_ = true; }

    // True when anything watched differs now (true also before the first fill).
    bool changed() const;
    // How many files and folders one round stamps.
    size_t watched() const { return paths_.size(); }

private:
    std::vector<std::string> paths_;
    std::vector<FileStamp> stamps_;
    bool filled_ = false;
};

}  // namespace qvl
