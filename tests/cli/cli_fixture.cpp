/*
 * Helpers for tests that run the built qvl program through the shell, read a command's output and
 * list a folder's card files. runProgram builds one shell line from quoted pieces, feeds stdin
 * from a file and reads stdout and stderr back from files in a TempFolder.
 */
#include "cli/cli_fixture.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace qvl::test {

namespace {

// Wraps s in single quotes for a POSIX shell; each quote inside becomes '\'' (close, escaped
// quote, reopen), so a name like "Smith , Ann" or one holding a quote reaches the program as one
// unchanged argument.
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

}  // namespace

CommandResult runProgram(const std::vector<std::string>& args, const std::string& stdinText,
                         const std::string& configHome) {
    TempFolder io;
    const std::string in = io.file("in"), out = io.file("out"), err = io.file("err");
    writeBytes(in, stdinText);
    std::string cmd = configHome.empty() ? std::string() : "XDG_CONFIG_HOME=" + quote(configHome) + " ";
    cmd += quote(QVL_PROGRAM);
    for (const std::string& a : args) cmd += " " + quote(a);
    cmd += " <" + quote(in) + " >" + quote(out) + " 2>" + quote(err);
    const int raw = std::system(cmd.c_str());
    CommandResult r;
    // A program that did not exit normally, for example one killed by a signal, gives -1 instead
    // of an exit code.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readBytes(out);
    r.err = readBytes(err);
    return r;
}

std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

std::vector<std::string> cardFiles(const std::string& folder) {
    std::vector<std::string> out;
    const std::filesystem::path root(folder);
    // A folder without a QVLCards tree yields an empty list instead of an iterator error.
    if (!std::filesystem::exists(root / "QVLCards")) return out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / "QVLCards"))
        if (e.is_regular_file() && e.path().extension() == ".Crd")
            out.push_back(std::filesystem::relative(e.path(), root).string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace qvl::test
