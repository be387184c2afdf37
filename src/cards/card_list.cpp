/*
 * Builds the manager panel's card list: the employee and project choosers, a search of each
 * employee's card folder, and the list box lines. The choosers come from the employee store, the
 * past employees file and the project list. FindCards walks each chosen folder with searchFolder,
 * which deletes stale lock files and too-short cards, filters cards by the dates in their names,
 * and only then reads a few fields straight from the bytes. The results are ordered by sortKey,
 * and cardListLines lays each card out as three lines that all map back to its path.
 */
#include "cards/card_list.h"

#include <algorithm>

#include "store/card.h"
#include "store/files.h"
#include "store/projects.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr const char* kGeneralPurposeChoice = " General Purpose";
// These are byte offsets into a card file; the project name repeats in every record,
// kCardRecordLength apart, while the other fields are read once from the start.
constexpr size_t kPeriodKeyAt = 240;
constexpr size_t kPeriodKeyWidth = 80;
constexpr size_t kCardClosedAt = 2962;
constexpr size_t kProjectNameAt = 3140;
constexpr size_t kProjectNameWidth = 20;
constexpr size_t kProjectCountAt = 3160;

std::string cardsFolderOf(const std::string& prefixed) {
    const std::string prefix = std::string(names::Cards) + "/";
    // rfind at position 0 is a prefix test: "<Cards>/X" gives "X", and any other text comes back
    // unchanged.
    return prefixed.rfind(prefix, 0) == 0 ? prefixed.substr(prefix.size()) : prefixed;
}

// The fields the list needs, straight from the file's bytes (none of them
// is scrambled): records 1 to `ProjectCount`, up to the first one without
// a project name.
void readListedFields(std::string_view bytes, ListedCard& card) {
    card.periodKey = trim(getText(bytes, kPeriodKeyAt, kPeriodKeyWidth));
    card.closed = getI16(bytes, kCardClosedAt) == -1;
    const int present = static_cast<int>(std::min<size_t>(bytes.size() / kCardRecordLength, kMaxProjects));
    // The stored count is clamped to 1..kMaxProjects and then to the whole records present: a
    // count of 0 reads one record, and a count of 5 in a file with 2 whole records reads 2.
    const int count = std::min(std::clamp<int>(getI16(bytes, kProjectCountAt), 1, kMaxProjects), present);
    for (int r = 0; r < count; ++r) {
        const std::string name =
            trim(getText(bytes, static_cast<size_t>(r) * kCardRecordLength + kProjectNameAt, kProjectNameWidth));
        // A blank project name ends the list, even if later records hold names.
        if (name.empty()) break;
        card.projects.push_back(name);
    }
}

std::string sortKey(const ListedCard& c) {
    // The key is the lower-cased display name, then "~", then the period key, then the lower-cased
    // file name without its four-character extension.
    return lower(c.displayName) + "~" + c.periodKey + lower(c.fileName.substr(0, c.fileName.size() - 4));
}

void searchFolder(const std::string& dir, const EmployeeChoice& e, const CardSearch& search, const DateFormats& f,
                  std::vector<ListedCard>& out) {
    // Lock files no station holds are leftovers of a station that stopped.
    for (const std::string& name : listMatching(dir, "*.bak")) (void)deleteStaleLock(dir + "/" + name);
    for (const std::string& name : listMatching(dir, "*.Crd")) {
        const std::string path = dir + "/" + name;
        const auto size = fileSize(path);
        if (!size) continue;
        // A file whose size cannot be read is skipped; one of kDamagedCardSize bytes or less is
        // deleted unless a station has it in use.
        if (*size <= kDamagedCardSize) {
            // Too short to be a card; one a station holds is left for a later search.
            if (!cardInUse(path)) (void)removeFile(path);
            continue;
        }
        // The name's dates decide before the file is read.
        const auto dates = cardNameDates(name, f);
        // Skipped are names without dates, cards starting after the range or ending before it, and
        // names whose first date is after the last; sharing one end day is enough to be kept.
        if (!dates || dates->first > search.end || dates->second < search.start || dates->first > dates->second)
            continue;
        const auto bytes = readWholeFile(path, kMaxCardBytes);
        // A file shorter than one record holds none of the listed fields.
        if (!bytes || bytes->size() < kCardRecordLength) continue;
        ListedCard card;
        readListedFields(*bytes, card);
        // The chosen project must match one of the card's project names, ignoring case.
        if (search.project && !std::any_of(card.projects.begin(), card.projects.end(), [&](const std::string& p) {
                return iequals(p, *search.project);
            }))
            continue;
        card.displayName = e.displayName;
        card.relativePath = e.cardFolder + "/" + name;
        card.fileName = name;
        card.slot = e.slot;
        card.first = dates->first;
        card.last = dates->second;
        out.push_back(std::move(card));
    }
}

}  // namespace

std::vector<EmployeeChoice> currentEmployeeChoices(const EmployeeStore& employees) {
    std::vector<EmployeeChoice> out;
    // The All entry has slot 0, number 0 and no folder, and FindCards skips it for that empty
    // folder.
    out.push_back({" All Current Employees", 0, 0, {}, {}});
    for (const EmployeeListEntry& entry : employees.lists.employees) {
        const EmployeeRecord& r = employees.slots[static_cast<size_t>(entry.slot)];
        EmployeeChoice c;
        c.text = entry.text + " ";
        c.slot = entry.slot;
        c.number = static_cast<int64_t>(val(trim(r.EmployeeNumber)));
        c.cardFolder = cardsFolderOf(cardFolderName(r));
        c.displayName = trim(r.LastName) + ", " + trim(r.FirstName) + " " + trim(r.MiddleInitial) + "  " +
                        trim(r.EmployeeNumber);
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<EmployeeChoice> pastEmployeeChoices(const ProgramFolder& folder) {
    std::vector<EmployeeChoice> out;
    out.push_back({" All Past Employees", 0, 0, {}, {}});
    // Without the file, the list holds only the All entry.
    const auto bytes = readWholeFile(folder.path(names::PastEmployeeFile), kMaxGrowingFileBytes);
    if (!bytes) return out;
    // Only whole records are read; a partial record at the end is ignored.
    const size_t count = bytes->size() / kEmployeeRecordLength;
    for (size_t n = 0; n < count; ++n) {
        const EmployeeRecord r =
            EmployeeRecord::fromBytes(std::string_view(*bytes).substr(n * kEmployeeRecordLength, kEmployeeRecordLength));
        // Records whose last name contains ENDOFFILE in any case are skipped.
        if (icontains(r.LastName, "ENDOFFILE")) continue;
        EmployeeChoice c;
        c.displayName = trim(r.LastName) + " , " + trim(r.FirstName) + " " + trim(r.MiddleInitial) + "    " +
                        trim(r.EmployeeNumber);
        c.cardFolder = cardsFolderOf(cardFolderName(r));
        // The chooser text holds the untrimmed name, 60 blanks, "^" and the folder; displayName is
        // trimmed only afterwards, and slot stays 0.
        c.text = c.displayName + std::string(60, ' ') + "^" + c.cardFolder;
        c.displayName = trim(c.displayName);
        c.number = static_cast<int64_t>(val(trim(r.EmployeeNumber)));
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<std::string> projectChoices(const ProgramFolder& folder, const EmployeeStore& employees,
                                        const std::string& department) {
    // A manager limited to a department is offered only that department.
    if (department != kNoDepartmentRestriction) return {department + " "};
    std::vector<std::string> out{std::string(kAllProjectsChoice) + " ", std::string(kGeneralPurposeChoice) + " "};
    for (const std::string& d : employees.lists.departments) out.push_back(d + " ");
    const ProjectList projects = readProjects(folder);
    // Names are read from index 1 up to kMaxProjectNames; index 0 and blank names are never
    // offered.
    for (int n = 1; n <= kMaxProjectNames; ++n) {
        const std::string name = trim(projects.names[static_cast<size_t>(n)]);
        if (!name.empty()) out.push_back(name + " ");
    }
    return out;
}

std::vector<ListedCard> FindCards(const ProgramFolder& folder, const CardSearch& search, const DateFormats& f) {
    std::vector<ListedCard> out;
    // A range whose end is before its start lists nothing.
    if (search.end < search.start) return out;
    for (const EmployeeChoice& e : search.employees) {
        // An empty folder marks the All entry; both it and folders that do not exist are skipped.
        if (e.cardFolder.empty()) continue;
        const std::string dir = folder.path(std::string(names::Cards) + "/" + e.cardFolder);
        if (!folderExists(dir)) continue;
        searchFolder(dir, e, search, f, out);
    }
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(out.size());
    for (size_t i = 0; i < out.size(); ++i) keys.emplace_back(sortKey(out[i]), i);
    // Each key carries its card's index, so cards with equal keys keep the order in which they
    // were found; the cards are then moved into place.
    std::stable_sort(keys.begin(), keys.end());
    std::vector<ListedCard> sorted;
    sorted.reserve(out.size());
    for (const auto& k : keys) sorted.push_back(std::move(out[k.second]));
    return sorted;
}

CardListLines cardListLines(const std::vector<ListedCard>& cards) {
    CardListLines l;
    for (const ListedCard& c : cards) {
        const std::string path = c.relativePath;
        l.lines.push_back(c.displayName + " ");
        // A name shorter than four characters gives a line holding only the trailing blank, rather
        // than an out-of-range substring.
        l.lines.push_back(c.fileName.substr(0, c.fileName.size() >= 4 ? c.fileName.size() - 4 : 0) + " ");
        l.lines.push_back(std::string(61, '-'));
        // All three lines of a card get the same path, so any selected line maps back to its card.
        for (int i = 0; i < 3; ++i) l.paths.push_back(path);
    }
    // With three lines per card, (lines + 1) / 3 is the card count: 2 cards give 6 lines, and 7 /
    // 3 = 2.
    l.caption = "Card List (" + std::to_string((l.lines.size() + 1) / 3) + ")";
    return l;
}

}  // namespace qvl
