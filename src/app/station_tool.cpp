// qvlstation: sets this computer's own choices in the per-user settings
// store, the same store the program reads, and whether the clock starts
// when this user logs in.
//
//   qvlstation security-level none|low|high
//   qvlstation autostart [on [--folder DIR] [--workstation] | off]
//   qvlstation --version
//
// "low" and "high" are the program's Security Level 1 and 2 (kept in the
// scrambled "Start" setting). "autostart" alone prints "on" or "off".
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <string>

#include "admin/autostart.h"
#include "admin/security_level.h"
#include "platform/qt_settings_store.h"
#include "version.h"

namespace {

// Shared by every outcome: usageError() and an unmatched command line print it to stderr with exit
// code 2, while --help or -h prints it to stdout with exit code 0.
const char* const kUsage =
    "usage: qvlstation security-level none|low|high\n"
    "       qvlstation autostart [on [--folder DIR] [--workstation] | off]\n"
    "       qvlstation --version\n"
    "\n"
    "security-level  Security Level 1 (low) or 2 (high) of this station, or none\n"
    "autostart       prints whether the clock starts when this user logs in\n"
    "autostart on    starts QVLBasic (QVLBWS with --workstation) on the program\n"
    "                folder DIR (the current directory without --folder) at log-in\n"
    "autostart off   no longer starts the clock at log-in\n";

// Prints the reason and then the usage text, and returns 2, the same exit code main gives any
// other malformed command line.
int usageError(const char* what) {
    std::fprintf(stderr, "qvlstation: %s\n%s", what, kUsage);
    return 2;
}

// Turns an AutostartResult into an exit code: a nonzero err prints the message on stderr and
// returns 1, otherwise the message goes to stdout and 0 is returned.
int reportSwitch(const qvl::AutostartResult& r) {
    if (r.err != 0) {
        std::fprintf(stderr, "qvlstation: %s\n", r.message.c_str());
        return 1;
    }
    std::printf("%s\n", r.message.c_str());
    return 0;
}

int autostartCommand(int argc, char** argv) {
    // With no action given, the command only prints whether autostart is on.
    if (argc == 2) {
        std::printf("%s\n", qvl::autostartIsOn() ? "on" : "off");
        return 0;
    }
    const std::string action = argv[2];
    if (action == "off") {
        // Refuses any extra argument before anything is changed.
        if (argc != 3) return usageError("autostart off takes no options");
        return reportSwitch(qvl::switchAutostartOff());
    }
    if (action != "on") return usageError("autostart: on or off");
    // Without --folder, the program folder is the current directory.
    QString folder = QDir::currentPath();
    qvl::Role role = qvl::Role::Host;
    for (int i = 3; i < argc; ++i) {
        // Options may repeat, and the last one wins. A trailing --folder with no value fails the
        // first test and ends as an unknown option.
        if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc)
            folder = QFile::decodeName(argv[++i]);
        else if (std::strcmp(argv[i], "--workstation") == 0)
            role = qvl::Role::Workstation;
        else
            return usageError((std::string("autostart on: unknown option ") + argv[i]).c_str());
    }
    const QFileInfo dir(folder);
    // A relative DIR is resolved against the current directory and must already exist as a folder
    // before anything is registered.
    if (!dir.isDir()) {
        std::fprintf(stderr, "qvlstation: not a folder: %s\n", QFile::encodeName(folder).constData());
        return 1;
    }
    qvl::AutostartEntry e;
    // The program to start is looked up next to this tool's own executable.
    e.program = qvl::autostartProgram(role, QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    // The folder is stored as a clean absolute path: "./data/../prog" run from /home/u becomes
    // /home/u/prog.
    e.folder = QFile::encodeName(QDir::cleanPath(dir.absoluteFilePath())).toStdString();
    return reportSwitch(qvl::switchAutostartOn(e));
}

}  // namespace

int main(int argc, char** argv) {
    // applicationDirPath(), used by autostart on, needs an application object to exist.
    QCoreApplication app(argc, argv);
    // Needs exactly one argument, so "security-level" alone or with extra words falls through to
    // the usage text.
    if (argc == 3 && std::strcmp(argv[1], "security-level") == 0) {
        const std::string level = argv[2];
        qvl::SecurityLevel l;
        if (level == "none")
            l = qvl::SecurityLevel::None;
        else if (level == "low")
            l = qvl::SecurityLevel::Low;
        else if (level == "high")
            l = qvl::SecurityLevel::High;
        else {
            std::fprintf(stderr, "qvlstation: the level is none, low or high\n");
            return 2;
        }
        qvl::QtSettingsStore store;
        // Only the value startSettingFor() computes is written, under the Setup/Start key; the
        // level's name is echoed, not the stored value.
        store.write(qvl::keys::Setup, qvl::keys::Start, qvl::startSettingFor(l));
        std::printf("Security level of this station: %s\n", level.c_str());
        return 0;
    }
    // Any number of arguments is accepted here, because autostartCommand checks them itself.
    if (argc >= 2 && std::strcmp(argv[1], "autostart") == 0) return autostartCommand(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("qvlstation %s\n", qvl::versionString());
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fputs(kUsage, stderr);
    return 2;
}
