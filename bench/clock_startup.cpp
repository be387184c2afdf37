// Whole start of a station up to the first paint of the clock window, for
// timing with hyperfine and /usr/bin/time:
//
//   clock_startup FOLDER [COMPUTERNAME]
//
// Runs the start-up sequence on FOLDER (which must hold security settings),
// shows the clock window offscreen or on the display, and ends as soon as
// the window has been painted once, printing the milliseconds it took.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "clock/clock_window.h"
#include "clock/startup.h"
#include "platform/qt_settings_store.h"
#include "store/format.h"

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QObject::eventFilter(o, e);
    }
    bool seen = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer elapsed;
    elapsed.start();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: clock_startup FOLDER [COMPUTERNAME]\n");
        return 2;
    }
    const qvl::ProgramFolder folder(argv[1], argc > 2 ? argv[2] : "BENCH");
    qvl::MemorySettingsStore store;
    qvl::SilentPrompter prompter;
    qvl::EmployeeStore employees(folder, prompter);
    qvl::SystemClock clock;
    qvl::StartupHooks hooks;
    qvl::StartupResult start =
        qvl::runStartup(folder, qvl::Role::Host, store, employees, prompter, hooks, '1', "");
    if (!start.proceed) {
        std::fprintf(stderr, "start-up ended early (no security settings in the folder?)\n");
        return 1;
    }
    struct NoQuestions final : qvl::ClockQuestions {
        bool provePin(int) override { return false; }
        int askCarryOver(const qvl::Notice&) override { return 1; }
        int askRounding(int, int) override { return 0; }
    } questions;
    qvl::Form1 window(folder, start.state, employees, store, clock, prompter, questions, {});
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    window.resize(1280, 800);
    window.show();
    app.exec();
    std::printf("first paint after %lld ms, %zu employees\n", static_cast<long long>(elapsed.elapsed()),
                employees.lists.employees.size());
    return 0;
}
