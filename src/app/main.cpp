// QVLBasic (host/server) and QVLBWS (workstation): one program whose role
// is decided by the name it is started under.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

#include "admin/security_window.h"
#include "clock/clock_window.h"
#include "clock/startup.h"
#include "platform/program_files.h"
#include "platform/qt_settings_store.h"
#include "platform/sound_player.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/text.h"

namespace {

class BoxPrompter final : public qvl::Prompter {
public:
    void notify(const qvl::Notice& n) override {
        QMessageBox::information(nullptr, QString::fromLatin1(n.title.c_str()), QString::fromLatin1(n.text.c_str()));
    }
    bool ask(const qvl::Notice& n) override {
        return QMessageBox::question(nullptr, QString::fromLatin1(n.title.c_str()),
                                     QString::fromLatin1(n.text.c_str())) == QMessageBox::Yes;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const qvl::Role role = qvl::roleFromProgramName(argc > 0 ? argv[0] : "QVLBasic");

    // The program folder is the current directory at start-up.
    const qvl::ProgramFolder folder(QDir::currentPath().toStdString(), qvl::computerName());
    qvl::installSounds(folder);

    qvl::QtSettingsStore store;
    qvl::SystemClock clock;
    BoxPrompter prompter;
    qvl::EmployeeStore employees(folder, prompter);
    qvl::SoundPlayer sounds;

    qvl::StartupHooks hooks;
    hooks.showSecurityWindow = [&](qvl::SecurityRecord& record) {
        qvl::Form20 w(folder, role, record, prompter);
        w.exec();
        return !w.cancelled();
    };
    qvl::StartupResult start = qvl::runStartup(folder, role, store, employees, prompter, hooks,
                                               qvl::dateOrderFromLocale(),
                                               QFileInfo("/proc/self/exe").canonicalFilePath().toStdString());
    if (!start.proceed) return 0;

    qvl::ClockWindowHooks windowHooks;
    windowHooks.playSound = [&](const std::string& path) { sounds.play(path); };
    windowHooks.showSecurityWindow = hooks.showSecurityWindow;
    qvl::Form1 window(folder, start.state, employees, store, clock, prompter, windowHooks);
    // As large as the screen allows, up to a comfortable size.
    const QRect screen = app.primaryScreen()->availableGeometry();
    window.resize(std::min(1180, screen.width()), std::min(760, screen.height()));
    window.move(screen.center() - window.rect().center());
    switch (start.state.level) {
        case qvl::SecurityLevel::High:  // a kiosk: full screen, always in front
            window.setWindowFlag(Qt::WindowStaysOnTopHint);
            window.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
            window.showFullScreen();
            break;
        case qvl::SecurityLevel::Low:  // at the top left of the screen
            window.move(screen.topLeft());
            window.show();
            break;
        default:
            window.show();
            break;
    }
    return app.exec();
}
