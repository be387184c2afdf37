/*
 * Carries out the project list subcommands on the list readProjects loads. Each command reads the
 * whole list and changes entries in memory. It then hands the list to write, which turns a failing
 * writeProjects into a kUsage refusal. Entries are numbered from 1 to kMaxProjectNames, and a name
 * that is blank after trimming marks an unused entry.
 */
#include "cli/projects_cmd.h"

#include <fmt/format.h>

#include <cstring>

#include "admin/project_list_rules.h"
#include "cli/cli.h"
#include "cli/json_fields.h"
#include "store/projects.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

ProjectsCommandResult refused(int status, std::string why) {
    ProjectsCommandResult r;
    r.status = status;
    r.problems.push_back(std::move(why));
    return r;
}

// Writes the list; the refusal when it cannot be written.
std::optional<ProjectsCommandResult> write(const ProgramFolder& folder, const ProjectList& list) {
    if (const int err = writeProjects(folder, list); err != 0)
        return refused(kUsage, std::string(names::Projects) + ": cannot write: " + std::strerror(err));
    return std::nullopt;
}

}  // namespace

ProjectsCommandResult projectsListCommand(const ProgramFolder& folder) {
    const ProjectList list = readProjects(folder);
    Json out = Json::array();
    // Entry numbers are printed as they stand in the file, so gaps left by deletions show in the
    // output.
    for (int e = 1; e <= kMaxProjectNames; ++e) {
        const std::string name = trim(list.names[static_cast<size_t>(e)]);
        if (!name.empty()) out.push_back(Json{{"entry", e}, {"name", latin1ToUtf8(name)}});
    }
    ProjectsCommandResult r;
    r.out = out.dump(2) + "\n";
    return r;
}

ProjectsCommandResult projectsAddCommand(const ProgramFolder& folder, const std::string& typed) {
    const TypedText text = latin1FromTyped(typed);
    if (!text.ok()) return refused(kUsage, "'" + typed + "' holds a character the project list cannot store");
    const std::string name = trim(text.bytes);
    if (name.empty()) return refused(kUsage, "a project name is needed");
    // The width limit is measured on the trimmed stored bytes, not on the typed UTF-8.
    if (name.size() > kProjectNameWidth)
        return refused(kUsage, fmt::format("'{}' is longer than {} characters; nothing added", typed, kProjectNameWidth));
    ProjectList list = readProjects(folder);
    const int entry = firstFreeEntry(list);
    // The list counts as full when its listed names reach the maximum, or when firstFreeEntry
    // finds no entry and returns 0.
    if (listedProjects(list).size() >= static_cast<size_t>(kMaxProjectNames) || entry == 0)
        return refused(kProblems, fmt::format("the project list is full ({} entries); nothing added", kMaxProjectNames));
    list.names[static_cast<size_t>(entry)] = name;
    // The in-use flag is set together with the name; deleting clears both.
    list.flags[static_cast<size_t>(entry)] = kProjectInUse;
    if (auto failed = write(folder, list)) return *failed;
    ProjectsCommandResult r;
    r.out = std::to_string(entry) + "\n";
    return r;
}

ProjectsCommandResult projectsDeleteCommand(const ProgramFolder& folder, std::optional<int> entry,
                                            std::optional<std::string> typedName) {
    ProjectList list = readProjects(folder);
    std::string name;
    // The name is checked before any entry number is used, so an unstorable or blank name is
    // refused even when an entry number was also given.
    if (typedName) {
        const TypedText text = latin1FromTyped(*typedName);
        name = trim(text.bytes);
        if (!text.ok() || name.empty()) return refused(kProblems, "no project named '" + *typedName + "'");
    }
    std::vector<int> deleted;
    for (int e = 1; e <= kMaxProjectNames; ++e) {
        const auto at = static_cast<size_t>(e);
        const std::string listed = trim(list.names[at]);
        if (listed.empty()) continue;
        // With a number, only that entry matches. Otherwise every entry whose trimmed name equals
        // the trimmed typed name exactly is cleared, so duplicates all go.
        if (entry ? e != *entry : listed != name) continue;
        list.names[at].clear();
        list.flags[at] = 0;
        deleted.push_back(e);
    }
    if (deleted.empty())
        return refused(kProblems, entry ? fmt::format("no project in entry {}", *entry)
                                        : "no project named '" + *typedName + "'");
    // The file is written only when at least one entry was deleted.
    if (auto failed = write(folder, list)) return *failed;
    ProjectsCommandResult r;
    for (int e : deleted) r.out += std::to_string(e) + "\n";
    return r;
}

}  // namespace qvl::cli
