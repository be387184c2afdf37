/*
 * Checks one card folder for what an interrupted close or re-open can leave behind, using each
 * card's closed flag and the dates in its name. A first pass keeps every dated ".crd" file and
 * compares each file's flag with its name. A second pass tests every pair of dated cards for a
 * shared day. A closed card that matches its open twin byte for byte, except for the flag, is
 * reported as an interrupted twin, and any other such pair as an overlap. `cardFolderFindingText`
 * turns each finding into one line.
 */
#include "cards/card_folder_check.h"

#include <optional>

#include "cards/card_check.h"
#include "cards/card_status.h"
#include "store/card.h"
#include "store/files.h"
#include "store/folder_entries.h"

namespace qvl {

namespace {

constexpr size_t kClosedAt = 2962;  // `CardClosed` of record 1

// The closed flag of a card file; nothing when it cannot be read.
std::optional<bool> closedFlag(const std::string& path) {
    // The flag is the first 16-bit value of what readRecord returns; an unreadable card gives
    // nothing, so it is never reported as a mismatch.
    const auto two = readRecord(path, 2, static_cast<int64_t>(kClosedAt / 2 + 1));
    if (!two) return std::nullopt;
    // Only -1 counts as closed; any other value reads as open.
    return getI16(*two, 0) == -1;
}

// Whether two card files are the same but for the closed flag.
bool sameButTheFlag(const std::string& a, const std::string& b) {
    auto x = readWholeFile(a, kMaxCardBytes), y = readWholeFile(b, kMaxCardBytes);
    // Unreadable files, files of different sizes and files too short to hold the flag are never
    // twins.
    if (!x || !y || x->size() != y->size() || x->size() < kClosedAt + 2) return false;
    // The two flag bytes are zeroed in both copies, so files that differ only there, one holding
    // -1 and one 0, compare equal.
    x->replace(kClosedAt, 2, 2, '\0');
    y->replace(kClosedAt, 2, 2, '\0');
    return *x == *y;
}

struct NamedCard {
    std::string name;
    CardNameDates dates;
};

}  // namespace

std::vector<CardFolderFinding> cardFolderFindings(const std::string& dir, const DateFormats& f) {
    std::vector<CardFolderFinding> out;
    std::vector<NamedCard> cards;
    for (const FolderEntry& e : entriesOf(dir)) {
        // The ".crd" ending is matched in any case, and folders are skipped.
        if (e.kind != EntryKind::File || !endsWithNoCase(e.name, ".crd")) continue;
        const auto dates = parseCardFileName(e.name, f);
        if (!dates) continue;  // named by the card checks
        cards.push_back({e.name, *dates});
        const auto closed = closedFlag(dir + "/" + e.name);
        if (closed && *closed != isClosedName(e.name))
            out.push_back({CardFolderFinding::Kind::FlagNameMismatch, e.name, {}, *closed});
    }
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j) {
            const NamedCard &a = cards[i], &b = cards[j];
            // Ranges are inclusive: if one card ends on the day the other starts, they share that
            // day and count as an overlap.
            if (b.dates.end < a.dates.start || a.dates.end < b.dates.start) continue;
            const bool aClosed = isClosedName(a.name), bClosed = isClosedName(b.name);
            // Twins need one closed and one open card, the closed name turned into its re-opened
            // name equal to the open name, and equal contents apart from the flag.
            if (aClosed != bClosed && reopenedCardName(aClosed ? a.name : b.name) == (aClosed ? b.name : a.name) &&
                sameButTheFlag(dir + "/" + a.name, dir + "/" + b.name)) {
                out.push_back({CardFolderFinding::Kind::InterruptedTwin, aClosed ? a.name : b.name,
                               aClosed ? b.name : a.name, true});
                // A twin pair is reported only as a twin, never also as an overlap.
                continue;
            }
            out.push_back({CardFolderFinding::Kind::Overlap, a.name, b.name, false});
        }
    return out;
}

std::string cardFolderFindingText(const CardFolderFinding& finding) {
    switch (finding.kind) {
        case CardFolderFinding::Kind::Overlap:
            return finding.name + " and " + finding.other +
                   " cover the same dates, so the time sheet counts those days twice; delete or correct one of them";
        case CardFolderFinding::Kind::InterruptedTwin:
            return finding.name + " is a closed copy of " + finding.other +
                   " left by an interrupted close or re-open, so the time sheet counts that week twice; "
                   "qvl check --repair removes the closed copy";
        case CardFolderFinding::Kind::FlagNameMismatch:
            return finding.name +
                   (finding.closedFlag ? " is marked closed but has an open card's name"
                                       : " is marked open but has a closed card's name") +
                   " (a close or re-open was interrupted); qvl check --repair renames it";
    }
    // Reached only for a Kind value outside the three cases, and yields an empty line.
    return {};
}

}  // namespace qvl
