#include "cli/employee_import.h"

#include <fmt/format.h>

#include <cstring>
#include <map>

#include "store/employee_rules.h"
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
        if (const auto problem = employeeRecordProblem(r)) throw InputError(prefix + problem->key, problem->what);
        if (r.inUse())
            table[imported[i].slot] = &r;
        else
            table.erase(imported[i].slot);
    }
    // Names the imported one of two slots that clash (the later one when
    // both are); `what` says it of the other slot.
    const auto refuse = [&](int slot, int first, const char* key, const auto& what) {
        for (const int named : {slot, first})
            for (size_t i = 0; i < imported.size(); ++i)
                if (imported[i].slot == named) throw InputError(prefixOf(i) + key, what(named == slot ? first : slot));
    };
    std::map<std::string, int> numbers;  // employee number -> first slot holding it
    std::map<std::string, int> folders;  // card folder -> first slot using it
    for (const auto& [slot, r] : table) {
        // Stored records hold coded texts until decoded; compare plain numbers.
        EmployeeRecord plain = *r;
        if (plain.coded) codeEmployeeRecord(plain, false);
        const std::string number = trim(plain.EmployeeNumber);
        if (const auto [at, fresh] = numbers.emplace(number, slot); !number.empty() && !fresh)
            refuse(slot, at->second, "EmployeeNumber", [&](int other) {
                return fmt::format("{} is also the number of slot {}; two employees with one number would share one "
                                   "card folder",
                                   number, other);
            });
        if (const auto [at, fresh] = folders.emplace(cardFolderKey(plain), slot); !fresh)
            refuse(slot, at->second, "LastName", [&](int other) { return sharedCardFolderText(plain, other); });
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
