// The setup menu the clock window's Options button pops up: program
// defaults, sound, employee card printing, PIN change, Command/MS-DOS
// access, the desktop shortcut, the start at log-in, the project list, and the entries of later
// work.
#pragma once

#include <QMenu>
#include <functional>
#include <string>

#include "admin/setup_options.h"
#include "clock/startup.h"
#include "store/print_document.h"

namespace qvl {

class SetupMenu : public QMenu {
    Q_OBJECT
public:
    SetupMenu(const ProgramFolder& folder, StationState& state, SettingsStore& store, const Clock& clock,
              Prompter& prompter, std::function<bool(PasswordPurpose)> askPassword, std::string programPath,
              QWidget* parent);

    // The entries that belong to management are shown only with it.
    void setManagementShown(bool on);
    // An entry by its caption (submenus included).
    QAction* entry(const char* caption) const;
    const SetupOptions& options() const { return options_; }
    // The printers "Select Default Printer" lists; without them the entry
    // says it is not available.
    void setPrintService(PrintService* printers) { printers_ = printers; }

Q_SIGNALS:
    // The program defaults window closed: the company name, the clock and
    // the hour format may have changed.
    void defaultsChanged();
    // "Backup Data" and "Restore Data": the clock window opens the backup
    // and restore windows (a restore may reload the employee table).
    void backupChosen();
    void restoreChosen();
    // "Set Email Notifications": the clock window opens the settings.
    void notificationsChosen();
    // "Set  Alarms": the clock window opens the alarm panel.
    void alarmsChosen();
    // "Tune Up": "Create Time Card Archive" and "Retrieve Time Card Archive".
    void archiveChosen();
    void retrieveChosen();

private:
    QAction* add(QMenu* menu, const char* caption, void (SetupMenu::*handler)(), bool checkable = false);
    void showMarks();
    void editProgramDefaults();
    void editProjectList();
    void toggleSound();
    void clickPrintingEnabled();
    void clickBackOfCard();
    void togglePinChange();
    void clickCommandAccess();
    // "Enable Employee To Employee Messaging": the flag file "EME.RSC".
    void toggleMessaging();
    void createShortcut();
    // "Start the clock when this user logs in": the autostart entry.
    void toggleAutostart();
    void selectDefaultPrinter();

    const ProgramFolder& folder_;
    StationState& state_;
    SettingsStore& store_;
    Prompter& prompter_;
    std::string programPath_;
    SetupOptions options_;
    QMenu* printing_ = nullptr;
    QMenu* backup_ = nullptr;
    QMenu* tuneUp_ = nullptr;
    QAction* notifications_ = nullptr;
    QAction* alarms_ = nullptr;
    PrintService* printers_ = nullptr;
};

}  // namespace qvl
