// QVLBasic (host/server) and QVLBWS (workstation): one program whose role
// is decided by the name it is started under.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "admin/accrual_questions_window.h"
#include "admin/employee_window.h"
#include "admin/password_prompt.h"
#include "admin/project_list_window.h"
#include "admin/security_window.h"
#include "cards/card_creation_window.h"
#include "clock/clock_sync_window.h"
#include "clock/clock_questions_window.h"
#include "clock/clock_messages.h"
#include "clock/clock_window.h"
#include "clock/folder_chooser_window.h"
#include "clock/launch_options.h"
#include "clock/program_folder_choice.h"
#include "clock/miles_window.h"
#include "clock/note_window.h"
#include "clock/pin_window.h"
#include "messages/message_window.h"
#include "messages/missing_card_panel.h"
#include "clock/startup.h"
#include "platform/desktop_mail.h"
#include "platform/document_viewer.h"
#include "platform/program_files.h"
#include "platform/qt_print_service.h"
#include "platform/qt_settings_store.h"
#include "platform/sound_player.h"
#include "platform/time_sync_client.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/saved_file.h"
#include "store/text.h"
#include "ui/look.h"
#include "version.h"
#include "messages/window_prompter.h"

namespace {

std::vector<std::string> argumentsAfterName(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

std::string nameOf(int argc, char** argv) {
    const std::string arg0 = argc > 0 ? argv[0] : "QVLBasic";
    return arg0.substr(arg0.rfind('/') + 1);
}

// Makes the program folder the launch options name the current directory.
// An exit status when the program ends here: 0 when the user cancelled the
// folder chooser, 2 when the folder cannot be used (after a message).
std::optional<int> enterProgramFolderOf(const qvl::LaunchOptions& launch, qvl::SettingsStore& store,
                                        qvl::Prompter& prompter) {
    std::string dir = launch.folder;
    if (launch.source == qvl::FolderSource::CurrentDirectory) return std::nullopt;
    if (launch.source != qvl::FolderSource::Given) {
        const auto chosen = qvl::chooseProgramFolder(
            store, prompter, [](const std::string& at) { return qvl::FolderChooserWindow::Ask(at); },
            launch.source == qvl::FolderSource::Choose);
        if (!chosen) return 0;
        dir = *chosen;
    }
    const qvl::FolderEntry entry = qvl::enterProgramFolder(dir);
    if (entry.entered()) return std::nullopt;
    const qvl::Notice trouble = qvl::folderTroubleNotice(entry);
    std::fprintf(stderr, "%s\n", trouble.text.c_str());
    prompter.notify(trouble);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string name = nameOf(argc, argv);
    const auto usageError = [&](const qvl::LaunchOptions& o) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.c_str(), o.error.c_str(), name.c_str());
        return 2;
    };
    // The whole command line is read before the windows start: help, the
    // version and usage errors answer without a display, and a start with
    // nowhere to show the window says so instead of the toolkit aborting.
    const qvl::LaunchOptions launch = qvl::parseLaunchOptions(argumentsAfterName(argc, argv));
    if (launch.help) {
        std::fputs(qvl::launchUsage(name).c_str(), stdout);
        return 0;
    }
    if (launch.version) {
        std::printf("%s %s\n", name.c_str(), qvl::versionString());
        return 0;
    }
    if (!launch.error.empty()) return usageError(launch);
    const std::string noDisplay = qvl::displayTrouble(launch, std::getenv("QT_QPA_PLATFORM"),
                                                      std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    if (!noDisplay.empty()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), noDisplay.c_str());
        return 1;
    }
    QApplication app(argc, argv);  // takes its own options (-platform, -style, ...) out of argv
    const qvl::Role role = qvl::roleFromProgramName(argc > 0 ? argv[0] : "QVLBasic");
    QApplication::setWindowIcon(qvl::ui::programIcon());
    // The program as it was started, links not followed: a workstation's
    // shortcut must start it under its workstation name.
    const QString arg0 = argc > 0 ? QFile::decodeName(argv[0]) : QString();
    const QString startedAs = arg0.contains('/') ? QDir::current().absoluteFilePath(arg0)
                                                 : QStandardPaths::findExecutable(arg0);

    qvl::QtSettingsStore store;
    qvl::WindowPrompter prompter;
    // The program folder is the current directory at start-up, or the one
    // the command line names, which then becomes the current directory.
    if (const std::optional<int> end = enterProgramFolderOf(launch, store, prompter)) return *end;
    const qvl::ProgramFolder folder(QDir::currentPath().toStdString(), qvl::computerName());
    qvl::installSounds(folder);

    qvl::SystemClock clock;
    qvl::EmployeeStore employees(folder, prompter);
    qvl::SoundPlayer sounds;

    qvl::TimeSyncClient timeSync;
    qvl::StartupHooks hooks;
    hooks.runTimeSync = [&](const std::string& server) { timeSync.query(QString::fromLatin1(server.c_str())); };
    hooks.showClockSyncWindow = [&](bool found) {
        // Shown for a moment while the workstation starts; it closes itself.
        auto* w = new qvl::Form21(found);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        app.processEvents();
        QTimer::singleShot(900, w, &QWidget::close);
    };
    qvl::SntpServerClock serverClock(timeSync);
    qvl::SpawnRunner commands;
    hooks.showSecurityWindow = [&](qvl::SecurityRecord& record) {
        qvl::Form20 w(folder, role, record, prompter, qvl::SecurityServices{&commands, &serverClock});
        w.exec();
        return !w.cancelled();
    };
    // The password prompt checks against this computer's security record,
    // which start-up fills in; the department restriction lives for the run.
    qvl::SecurityRecord security;
    std::string departmentRestriction = qvl::kNoDepartmentRestriction;
    qvl::PasswordPromptContext passwords{security, employees.slots, clock, qvl::serviceCodeScale(store),
                                         departmentRestriction};
    hooks.askStartPassword = [&] {
        security = qvl::chooseSecurity(folder, role).record.value_or(qvl::SecurityRecord{});
        return qvl::AskPassword(qvl::PasswordPurpose::StartUp, passwords) != 0;
    };
    hooks.clock = &clock;
    qvl::StartupResult start = qvl::runStartup(folder, role, store, employees, prompter, hooks,
                                               qvl::dateOrderFromLocale(),
                                               QFileInfo("/proc/self/exe").canonicalFilePath().toStdString());
    if (!start.proceed) return 0;

    security = start.state.security;

    qvl::ClockWindowHooks windowHooks;
    windowHooks.playSound = [&](const std::string& path) { sounds.play(path); };
    windowHooks.showSecurityWindow = hooks.showSecurityWindow;
    windowHooks.runTimeSync = hooks.runTimeSync;
    windowHooks.mailProgram = std::make_shared<qvl::XdgMailProgram>();
    windowHooks.documentViewer = std::make_shared<qvl::DesktopDocumentViewer>();
    // Every PDF file a window prints says where it went; where people may
    // leave the clock, its folder can be opened.
    windowHooks.printers = std::make_shared<qvl::TellingPrintService>(
        std::make_shared<qvl::QtPrintService>(), prompter,
        qvl::mayLeaveTheClock(start.state.level) ? windowHooks.documentViewer.get() : nullptr);
    windowHooks.programPath = QFile::encodeName(startedAs.isEmpty() ? QCoreApplication::applicationFilePath() : startedAs)
                                  .toStdString();
    qvl::Form1* windowPtr = nullptr;
    windowHooks.askPassword = [&](qvl::PasswordPurpose p) {
        security = start.state.security;  // as last recorded
        return qvl::AskPassword(p, passwords, windowPtr) != 0;
    };
    qvl::PinContext pins{employees, start.state.settings, clock,
                         [&](int slot) { return qvl::hasNewMail(folder, employees.slots[static_cast<size_t>(slot)]); },
                         nullptr};
    qvl::WindowClockQuestions questions(pins);
    windowHooks.askFindName = [&]() -> std::optional<int> {
        const qvl::PinResult r = qvl::Form7::FindCard(windowPtr, pins);
        if (!r.accepted) return std::nullopt;
        return r.slot;
    };
    windowHooks.card.askNote = [&](bool statusMessage, const std::string& current) {
        return qvl::Form19::Ask(windowPtr, statusMessage ? qvl::Form19::Panel::StatusMessage : qvl::Form19::Panel::CardNote,
                                current);
    };
    windowHooks.card.askMiles = [&](int current) { return qvl::MilesWindow::Ask(windowPtr, current); };
    windowHooks.card.askTips = [&](bool openedByEmployee) {
        return qvl::Form7::AskTips(windowPtr, pins, openedByEmployee);
    };
    windowHooks.askAlert = [&]() -> std::optional<std::pair<std::string, std::string>> {
        const qvl::PinResult who = qvl::Form7::AskAlertName(windowPtr, pins);
        if (!who.accepted) return std::nullopt;
        const auto text = qvl::Form26::RunAlertForm(windowPtr, clock);
        if (!text) return std::nullopt;
        return std::make_pair(who.mailboxName, *text);
    };
    // "Messages": the employee's name, then the PIN.
    windowHooks.askMessagesName = [&]() -> std::optional<int> {
        const qvl::PinResult who = qvl::Form7::AskMessagesName(windowPtr, pins);
        if (!who.accepted) return std::nullopt;
        return who.slot;
    };
    windowHooks.showCardCreation = [&] {
        // The employee list follows the department the accepted password limited the manager to.
        qvl::CardCreationContext cards{folder, employees, departmentRestriction, clock, start.state.settings.dates,
                                       prompter,
                                       [&](QWidget* over) { qvl::Form23::Run(folder, prompter, over); }};
        qvl::Form4::Run(windowPtr, cards);
    };
    windowHooks.showEmployeeDatabase = [&] {
        qvl::WindowAccrualQuestions accrualQuestions(windowPtr);
        qvl::EmployeeWindowContext context{folder,    employees, start.state.settings,   clock,
                                           prompter,  accrualQuestions, windowHooks.printers.get()};
        qvl::EmployeeWindowHooks employeeHooks;
        employeeHooks.showCardCreation = windowHooks.showCardCreation;
        // The password that opened the database opens the mailbox too.
        employeeHooks.showMessageCenter = [&] { windowPtr->messages()->openManagementMailbox(); };
        return qvl::Form3::Run(windowPtr, context, employeeHooks);
    };
    // The manager panel's project chooser follows the same restriction.
    windowHooks.departmentRestriction = [&] { return departmentRestriction; };
    windowHooks.showMissingCard = [&](int slot) {
        qvl::MissingCard card(folder, employees, slot, clock, start.state.settings.dates);
        return qvl::MissingCardPanel::Show(
            windowPtr, card, [&] { return qvl::Form7::SendManagementAlert(windowPtr, pins, slot); }, prompter,
            start.state.settings.twentyFourHour);
    };
    qvl::Form1 window(folder, start.state, employees, store, clock, prompter, questions, windowHooks);
    questions.setParent(&window);
    windowPtr = &window;
    prompter.setParent(&window);
    passwords.clockWindow = &window;
    qvl::ui::setNoticeSoundPlayer([&](const char* file) {
        if (start.state.settings.sound) sounds.play(folder.path(file));
    });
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
