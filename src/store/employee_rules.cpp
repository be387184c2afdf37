/*
 * Judges employee records before they are stored and scans whole employee files for the same
 * faults. employeeRecordProblem runs its checks in a fixed order and returns only the first
 * failure. employeeFileProblems walks each whole record of the file in slot order. It decodes each
 * slot in use and checks it. It also keeps two maps so that a repeated card folder or employee
 * number is reported against the first slot that held it. slotSharingCardFolder applies the same
 * card-folder comparison to a single candidate record against a store.
 */
#include "store/employee_rules.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <type_traits>

#include "store/record_fields.h"
#include "store/text.h"

namespace qvl {

namespace {

// The first coded text given with a blank at either end: the file keeps it
// trimmed, so what was given would not be what is kept.
std::string firstCodedTextWithOuterBlanks(const EmployeeRecord& plain) {
    // Fields are matched by address, so only the very members that forEachCodedText visits in
    // `plain` count, not other fields with equal text.
    std::set<const std::string*> coded;
    forEachCodedText(plain, [&](const std::string& s) { coded.insert(&s); });
    std::string found;
    employeeFields(plain, [&](const char* key, const auto& field) {
        // employeeFields also visits non-string members; only strings can carry blanks.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
            // The first matching key is kept, so a later field never overwrites the result.
            if (found.empty() && coded.count(&field) && field != trim(field)) found = key;
        }
    });
    return found;
}

}  // namespace

std::optional<EmployeeRecordProblem> employeeRecordProblem(const EmployeeRecord& plain) {
    // This check comes first, because the later checks rely on inUse(), which assumes -1 or 0.
    if (plain.InUse != -1 && plain.InUse != 0)
        return EmployeeRecordProblem{"InUse", "is " + std::to_string(plain.InUse) + "; it must be -1 (in use) or 0 (free)"};
    if (const std::string bad = firstUnprintableText(plain); !bad.empty())
        return EmployeeRecordProblem{bad, "holds a control character"};
    if (const std::string blanks = firstCodedTextWithOuterBlanks(plain); !blanks.empty())
        return EmployeeRecordProblem{blanks, "begins or ends with a blank, which the employee file does not keep"};
    // The PIN is trimmed before it is counted, and only in-use records are checked. For example, "
    // 12 " trims to "12", which is two characters and fails; a free slot with an empty PIN passes.
    if (plain.inUse() && trim(plain.PIN).size() < 4) return EmployeeRecordProblem{"PIN", "must have at least 4 characters"};
    return std::nullopt;
}

std::string cardFolderKey(const EmployeeRecord& plain) { return lower(cardFolderName(plain)); }

int slotSharingCardFolder(const EmployeeStore& store, int slot, const EmployeeRecord& plain) {
    const std::string key = cardFolderKey(plain);
    // Slots are numbered from 1, so a return of 0 can never be mistaken for a real slot.
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        if (n == slot) continue;
        const EmployeeRecord& other = store.slots[static_cast<size_t>(n)];
        if (!other.inUse()) continue;
        EmployeeRecord copy = other;
        // A copy is decoded so that its folder name compares in plain text; the stored record
        // stays as it is.
        if (copy.coded) codeEmployeeRecord(copy, false);
        if (cardFolderKey(copy) == key) return n;
    }
    return 0;
}

std::string sharedCardFolderText(const EmployeeRecord& plain, int otherSlot) {
    return "the card folder \"" + cardFolderName(plain) + "\" is already the folder of slot " +
           std::to_string(otherSlot) + "; two employees would share one card folder";
}

std::vector<std::string> employeeFileProblems(std::string_view bytes) {
    std::vector<std::string> out;
    std::map<std::string, int> numbers;  // employee number -> first slot holding it
    std::map<std::string, int> folders;  // card folder -> first slot using it
    // A trailing partial record falls away through integer division, and slots past kEmployeeSlots
    // are ignored.
    const size_t count = std::min<size_t>(bytes.size() / kEmployeeRecordLength, kEmployeeSlots);
    for (size_t i = 0; i < count; ++i) {
        const int slot = static_cast<int>(i + 1);
        EmployeeRecord r = EmployeeRecord::fromBytes(bytes.substr(i * kEmployeeRecordLength, kEmployeeRecordLength));
        if (r.InUse != -1 && r.InUse != 0) {
            out.push_back(fmt::format("slot {}: InUse is {}, neither -1 (in use) nor 0 (free)", slot, r.InUse));
            // A bad InUse leaves the state of the slot unknown, so no further checks are run on
            // it.
            continue;
        }
        if (!r.inUse()) continue;
        codeEmployeeRecord(r, false);
        if (const std::string bad = firstUnprintableText(r); !bad.empty()) {
            out.push_back(fmt::format("slot {}: {} does not decode to printable text", slot, bad));
            continue;
        }
        // The first slot stays in the map, so a third sharer is reported against that first slot
        // as well.
        if (const auto [first, fresh] = folders.emplace(cardFolderKey(r), slot); !fresh)
            out.push_back(fmt::format("slots {} and {} use one card folder (\"{}\"), so their cards mix; change the "
                                      "names or number of one of them",
                                      first->second, slot, cardFolderName(r)));
        const std::string number = trim(r.EmployeeNumber);
        // A blank employee number is never counted as a duplicate.
        if (number.empty()) continue;
        if (const auto [first, fresh] = numbers.emplace(number, slot); !fresh)
            out.push_back(fmt::format("slots {} and {} hold one employee number ({}); their cards would share one card "
                                      "folder",
                                      first->second, slot, number));
    }
    return out;
}

std::vector<std::string> pastEmployeeFileProblems(std::string_view bytes) {
    std::vector<std::string> out;
    // There is no slot limit and no InUse check here; record numbers in the messages start at 1.
    const size_t count = bytes.size() / kEmployeeRecordLength;
    for (size_t i = 0; i < count; ++i) {
        EmployeeRecord r = EmployeeRecord::fromBytes(bytes.substr(i * kEmployeeRecordLength, kEmployeeRecordLength));
        r.coded = false;  // past records are plain
        if (const std::string bad = firstUnprintableText(r); !bad.empty())
            out.push_back(fmt::format("record {}: {} is not printable text", i + 1, bad));
    }
    return out;
}

}  // namespace qvl
