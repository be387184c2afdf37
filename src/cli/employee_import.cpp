#include "cli/employee_import.h"

#include <fmt/format.h>

#include <cstring>
#include <map>

#include "store/files.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

std::string prefixOf(size_t i) { return "[" + std::to_string(i) + "]."; }

}  // namespace

void checkImportedEmployees(const std::vector<ImportedEmployee>& imported, const EmployeeStore& store) {
    std::map<int, const EmployeeRecord*> table;  // slot -> record after the import, current employees only
    for (int n = 1; n <= kEmployeeSlots; ++n)
        if (store.slots[static_cast<size_t>(n)].inUse()) table[n] = &store.slots[static_cast<size_t>(n)];
    for (size_t i = 0; i < imported.size(); ++i) {
        const EmployeeRecord& r = imported[i].record;
        const std::string prefix = prefixOf(i);
        if (r.InUse != -1 && r.InUse != 0)
            throw InputError(prefix + "InUse", fmt::format("is {}; it must be -1 (in use) or 0 (free)", r.InUse));
        const std::string bad = firstUnprintableText(r);
        if (!bad.empty()) throw InputError(prefix + bad, "holds a control character");
        if (r.inUse() && trim(r.PIN).size() < 4) throw InputError(prefix + "PIN", "must have at least 4 characters");
        if (r.inUse())
            table[imported[i].slot] = &r;
        else
            table.erase(imported[i].slot);
    }
    std::map<std::string, int> numbers;  // employee number -> first slot holding it
    for (const auto& [slot, r] : table) {
        // Stored records hold coded texts until decoded; compare plain numbers.
        EmployeeRecord plain = *r;
        if (plain.coded) codeEmployeeRecord(plain, false);
        const std::string number = trim(plain.EmployeeNumber);
        if (number.empty()) continue;
        const auto [at, fresh] = numbers.emplace(number, slot);
        if (fresh) continue;
        // Name the imported one of the two; the later one when both are.
        for (const int named : {slot, at->second})
            for (size_t i = 0; i < imported.size(); ++i)
                if (imported[i].slot == named)
                    throw InputError(prefixOf(i) + "EmployeeNumber",
                                     fmt::format("{} is also the number of slot {}; two employees with one number "
                                                 "would share one card folder",
                                                 number, named == slot ? at->second : slot));
    }
}

std::string writeImportedEmployees(const ProgramFolder& folder, std::vector<ImportedEmployee> imported,
                                   EmployeeStore& store) {
    const std::string path = folder.path(names::EmployeeFile);
    const auto size = fileSize(path);
    if (size && *size % static_cast<int64_t>(kEmployeeRecordLength) != 0)
        return fmt::format("{}: damaged: {} bytes is not a whole number of {}-byte records; nothing was written. "
                           "Rebuild it from a daily copy (\"Employee Info\", \"Restore Employee Database\") first",
                           names::EmployeeFile, *size, kEmployeeRecordLength);
    for (ImportedEmployee& e : imported) {
        EmployeeRecord& slot = store.slots[static_cast<size_t>(e.slot)];
        e.record.raw = slot.raw;  // reserved bytes stay as they are
        slot = std::move(e.record);
    }
    if (!size) {
        // A new file is written whole, once.
        if (const int err = store.SaveEmployeeFile())
            return std::string(names::EmployeeFile) + ": cannot write: " + std::strerror(err);
        return {};
    }
    // Only the imported slots are written: the other slots keep what the
    // stations punched into them since this table was read.
    for (const ImportedEmployee& e : imported)
        if (const int err = store.SaveEmployeeSlot(e.slot))
            return fmt::format("{}: slot {}: cannot write: {}", names::EmployeeFile, e.slot, std::strerror(err));
    return {};
}

}  // namespace qvl::cli
