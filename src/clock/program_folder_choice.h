// Which folder a station starts on: a folder given on the command line, or
// the folder remembered for this user, asked for with a folder chooser the
// first time. What a folder is (a program folder, an empty folder for a new
// business, or one to refuse) is decided here; the chooser window only asks.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "store/prompter.h"
#include "store/settings.h"

namespace qvl {

enum class FolderKind {
    Missing,        // nothing by that name
    NotAFolder,     // a file (or another kind of entry)
    NoAccess,       // a folder this user may not list, enter or write
    ProgramFolder,  // holds the program's data
    Empty,          // nothing in it but hidden entries: a new business starts here
    Other,          // something else's folder
};

// Looks at `path` (names matched without regard to case). A folder holds the
// program's data when it has the security settings file (under any of its
// names), the employee file, the card folder or the computers' folder.
FolderKind classifyFolder(const std::string& path);

// `dir` as an absolute path without "." or ".." steps or a trailing "/":
// relative to `cwd` when it is relative.
std::string absoluteFolder(const std::string& dir, const std::string& cwd);

// The result of making a folder the current directory.
struct FolderEntry {
    std::string path;                  // absolute
    FolderKind kind = FolderKind::Missing;
    int error = 0;                     // errno when the folder could not be entered
    bool entered() const { return error == 0 && kind != FolderKind::Missing && kind != FolderKind::NotAFolder; }
};

// Makes `dir` (relative to the current directory when relative) the current
// directory, since parts of the program use relative paths. A missing folder
// or a file is not entered.
FolderEntry enterProgramFolder(const std::string& dir);

// The message for a program folder given on the command line that cannot be
// used (exit status 2 follows).
Notice folderTroubleNotice(const FolderEntry& e);

// Asks for a folder, starting in or near `startAt`; nothing on Cancel.
using FolderAsker = std::function<std::optional<std::string>(const std::string& startAt)>;

namespace folder_choice_text {
inline constexpr const char* RefusedTitle = "Not a Program Folder";
inline constexpr const char* GoneTitle = "Program Folder Not Found";
inline constexpr const char* NoAccessTitle = "Program Folder Not Available";
std::string refused(const std::string& path);
std::string notAFolder(const std::string& path);
std::string gone(const std::string& path);
std::string noAccess(const std::string& path);
}  // namespace folder_choice_text

// The program folder of a start with --remembered-folder (`alwaysAsk` false)
// or --choose-folder (true). The remembered folder is used while it is a
// folder this user can use (kept in keys::RememberedFolder); otherwise, or always with `alwaysAsk`, `ask`
// runs until the user picks a program folder or an empty folder (each other
// pick is refused with a notice) or cancels. The pick is remembered.
// Nothing when the user cancelled: the program ends.
std::optional<std::string> chooseProgramFolder(SettingsStore& store, Prompter& prompter, const FolderAsker& ask,
                                               bool alwaysAsk);

}  // namespace qvl
