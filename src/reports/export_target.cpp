/*
 * Works out where a time sheet export goes and writes it there. The name is checked first, then
 * the path is built under the drive's root. An existing file is only replaced once the user says
 * Yes. Every stop is reported through the prompter before false is returned.
 */
#include "reports/export_target.h"

#include <cctype>
#include <filesystem>

#include "reports/timesheet_export.h"
#include "store/files.h"
#include "store/saved_file.h"
#include "store/text.h"

namespace qvl {

namespace {

namespace x = export_text;

}  // namespace

bool validExportName(std::string_view name) {
    // The emptiness test runs on the trimmed name, so a blank name never reaches front(). A
    // leading space still passes, because only a digit is refused.
    if (trim(name).empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos && name != "." &&
           name != "..";
}

std::string exportPath(const std::string& root, const std::string& name) {
    std::string base = root;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // A root of "/" is cut to an empty base, so the result starts with a single slash and not with
    // "//".
    if (base == "/") base.clear();
    return base + "/" + x::Folder + "/" + name + ".txt";
}

bool writeTimesheetExport(const StorageDrive& drive, const std::string& name, std::string_view text,
                          Prompter& prompter) {
    if (!validExportName(name)) {
        prompter.notify({x::InvalidName, x::InvalidNameTitle, Icon::Critical});
        return false;
    }
    const std::string path = exportPath(drive.root, name);
    std::error_code error;
    // If the existence test fails with an error, the name is treated as free and no overwrite
    // question is asked.
    if (std::filesystem::exists(path, error) && !prompter.ask({x::Exists, x::ExistsTitle, Icon::Question})) return false;
    // The folder is made only after the overwrite question, so answering No creates nothing on the
    // drive.
    const std::string folder = path.substr(0, path.rfind('/'));
    createFolder(folder);
    if (writeFileAtomic(path, text) != 0) {
        prompter.notify({x::CannotWrite, x::CannotWriteTitle, Icon::Critical});
        return false;
    }
    tellSaved(prompter, "The time sheet", path, nullptr);
    return true;
}

}  // namespace qvl
