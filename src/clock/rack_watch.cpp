#include "clock/rack_watch.h"

#include "store/files.h"

namespace qvl {

void RackWatch::remember(const ProgramFolder& folder, const EmployeeStore& employees,
                         const std::vector<CardPlace>& places) {
    paths_ = {folder.path(names::EmployeeFile), folder.computerFile("QVLPersonalized")};
    for (const CardPlace& place : places) {
        const EmployeeRecord& r = employees.slots[static_cast<size_t>(place.slot)];
        // A card for today appears, or the current one is closed, in the
        // employee's card folder; a punch replaces the card file.
        paths_.push_back(folder.path(cardFolderName(r)));
        if (!place.cardPath.empty()) paths_.push_back(place.cardPath);
        paths_.push_back(folder.path(std::string(names::Messages) + "/" + safeComponent(mailboxName(r))));
    }
    // Each name is matched without regard to case once, here. What does not
    // exist yet (a first message, a first card) is watched through the
    // nearest folder that does: its creation changes that folder.
    stamps_.clear();
    stamps_.reserve(paths_.size());
    for (std::string& p : paths_) {
        p = resolveCase(p);
        FileStamp s = stampOf(p);
        while (!s.exists && p.size() > folder.root().size()) {
            const size_t slash = p.find_last_of('/', p.size() - 2);
            if (slash == std::string::npos) break;
            p = resolveCase(p.substr(0, slash));
            s = stampOf(p);
        }
        stamps_.push_back(s);
    }
    filled_ = true;
}

bool RackWatch::changed() const {
    if (!filled_) return true;
    for (size_t i = 0; i < paths_.size(); ++i)
        if (stampOf(paths_[i]) != stamps_[i]) return true;
    return false;
}

}  // namespace qvl
