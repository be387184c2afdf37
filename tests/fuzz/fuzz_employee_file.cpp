// The bytes of "QVLEmployeeV6.dat": each record read, decoded and shown as
// `qvl employee list` shows it, then the whole file loaded as a station
// loads it and checked as `qvl check` does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/check.h"
#include "cli/employee_json.h"
#include "fuzz/scratch_folder.h"
#include "store/employee.h"
#include "store/prompter.h"
#include "store/record_fields.h"
#include "store/settings.h"

using namespace qvl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (size_t at = 0, slot = 1; at + kEmployeeRecordLength <= bytes.size(); at += kEmployeeRecordLength, ++slot) {
        EmployeeRecord r = EmployeeRecord::fromBytes(bytes.substr(at, kEmployeeRecordLength));
        codeEmployeeRecord(r, false);
        (void)cli::employeeToJson(static_cast<int>(slot), r).dump(2);
        (void)firstUnprintableText(r);
        (void)editorListText(r);
        (void)clockListText(r);
        (void)cardFolderName(r);
        (void)mailboxName(r);
        (void)dateNumberText(r.DateStarted);
        (void)timeNumberText(r.AccessStart, false);
    }

    fuzz::putFile(names::EmployeeFile, bytes);
    const ProgramFolder folder(fuzz::scratchFolder(), "FUZZ");
    SilentPrompter prompter;
    EmployeeStore store(folder, prompter);
    store.LoadEmployeeList(LoadMode::Full);
    store.ListCurrentEmployees();
    (void)cli::checkFolder(folder, Settings{}, DateTime::make(Date{2026, 3, 4}, 12, 0));
    return 0;
}
