// A program folder with a started host/server, for tests that drive the
// clock window: the security record they choose, the employees they put in
// the slots, and password hooks that record each purpose asked.
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "admin/security_file.h"
#include "clock/clock_window.h"
#include "clock/startup.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/prompter.h"
#include "store/settings.h"
#include "support/scripted_questions.h"

namespace qvl::test {

struct ClockWindowFixture {
    QTemporaryDir dir;
    ProgramFolder folder{dir.path().toStdString(), "FRONTDESK"};
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    EmployeeStore employees{folder, prompter};
    FixedClock clock;
    ScriptedQuestions questions;
    StartupResult started;
    std::vector<PasswordPurpose> asked;
    bool acceptPassword = true;
    ClockWindowHooks hooks;

    explicit ClockWindowFixture(const DateTime& now) : clock(now) {
        hooks.askPassword = [this](PasswordPurpose p) {
            asked.push_back(p);
            return acceptPassword;
        };
    }

    // Writes the security record and the employee file (the slots as the
    // test filled them), then starts the host/server on the folder.
    void startHost(const SecurityRecord& security) {
        if (writeHostSecurity(folder, security) != 0) qFatal("security file");
        if (employees.SaveEmployeeFile() != 0) qFatal("employee file");
        StartupHooks startHooks;
        started = runStartup(folder, Role::Host, store, employees, prompter, startHooks, '1', "");
        if (!started.proceed) qFatal("start-up");
    }

    // The clock window with the hooks as the test left them, shown at the
    // size of a small screen.
    std::unique_ptr<Form1> makeWindow() {
        auto w = std::make_unique<Form1>(folder, started.state, employees, store, clock, prompter, questions, hooks);
        w->resize(1024, 740);
        w->show();
        return w;
    }
};

}  // namespace qvl::test
