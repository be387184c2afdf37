/*
 * Builds the clock window's Options menu and carries out its entries. Checkable entries are wired
 * through add, which runs the handler and then showMarks, so each check mark is reread from
 * SetupOptions, the messaging flag file and the autostart state rather than left as Qt toggled it.
 * Backup, restore, notifications, alarms and the two archive entries only emit signals for the
 * clock window to act on. setManagementShown and showMarks find entries again by caption through
 * entry, so every caption they name must be present in the menu tree.
 */
#include "clock/setup_menu.h"

#include <QApplication>
#include <QBuffer>
#include <QStandardPaths>

#include "admin/autostart.h"
#include "admin/desktop_shortcut.h"
#include "admin/program_defaults_window.h"
#include "admin/project_list_window.h"
#include "messages/default_printer_panel.h"
#include "messages/message_store.h"
#include "ui/look.h"

namespace qvl {

namespace t = setup_text;

// options_ gets the caller's password question and QApplication::beep as its hooks, and reads the
// role and settings of the same StationState the menu keeps a reference to.
SetupMenu::SetupMenu(const ProgramFolder& folder, StationState& state, SettingsStore& store, const Clock& clock,
                     Prompter& prompter, std::function<bool(PasswordPurpose)> askPassword, std::string programPath,
                     QWidget* parent)
    : QMenu(parent),
      folder_(folder),
      state_(state),
      store_(store),
      prompter_(prompter),
      programPath_(std::move(programPath)),
      options_(folder, state.role, state.settings, store, clock, prompter,
               SetupHooks{std::move(askPassword), [] { QApplication::beep(); }}) {
    setObjectName(QStringLiteral("setupMenu"));
    setTitle(QStringLiteral("Setup"));
    setFont(ui::font(11));
    add(this, t::EditProgramDefaults, &SetupMenu::editProgramDefaults);
    add(this, t::SelectPrinter, &SetupMenu::selectDefaultPrinter);
    addSeparator();
    add(this, t::SoundOn, &SetupMenu::toggleSound, true);
    printing_ = addMenu(QLatin1String(t::Printing));
    printing_->setFont(font());
    add(printing_, t::PrintingEnabled, &SetupMenu::clickPrintingEnabled, true);
    add(printing_, t::BackOfCard, &SetupMenu::clickBackOfCard, true);
    add(this, t::PinChange, &SetupMenu::togglePinChange, true);
    add(this, t::CommandAccess, &SetupMenu::clickCommandAccess, true);
    addSeparator();
    add(this, t::Shortcut, &SetupMenu::createShortcut);
    add(this, autostart_text::MenuEntry, &SetupMenu::toggleAutostart, true);
    backup_ = addMenu(QLatin1String(t::BackupRestore));
    backup_->setFont(font());
    // Backup and Restore are plain actions that only emit signals, so they bypass add and its
    // showMarks refresh.
    connect(backup_->addAction(QLatin1String(t::Backup)), &QAction::triggered, this, &SetupMenu::backupChosen);
    connect(backup_->addAction(QLatin1String(t::Restore)), &QAction::triggered, this, &SetupMenu::restoreChosen);
    add(this, t::ProjectList, &SetupMenu::editProjectList);
    notifications_ = addAction(QLatin1String(t::EmailNotifications));
    connect(notifications_, &QAction::triggered, this, &SetupMenu::notificationsChosen);
    alarms_ = addAction(QLatin1String(t::Alarms));
    connect(alarms_, &QAction::triggered, this, &SetupMenu::alarmsChosen);
    add(this, t::Messaging, &SetupMenu::toggleMessaging, true);
    tuneUp_ = addMenu(QLatin1String(t::TuneUp));
    tuneUp_->setFont(font());
    connect(tuneUp_->addAction(QLatin1String(t::CreateArchive)), &QAction::triggered, this, &SetupMenu::archiveChosen);
    connect(tuneUp_->addAction(QLatin1String(t::RetrieveArchive)), &QAction::triggered, this,
            &SetupMenu::retrieveChosen);

    // Marks are refreshed each time the menu opens, so state changed elsewhere since the last
    // click shows, and once now so the actions start with the right marks.
    connect(this, &QMenu::aboutToShow, this, &SetupMenu::showMarks);
    showMarks();
}

// Creates the action in menu and, on trigger, calls the member handler and then showMarks, which
// overwrites the check state Qt flipped on the click with the option's real state; a click the
// handler does not carry out therefore leaves the mark as it was.
QAction* SetupMenu::add(QMenu* menu, const char* caption, void (SetupMenu::*handler)(), bool checkable) {
    QAction* a = menu->addAction(QLatin1String(caption));
    a->setCheckable(checkable);
    connect(a, &QAction::triggered, this, [this, handler] {
        (this->*handler)();
        showMarks();
    });
    return a;
}

// Searches every QAction below this menu, including the actions of submenus made by addMenu and
// the submenus' own menu actions, by exact text; the first match wins and nullptr is returned when
// none matches. Callers dereference the result, so each caption passed must exist.
QAction* SetupMenu::entry(const char* caption) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->text() == QLatin1String(caption)) return a;
    return nullptr;
}

// Only the five listed entries and the Printing, Backup and Tune Up submenus are hidden; sound,
// printer choice, shortcut and autostart stay for every user. A submenu is hidden through its
// menuAction, which hides its whole subtree.
void SetupMenu::setManagementShown(bool on) {
    for (const char* caption : {t::EditProgramDefaults, t::PinChange, t::CommandAccess, t::ProjectList, t::Messaging})
        entry(caption)->setVisible(on);
    printing_->menuAction()->setVisible(on);
    backup_->menuAction()->setVisible(on);
    notifications_->setVisible(on);
    alarms_->setVisible(on);
    tuneUp_->menuAction()->setVisible(on);
}

// Sound, printing, back of card, PIN and command-access marks come from options_; messaging and
// autostart are read afresh from the folder flag file and the autostart entry.
void SetupMenu::showMarks() {
    const SetupMarks m = options_.marks();
    entry(t::SoundOn)->setChecked(m.sound);
    entry(t::PrintingEnabled)->setChecked(m.printingEnabled);
    entry(t::BackOfCard)->setChecked(m.backOfCard);
    entry(t::PinChange)->setChecked(m.pinChangeDisabled);
    entry(t::CommandAccess)->setChecked(m.commandAccessDisabled);
    entry(t::Messaging)->setChecked(employeeMessagingOn(folder_));
    entry(autostart_text::MenuEntry)->setChecked(autostartIsOn());
}

// defaultsChanged is emitted however the form was closed, so the window hears of it even when
// nothing changed.
void SetupMenu::editProgramDefaults() {
    ProgramDefaultsForm form(folder_, state_.settings, store_, prompter_);
    Form16::Run(form, parentWidget());
    Q_EMIT defaultsChanged();
}

void SetupMenu::editProjectList() { Form23::Run(folder_, prompter_, parentWidget()); }

void SetupMenu::toggleSound() { options_.toggleSound(); }
void SetupMenu::clickPrintingEnabled() { options_.clickPrintingEnabled(); }
void SetupMenu::clickBackOfCard() { options_.clickBackOfCard(); }
void SetupMenu::togglePinChange() { options_.togglePinChange(); }
void SetupMenu::clickCommandAccess() { options_.clickCommandAccess(); }

void SetupMenu::toggleMessaging() {
    // Switched off, a flag file that will not go is ignored; switched on,
    // a flag file that cannot be made leaves messaging off: tell so.
    const bool on = !employeeMessagingOn(folder_);
    // The new state is taken from the flag file, not from the check mark Qt already flipped; a
    // failed switch-off stays silent, and the showMarks run by add then shows the flag file as it
    // is.
    if (setEmployeeMessaging(folder_, on) != 0 && on)
        prompter_.notify({"Employee messaging could not be switched on: the program folder could not be written.",
                          "Employee Messaging", Icon::Exclamation});
}

// Builds a desktop launcher that starts this program on this program folder, placed both on the
// desktop and among the user's applications.
void SetupMenu::createShortcut() {
    DesktopShortcut s;
    s.program = programPath_;
    s.folder = folder_.root();
    // A trailing slash is dropped unless the root is only "/", e.g. "/srv/qvl/" becomes
    // "/srv/qvl".
    if (s.folder.size() > 1 && s.folder.back() == '/') s.folder.pop_back();
    // The icon path lies in the hicolor theme under the user's data location; its bytes are the
    // program pixmap at 256 pixels, encoded as PNG into memory.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    s.icon = (data + "/icons/hicolor/256x256/apps/quorvel-basic.png").toStdString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ui::programIconPixmap(256).save(&buffer, "PNG");
    s.iconBytes = png.toStdString();
    s.places = {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString(),
                QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation).toStdString()};
    // A launcher that could not be written was reported to the user.
    (void)createDesktopShortcut(s, prompter_);
}

// Flips the autostart entry according to its present state and reports the outcome every time:
// information icon when err is 0, exclamation otherwise.
void SetupMenu::toggleAutostart() {
    AutostartResult result;
    if (autostartIsOn()) {
        result = switchAutostartOff();
    } else {
        AutostartEntry e;
        // The program as it was started: its name keeps this station's role.
        e.program = programPath_.empty() ? autostartProgram(state_.role, "") : programPath_;
        e.folder = folder_.root();
        if (e.folder.size() > 1 && e.folder.back() == '/') e.folder.pop_back();
        result = switchAutostartOn(e);
    }
    prompter_.notify({result.message, autostart_text::Title, result.err == 0 ? Icon::Information : Icon::Exclamation});
}

void SetupMenu::selectDefaultPrinter() {
    // Without a printing service the choice is still there: PDF files.
    struct NoPrinters final : PrintService {
        std::vector<std::string> printers() const override { return {}; }
        std::string systemDefault() const override { return {}; }
        std::optional<std::string> print(const PrintDocument&, const PrintTarget&) override {
            return "Printing is not available on this computer.";
        }
    } none;
    // none lives only for this call, so the panel must not keep the service after Show returns; a
    // service set through setPrintService is used instead when present.
    PrintService& printers = printers_ ? *printers_ : none;
    (void)DefaultPrinterPanel::Show(parentWidget(), printers, store_, state_.settings.printer, prompter_);  // saved by the panel
}

}  // namespace qvl
