/*
 * Keeps the rack organiser's state in memory and writes it back. The constructor builds the
 * employee list from non-hidden clock list entries and loads the stored personalised list, keeping
 * only names still on it. copy, remove and assign then edit personal_ in memory, with rackCounts
 * holding each rack to ten names, and nothing reaches disk until apply writes the whole list.
 * setLocked acts on the lock flag file at once.
 */
#include "clock/rack_organizer.h"

#include <cstring>

#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {
constexpr const char* kPersonalFile = "QVLPersonalized";
constexpr const char* kLockFlag = "screen3.img";
}  // namespace

std::string organizer_text::rackFull(int rack) {
    return "There are already 10 names assigned to Rack Number : " + std::to_string(rack) + "   ";
}

std::string organizer_text::writeFailed(int err) {
    return std::string("The personalized racks could not be saved:\n\n") + std::strerror(err);
}

std::string OrganizerEntry::text() const { return rack > 0 ? name + "\t" + std::to_string(rack) : name; }

RackOrganizer::RackOrganizer(const ProgramFolder& folder, const EmployeeStore& employees) : folder_(folder) {
    // The lock state comes from whether the flag file exists.
    locked_ = fileExists(folder.computerFile(kLockFlag));
    for (const EmployeeListEntry& e : employees.lists.employees) {
        if (employees.slots[static_cast<size_t>(e.slot)].hidden()) continue;
        employees_.push_back({trim(e.text), 0, e.slot});
    }
    // The stored list: only names that are still on the employee list.
    const auto bytes = readWholeFile(folder.computerFile(kPersonalFile), kPersonalRecordLength * 1000);
    // At most 1000 records are read; a file with fewer than two records (count and default) leaves
    // the personalised list empty.
    if (!bytes || bytes->size() < 2 * kPersonalRecordLength) return;
    const auto count = parseInt(trim(getText(*bytes, 0, kPersonalRecordLength)));
    personalDefault_ = iequals(trim(getText(*bytes, kPersonalRecordLength, kPersonalRecordLength)), "yes");
    for (long long i = 0; count && i < *count; ++i) {
        const size_t at = static_cast<size_t>(i + 2) * kPersonalRecordLength;
        if (at + kPersonalRecordLength > bytes->size()) break;
        const std::string rec = trim(getText(*bytes, at, kPersonalRecordLength));
        const size_t tab = rec.find('\t');
        // Without a tab, the whole record is the name and the entry gets rack 0.
        const std::string name = trim(rec.substr(0, tab));
        for (const OrganizerEntry& e : employees_) {
            // Names match without regard to case, but the entry keeps the employee list's
            // spelling; a rack outside 1..20 becomes 0.
            if (!iequals(e.name, name)) continue;
            int rack = 0;
            if (tab != std::string::npos) {
                const long long n = parseInt(trim(rec.substr(tab + 1))).value_or(0);
                if (n >= 1 && n <= kPersonalRacks) rack = static_cast<int>(n);
            }
            personal_.push_back({e.name, rack, e.slot});
            break;
        }
    }
    // The default cannot stay on over an empty list; remove and choosePersonalDefault keep the
    // same rule.
    if (personal_.empty()) personalDefault_ = false;
}

void RackOrganizer::choosePersonalDefault(bool on) { personalDefault_ = on && !personal_.empty(); }

std::array<int, kPersonalRacks + 1> RackOrganizer::rackCounts() const {
    std::array<int, kPersonalRacks + 1> counts{};
    for (const OrganizerEntry& e : personal_)
        if (e.rack >= 1 && e.rack <= kPersonalRacks) ++counts[static_cast<size_t>(e.rack)];
    return counts;
}

bool RackOrganizer::copy(int employeeIndex) {
    if (employeeIndex < 0 || employeeIndex >= static_cast<int>(employees_.size())) return false;
    const OrganizerEntry& e = employees_[static_cast<size_t>(employeeIndex)];
    // Duplicates are found by exact name.
    for (const OrganizerEntry& p : personal_)
        if (p.name == e.name) return false;
    const auto counts = rackCounts();
    int rack = 0;
    // Picks the lowest rack under ten names: with racks 1 and 2 full and rack 3 holding 4, the
    // name goes to rack 3.
    for (int n = 1; n <= kPersonalRacks && rack == 0; ++n)
        if (counts[static_cast<size_t>(n)] < kNamesPerRack) rack = n;
    // Every rack is full: twenty racks of ten hold every current employee
    // many times over, so this is refused like a duplicate.
    if (rack == 0) return false;
    personal_.push_back({e.name, rack, e.slot});
    return true;
}

void RackOrganizer::remove(int personalIndex) {
    if (personalIndex < 0 || personalIndex >= static_cast<int>(personal_.size())) return;
    personal_.erase(personal_.begin() + personalIndex);
    if (personal_.empty()) personalDefault_ = false;
}

std::optional<Notice> RackOrganizer::assign(int personalIndex, int rack) {
    if (personalIndex < 0 || personalIndex >= static_cast<int>(personal_.size())) return std::nullopt;
    if (rack < 1 || rack > kPersonalRacks) return std::nullopt;
    // The entry's own rack is counted too, so moving an entry into its own full rack is refused as
    // well.
    if (rackCounts()[static_cast<size_t>(rack)] >= kNamesPerRack)
        return Notice{organizer_text::rackFull(rack), organizer_text::RackFullTitle, Icon::Critical};
    personal_[static_cast<size_t>(personalIndex)].rack = rack;
    return std::nullopt;
}

void RackOrganizer::setLocked(bool on) {
    const std::string flag = folder_.computerFile(kLockFlag);
    if (on) {
        folder_.ensureComputerFolder();
        if (!fileExists(flag)) (void)writeFileAtomic(flag, "");  // the flag is optional: a failure leaves it off
    } else {
        (void)removeFile(flag);  // errors on deleting the flag are ignored
    }
    // Read back from disk, so a failed create or delete leaves locked_ matching the file.
    locked_ = fileExists(flag);
}

// Writes the layout that readPersonalRacks and the constructor read: space-filled 80-byte records
// holding the count, then "yes" or "no", then one record per entry. An entry with rack 0 is stored
// as its bare name.
std::string personalRacksBytes(const std::vector<OrganizerEntry>& entries, bool inUse) {
    std::string bytes;
    auto record = [&](const std::string& text) {
        std::string rec(kPersonalRecordLength, ' ');
        putText(rec, 0, kPersonalRecordLength, text);
        bytes += rec;
    };
    record(std::to_string(entries.size()));
    record(inUse ? "yes" : "no");
    for (const OrganizerEntry& e : entries) record(e.text());
    return bytes;
}

int RackOrganizer::apply() const {
    folder_.ensureComputerFolder();
    const std::string path = folder_.computerFile(kPersonalFile);
    // The stored file's attributes are reset before it is replaced.
    ResetFileAttributes(path);
    // The whole list goes out in one call; the result is 0 or an errno that writeFailed turns into
    // text.
    return writeFileAtomic(path, personalRacksBytes(personal_, personalDefault_));
}

}  // namespace qvl
