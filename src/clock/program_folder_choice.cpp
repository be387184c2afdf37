/*
 * Decides which folder a station runs on and makes it the current directory. classifyFolder sorts
 * a path into a FolderKind in a fixed order: existence, type, access rights, known data names,
 * then whether anything visible is left. enterProgramFolder makes the path absolute, classifies it
 * and changes into it, and folderTroubleNotice turns a failed entry into a message.
 * chooseProgramFolder takes the remembered folder from the settings store when it classifies as
 * usable, else loops on the asker, notifying on each refused pick, and writes the accepted pick
 * back as the remembered folder.
 */
#include "clock/program_folder_choice.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "store/files.h"
#include "store/program_folder.h"

namespace qvl {

namespace folder_choice_text {
// Body of the notice for a pick classified Other: a folder with visible entries but none of the
// program's data names.
std::string refused(const std::string& path) {
    return "This folder cannot be used as the program folder:\n\n" + path +
           "\n\nIt already holds other files but no Quorvel Basic data.\n\n"
           "Choose the folder that holds your business's time clock data, or, for a new business, "
           "an empty folder (make one with the new folder button of the chooser).";
}
std::string notAFolder(const std::string& path) {
    return "There is no folder by this name:\n\n" + path +
           "\n\nChoose an existing folder, or make a new one with the new folder button of the chooser.";
}
// Shown at start-up for a remembered folder that classifies as Missing, NotAFolder or Other,
// before the chooser opens.
std::string gone(const std::string& path) {
    return "The program folder used last time cannot be found:\n\n" + path +
           "\n\nWhen it lies on a shared or removable drive, make sure the drive is mounted and start the "
           "program again, or choose the program folder now.";
}
std::string noAccess(const std::string& path) {
    return "You may not read and write the files of this folder:\n\n" + path +
           "\n\nEvery station writes into the program folder. Ask the folder's owner to give your user "
           "access to it, or choose another folder.";
}
}  // namespace folder_choice_text

namespace {

// True when the folder has no entry but hidden ones; errno set when it
// cannot be listed.
bool onlyHiddenEntries(const std::string& path, int& err) {
    // A folder that cannot be listed returns false with `err` set, so the caller can tell
    // "unreadable" apart from "has visible entries" (err left 0).
    DIR* d = ::opendir(path.c_str());
    if (!d) {
        err = errno;
        return false;
    }
    bool empty = true;
    while (const dirent* e = ::readdir(d)) {
        // "." and ".." start with a dot, as do hidden entries, so all of them are skipped; the
        // first other name ends the scan. A folder holding only ".", ".." and ".cache" counts as
        // empty.
        if (e->d_name[0] != '.') {
            empty = false;
            break;
        }
    }
    ::closedir(d);
    return empty;
}

// Any one of the four files or two folders is enough; `root` is expected without a trailing slash
// so `base` has exactly one separator.
bool holdsProgramData(const std::string& root) {
    const std::string base = root + "/";
    for (const char* file : {names::Security, "UIHELP.HLP", "SCREEN.BMP", names::EmployeeFile})
        if (fileExists(base + file)) return true;
    for (const char* folder : {names::Cards, names::ComputerRoot})
        if (folderExists(base + folder)) return true;
    return false;
}

// Stops at one character so the root "/" survives; "/data//" becomes "/data" and an empty string
// stays empty.
std::string withoutTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

}  // namespace

// Stat comes first because access() and the listing need an existing entry; stat follows links, so
// a link to a folder classifies as a folder. EACCES from stat means a parent folder blocks the
// lookup, which is reported as NoAccess rather than Missing.
FolderKind classifyFolder(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == EACCES ? FolderKind::NoAccess : FolderKind::Missing;
    if (!S_ISDIR(st.st_mode)) return FolderKind::NotAFolder;
    // Checked before the data names, so a program folder this user cannot read, write and enter is
    // NoAccess, not ProgramFolder.
    if (::access(path.c_str(), R_OK | W_OK | X_OK) != 0) return FolderKind::NoAccess;
    if (holdsProgramData(withoutTrailingSlash(path))) return FolderKind::ProgramFolder;
    int err = 0;
    if (onlyHiddenEntries(path, err)) return FolderKind::Empty;
    // Listing failed after access() passed: NoAccess. Otherwise a visible entry that is not
    // program data was seen: Other.
    return err != 0 ? FolderKind::NoAccess : FolderKind::Other;
}

// Purely lexical: links are not resolved. With dir "data/../cards/" and cwd "/home/u" the result
// is "/home/u/cards".
std::string absoluteFolder(const std::string& dir, const std::string& cwd) {
    std::filesystem::path p(dir);
    if (p.is_relative()) p = std::filesystem::path(cwd) / p;
    return withoutTrailingSlash(p.lexically_normal().string());
}

FolderEntry enterProgramFolder(const std::string& dir) {
    FolderEntry e;
    std::error_code ec;
    // When the current directory cannot be read, "/" becomes the base for a relative `dir`.
    const auto cwd = std::filesystem::current_path(ec);
    e.path = absoluteFolder(dir, ec ? std::string("/") : cwd.string());
    e.kind = classifyFolder(e.path);
    // Missing and NotAFolder return with `error` still 0; entered() rejects them by kind. NoAccess
    // folders still get a chdir attempt.
    if (e.kind == FolderKind::Missing || e.kind == FolderKind::NotAFolder) return e;
    // A folder this user may enter but not write is still entered: the
    // steps of start-up that write report what they cannot do.
    if (::chdir(e.path.c_str()) != 0) e.error = errno;
    return e;
}

Notice folderTroubleNotice(const FolderEntry& e) {
    switch (e.kind) {
        case FolderKind::Missing:
            return {"The program folder does not exist:\n\n" + e.path +
                        "\n\nCheck the folder given with --folder. When it lies on a shared or removable drive, "
                        "mount the drive first.",
                    folder_choice_text::GoneTitle, Icon::Critical};
        case FolderKind::NotAFolder:
            return {"This is a file, not a folder:\n\n" + e.path + "\n\nGive the program folder with --folder.",
                    "Not a Folder", Icon::Critical};
        // Reached for NoAccess and any other kind; the text includes the errno message saved from
        // the failed chdir.
        default:
            return {"The program folder cannot be opened:\n\n" + e.path + "\n\n" + std::strerror(e.error) +
                        ".\n\nEvery station reads and writes the program folder: ask the folder's owner to give "
                        "your user access to it.",
                    folder_choice_text::NoAccessTitle, Icon::Critical};
    }
}

std::optional<std::string> chooseProgramFolder(SettingsStore& store, Prompter& prompter, const FolderAsker& ask,
                                               bool alwaysAsk) {
    // An empty value means no folder was ever chosen; with `alwaysAsk` it is not used but still
    // seeds where the chooser opens.
    const std::string remembered = store.get(keys::Setup, keys::RememberedFolder, "");
    if (!alwaysAsk && !remembered.empty()) {
        const FolderKind kind = classifyFolder(remembered);
        // An empty folder was chosen for a new business whose first start
        // was not finished: its first-run questions come again.
        if (kind == FolderKind::ProgramFolder || kind == FolderKind::Empty) return remembered;
        if (kind == FolderKind::NoAccess)
            prompter.notify({folder_choice_text::noAccess(remembered), folder_choice_text::NoAccessTitle,
                             Icon::Exclamation});
        else
            prompter.notify({folder_choice_text::gone(remembered), folder_choice_text::GoneTitle, Icon::Exclamation});
    }
    // The chooser opens at the remembered folder first, then at the last refused pick, so the user
    // restarts near it.
    std::string startAt = remembered;
    for (;;) {
        const std::optional<std::string> picked = ask(startAt);
        if (!picked) return std::nullopt;
        // The trailing slash is removed before classifying, so the value stored and returned has
        // none.
        const std::string path = withoutTrailingSlash(*picked);
        startAt = path;
        switch (classifyFolder(path)) {
            case FolderKind::ProgramFolder:
            case FolderKind::Empty:
                // Only an accepted pick is written; a remembered folder accepted above is returned
                // without rewriting it.
                store.write(keys::Setup, keys::RememberedFolder, path);
                return path;
            case FolderKind::NoAccess:
                prompter.notify({folder_choice_text::noAccess(path), folder_choice_text::NoAccessTitle,
                                 Icon::Exclamation});
                break;
            // Both kinds share the same text and the "Not a Program Folder" title.
            case FolderKind::Missing:
            case FolderKind::NotAFolder:
                prompter.notify({folder_choice_text::notAFolder(path), folder_choice_text::RefusedTitle,
                                 Icon::Exclamation});
                break;
            case FolderKind::Other:
                prompter.notify({folder_choice_text::refused(path), folder_choice_text::RefusedTitle,
                                 Icon::Exclamation});
                break;
        }
    }
}

}  // namespace qvl
