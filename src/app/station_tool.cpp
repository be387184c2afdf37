// qvlstation: sets this computer's own choices in the per-user settings
// store, the same store the program reads.
//
//   qvlstation security-level none|low|high
//
// "low" and "high" are the program's Security Level 1 and 2 (kept in the
// scrambled "Start" setting).
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "admin/security_level.h"
#include "platform/qt_settings_store.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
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
        store.write(qvl::keys::Setup, qvl::keys::Start, qvl::startSettingFor(l));
        std::printf("Security level of this station: %s\n", level.c_str());
        return 0;
    }
    std::fprintf(stderr, "usage: qvlstation security-level none|low|high\n");
    return argc == 2 && (std::strcmp(argv[1], "--help") == 0) ? 0 : 2;
}
