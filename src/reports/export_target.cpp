#include "reports/export_target.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "reports/timesheet_export.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

namespace x = export_text;

// File systems that are the system's own, never a place for a report.
const std::set<std::string, std::less<>> kSystemTypes = {
    "proc",       "sysfs",  "devtmpfs", "devpts",    "tmpfs",   "cgroup",  "cgroup2", "pstore",    "securityfs",
    "debugfs",    "tracefs", "mqueue",  "hugetlbfs", "configfs", "fusectl", "bpf",    "binfmt_misc", "autofs",
    "efivarfs",   "ramfs",  "rpc_pipefs", "nsfs",    "overlay", "squashfs", "fuse.portal", "fuse.gvfsd-fuse"};

// The mount table writes blanks and tabs in paths as octal escapes.
std::string unescapeMount(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 3)), nullptr, 8));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool writableNow(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

}  // namespace

std::vector<ExportDrive> exportDrives(const std::string& home, std::string_view mounts,
                                      bool (*writable)(const std::string& path)) {
    std::vector<ExportDrive> out;
    std::set<std::string> seen;
    if (!home.empty() && writable(home)) {
        out.push_back({"Home (" + home + ")", home});
        seen.insert(home);
    }
    std::istringstream lines{std::string(mounts)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        if (!(fields >> device >> point >> type)) continue;
        const std::string path = unescapeMount(point);
        if (path == "/" || kSystemTypes.count(type) || path.rfind("/proc", 0) == 0 || path.rfind("/sys", 0) == 0 ||
            path.rfind("/dev", 0) == 0 || path.rfind("/run", 0) == 0 || path.rfind("/boot", 0) == 0)
            continue;
        if (!seen.insert(path).second || !writable(path)) continue;
        out.push_back({path, path});
    }
    return out;
}

std::vector<ExportDrive> exportDrives() {
    const char* home = std::getenv("HOME");
    return exportDrives(home ? home : "", readWholeFile("/proc/self/mounts").value_or(""), writableNow);
}

bool validExportName(std::string_view name) {
    if (trim(name).empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos && name != "." &&
           name != "..";
}

std::string exportPath(const std::string& root, const std::string& name) {
    std::string base = root;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (base == "/") base.clear();
    return base + "/" + x::Folder + "/" + name + ".txt";
}

bool writeTimesheetExport(const ExportDrive& drive, const std::string& name, std::string_view text,
                          Prompter& prompter) {
    if (!validExportName(name)) {
        prompter.notify({x::InvalidName, x::InvalidNameTitle, Icon::Critical});
        return false;
    }
    const std::string path = exportPath(drive.root, name);
    std::error_code error;
    if (std::filesystem::exists(path, error) && !prompter.ask({x::Exists, x::ExistsTitle, Icon::Question})) return false;
    const std::string folder = path.substr(0, path.rfind('/'));
    createFolder(folder);
    if (writeFileAtomic(path, text) != 0) {
        prompter.notify({x::CannotWrite, x::CannotWriteTitle, Icon::Critical});
        return false;
    }
    return true;
}

}  // namespace qvl
