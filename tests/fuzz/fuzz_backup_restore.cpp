// A backup folder as a storage device may hold it: the input's first
// 200 slots' worth is the employee file, the rest a card. Whatever the
// check lets through restores into files that pass the store's checks;
// what it refuses changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "cards/card_check.h"
#include "fuzz/scratch_folder.h"
#include "maintenance/restore.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/employee_rules.h"
#include "store/files.h"

using namespace qvl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string root = fuzz::scratchFolder();
    std::error_code ec;
    std::filesystem::remove_all(root + "/program", ec);
    std::filesystem::remove_all(root + "/backup", ec);
    const size_t split = std::min(size, kEmployeeFileBytes);
    const std::string name = "Mar 02 2026 - Mar 08 2026.Crd";
    if (split > 0) fuzz::putFile("backup/QVLEmployeeV6.dat", bytes.substr(0, split));
    if (size > split) fuzz::putFile("backup/Ann Lee/" + name, bytes.substr(split));
    std::filesystem::create_directories(root + "/program", ec);

    const ProgramFolder folder(root + "/program", "FUZZ");
    const DateFormats f = DateFormats::forCode('1');
    const RestoreResult r = restoreBackup(folder, root + "/backup", BackupData::All, f,
                                          DateTime::make(Date{2026, 3, 4}, 12, 0));
    (void)restoreNotices(r);
    if (!r.damaged.empty()) {
        // Refused whole: nothing written.
        if (fileExists(folder.path(names::EmployeeFile)) || std::filesystem::exists(root + "/program/QVLCards/Ann Lee"))
            std::abort();
        return 0;
    }
    if (const auto card = readWholeFile(folder.path("QVLCards/Ann Lee/" + name), kMaxCardBytes))
        if (!cardFileProblems(*card, name, f).empty()) std::abort();
    if (const auto employees = readWholeFile(folder.path(names::EmployeeFile), kEmployeeFileBytes))
        if (!employeeFileProblems(*employees).empty()) std::abort();
    return 0;
}
