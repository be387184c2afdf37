#include "admin/folder_share.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "store/text.h"

namespace qvl {

bool shareNameCharAllowed(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
    return std::strchr("?=!#$%^&*()_+{}|:<>,./\\;'[]@\"", c) == nullptr;
}

bool validShareName(std::string_view name) {
    if (name.empty() || name.size() > kShareNameMax || trim(name).empty() || name.front() == '-') return false;
    for (char c : name)
        if (!shareNameCharAllowed(c)) return false;
    return true;
}

std::vector<std::string> usershareAddCommand(const std::string& name, const std::string& path) {
    // Everyone (S-1-1-0) with full access, given as the SID so that no name
    // lookup is needed; who may log in is Samba's user list, no guests.
    return {"net", "usershare", "add", name, path, "", "S-1-1-0:F", "guest_ok=n"};
}

std::vector<std::string> usershareListCommand(const std::string& name) {
    // "--long": every user's shares ("-l" is the log folder option of newer versions).
    return {"net", "usershare", "list", "--long", name};
}

ShareOutcome shareOutcomeOf(const CommandOutcome& run) {
    namespace r = share_result;
    if (run.startError == ENOENT) return {r::NotEnabled, share_text::InstallSamba};
    if (run.startError != 0) return {run.startError, {}};
    if (run.exitCode == 0) return {r::Shared, {}};
    const std::string& e = run.err;
    if (icontains(e, "usershares are currently disabled")) return {r::NotEnabled, share_text::EnableUsershares};
    if (icontains(e, "do not have permission to create a usershare") ||
        (icontains(e, "cannot open usershare directory") && icontains(e, "Permission denied")))
        return {r::NotEnabled, share_text::JoinGroup};
    if (icontains(e, "enable user sharing") || icontains(e, "cannot open usershare directory"))
        return {r::NotEnabled, share_text::InstallSamba};
    if (icontains(e, "only sharing directories we own")) return {r::NotEnabled, share_text::OwnFolder};
    // Samba serves every user's home under the user's name.
    if (icontains(e, "already a valid system user name")) return {r::Exists, {}};
    return {run.exitCode, {}};
}

ShareOutcome ShareAdd(CommandRunner& runner, const std::string& name, const std::string& path) {
    // Adding a name that exists would replace that share: look first.
    const CommandOutcome list = runner.run(usershareListCommand(name));
    if (list.startError != 0 || list.exitCode != 0) return shareOutcomeOf(list);
    size_t start = 0;
    while (start <= list.out.size()) {
        size_t end = list.out.find('\n', start);
        if (end == std::string::npos) end = list.out.size();
        if (iequals(trim(std::string_view(list.out).substr(start, end - start)), name))
            return {share_result::Exists, {}};
        start = end + 1;
    }
    return shareOutcomeOf(runner.run(usershareAddCommand(name, path)));
}

Notice shareFailureNotice(const ShareOutcome& o) {
    if (o.code == share_result::Exists) return {share_text::Exists, share_text::Title, Icon::Exclamation};
    if (o.code == share_result::NotEnabled) {
        std::string text = share_text::NotEnabled;
        if (!o.hint.empty()) text += "\n\n" + o.hint;
        return {text, share_text::Title, Icon::Exclamation};
    }
    return {std::string(share_text::Failed) + std::to_string(o.code) + "\n\n" + share_text::FailedAdvice,
            share_text::Title, Icon::Critical};
}

std::string sharePathFor(std::string_view computer, std::string_view name) {
    return "//" + std::string(computer) + "/" + std::string(name) + "/";
}

std::string shareNameOf(std::string_view sharePath) {
    std::string s = trim(sharePath);
    auto sep = [](char c) { return c == '/' || c == '\\'; };
    size_t i = 0;
    while (i < s.size() && sep(s[i])) ++i;  // the leading "//"
    while (i < s.size() && !sep(s[i])) ++i;  // the computer name
    if (i < s.size()) ++i;
    std::string name = s.substr(i);
    while (!name.empty() && sep(name.back())) name.pop_back();
    return name;
}

std::string shareFolderPath(const ProgramFolder& folder) {
    char real[PATH_MAX];
    std::string path = ::realpath(folder.root().c_str(), real) ? std::string(real) : folder.root();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

int shareProgramFolder(const ProgramFolder& folder, CommandRunner& runner, SecurityRecord& record,
                       const std::string& name, Prompter& prompter) {
    if (!validShareName(name)) {
        const ShareOutcome refused{EINVAL, {}};
        prompter.notify(shareFailureNotice(refused));
        return refused.code;
    }
    const ShareOutcome outcome = ShareAdd(runner, name, shareFolderPath(folder));
    if (outcome.code != share_result::Shared) {
        prompter.notify(shareFailureNotice(outcome));
        return outcome.code;
    }
    SecurityRecord next = record;
    next.SharePath = sharePathFor(folder.computer(), name);
    // Before the first "Record Settings" there is no master password yet:
    // settings files written now would have none, and nobody could open
    // the security settings again. "Record Settings" writes the share path.
    const bool recordedBefore = !trim(record.MasterPassword).empty();
    if (const int err = recordedBefore ? writeHostSecurity(folder, next) : 0) {
        // The folder is shared; only the settings files could not record it.
        prompter.notify({"The folder was shared, but the security settings could not be written.\n\nError Number : " +
                             std::to_string(err),
                         share_text::Title, Icon::Critical});
        return err;
    }
    record = next;
    prompter.notify({share_text::Shared, share_text::Title, Icon::Information});
    return share_result::Shared;
}

}  // namespace qvl
