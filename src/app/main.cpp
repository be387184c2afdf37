// QVLBasic (host/server) and QVLBWS (workstation): one program whose role
// is decided by the name it is started under.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "clock/clock_window.h"
#include "platform/qt_settings_store.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/settings.h"
#include "store/text.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool host = !qvl::iequals(QFileInfo(QString::fromLocal8Bit(argv[0])).baseName().toStdString(), "QVLBWS");

    // The program folder is the current directory at start-up.
    const qvl::ProgramFolder folder(QDir::currentPath().toStdString(), qvl::computerName());
    folder.ensureComputerFolder();

    qvl::QtSettingsStore store;
    qvl::SystemClock clock;
    const qvl::Settings settings = qvl::loadSettings(store, folder, host, qvl::dateOrderFromLocale());
    qvl::SilentPrompter prompter;
    qvl::EmployeeStore employees(folder, prompter);
    employees.LoadEmployeeList(qvl::LoadMode::FullRebuildIndex);

    qvl::Form1 window(folder, settings, employees, clock, host);
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
