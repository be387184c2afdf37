/*
 * Compares this program file's embedded version with the one the host/server wrote into the
 * program folder, and decides at start-up what each station does about it. The host writes its
 * version through recordHostVersion; a workstation reads it back with recordedHostVersion and
 * composes its warning with differ. Versions are compared number by number in compareVersions.
 * runsFromOwnInstall resolves both paths to decide whether the program lies directly in the
 * program folder.
 */
#include "clock/station_version.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "clock/startup.h"
#include "store/files.h"

namespace qvl {

namespace station_version_text {
// A version that does not parse gets the third advice. Otherwise the older side is told to update:
// here "1.2" and host "1.10" gives order -1 and advice to update this computer to 1.10.
std::string differ(const std::string& here, const std::string& host) {
    const std::optional<int> order = compareVersions(here, host);
    std::string what;
    if (order && *order < 0)
        what = "Update the quorvel-basic package on this computer to version " + host + ".";
    else if (order && *order > 0)
        what = "Update the quorvel-basic package on the host/server to version " + here +
               ", and start the program there once.";
    else
        what = "Install the same version of the quorvel-basic package on every computer.";
    return "This workstation runs Quorvel Basic version " + here + ",\nthe host/server runs version " + host +
           ".\n\n" + what +
           "\n\nUntil every computer runs the same version, data integrity may be at risk on this "
           "workstation. The program starts now.";
}
}  // namespace station_version_text

namespace {

// Empty when the path cannot be resolved, for example when it does not exist; callers treat empty
// as unknown.
std::string canonical(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

// The directory part of a path: "/opt/qvl/QVLB" gives "/opt/qvl", "/QVLB" gives "/", and a bare
// name gives ".".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Splits on dots into numbers. An empty part (as in "1..2" or a trailing dot), a non-digit, or a
// part of more than nine digits fails the whole string; the nine-digit cap keeps std::stol within
// range.
std::optional<std::vector<long>> versionNumbers(const std::string& v) {
    std::vector<long> out;
    size_t at = 0;
    while (true) {
        const size_t dot = v.find('.', at);
        const std::string part = v.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        out.push_back(std::stol(part));
        if (dot == std::string::npos) return out;
        at = dot + 1;
    }
}

}  // namespace

bool runsFromOwnInstall(const std::string& programPath, const ProgramFolder& folder) {
    const std::string program = canonical(programPath);
    const std::string root = canonical(folder.root());
    // A program file or folder that cannot be resolved is taken as the
    // folder's own copy: nothing changes from how the program always ran.
    if (program.empty() || root.empty()) return false;
    return folderOf(program) != root;
}

std::optional<std::string> recordedHostVersion(const ProgramFolder& folder) {
    const auto text = readWholeFile(folder.path(kHostVersionFile), 256);
    if (!text) return std::nullopt;
    // Only the first line counts. Trailing CR and blanks are stripped, and a line left empty
    // counts as no version.
    std::string v = text->substr(0, text->find('\n'));
    while (!v.empty() && (v.back() == '\r' || v.back() == ' ')) v.pop_back();
    if (v.empty()) return std::nullopt;
    return v;
}

int recordHostVersion(const ProgramFolder& folder, const std::string& version) {
    // An unchanged version returns 0 without rewriting the file on every host start; otherwise the
    // write's result is returned.
    if (recordedHostVersion(folder) == version) return 0;
    return writeFileAtomic(folder.path(kHostVersionFile), version + "\n");
}

std::optional<int> compareVersions(const std::string& a, const std::string& b) {
    auto x = versionNumbers(a), y = versionNumbers(b);
    if (!x || !y) return std::nullopt;
    // The shorter list is padded with zeros so "1.2" equals "1.2.0"; the vectors then compare
    // element by element, left to right.
    const size_t n = std::max(x->size(), y->size());
    x->resize(n, 0);
    y->resize(n, 0);
    if (*x == *y) return 0;
    return *x < *y ? -1 : 1;
}

void keepStationProgramsInStep(const ProgramFolder& folder, Role role, const std::string& programPath,
                               Prompter& prompter) {
    if (programPath.empty() || !fileExists(programPath)) return;
    const bool ownInstall = runsFromOwnInstall(programPath, folder);
    const std::string version = programFileVersion(programPath);
    if (role == Role::Host) {
        // Only a workstation's warning depends on it; a folder that cannot
        // be written was reported by the steps before.
        if (!version.empty()) (void)recordHostVersion(folder, version);
        if (!ownInstall) keepWorkstationProgramCurrent(folder, programPath, prompter);
        return;
    }
    // A workstation running the folder's copy is kept current by the host, so only a workstation
    // on its own install, with a readable version, compares and warns.
    if (!ownInstall || version.empty()) return;
    const std::optional<std::string> host = recordedHostVersion(folder);
    if (host && *host != version)
        prompter.notify({station_version_text::differ(version, *host), station_version_text::DifferTitle,
                         Icon::Exclamation});
}

}  // namespace qvl
