// The JSON of `qvl employee import`: each object read as the command reads
// it, the import's checks against an empty table, and a record the import
// takes comes back unchanged through its JSON and the file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/employee_import.h"
#include "cli/employee_json.h"
#include "fuzz/scratch_folder.h"
#include "store/employee.h"
#include "store/prompter.h"

using namespace qvl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const cli::Json j = cli::Json::parse(data, data + size, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return 0;
    std::vector<cli::ImportedEmployee> imported;
    try {
        for (size_t i = 0; i < j.size(); ++i) imported.push_back(cli::employeeFromJson(j[i], "[" + std::to_string(i) + "]."));
    } catch (const cli::InputError&) {
        return 0;
    }
    static const ProgramFolder folder(fuzz::scratchFolder(), "FUZZ");
    SilentPrompter prompter;
    const EmployeeStore store(folder, prompter);
    // What the import refuses is never written; what it takes is kept as given.
    try {
        cli::checkImportedEmployees(imported, store);
    } catch (const cli::InputError&) {
        return 0;
    }
    for (const cli::ImportedEmployee& e : imported) {
        const cli::Json shown = cli::employeeToJson(e.slot, e.record);
        const cli::ImportedEmployee again = cli::employeeFromJson(shown, "");
        if (cli::employeeToJson(again.slot, again.record) != shown) std::abort();

        EmployeeRecord coded = e.record;
        codeEmployeeRecord(coded, true);
        EmployeeRecord read = EmployeeRecord::fromBytes(coded.toBytes());
        codeEmployeeRecord(read, false);
        if (cli::employeeToJson(e.slot, read) != shown) std::abort();
    }

    return 0;
}
