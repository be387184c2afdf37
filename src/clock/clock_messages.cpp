/*
 * Connects the clock window to the mail check and to the message windows. A single-shot timer runs
 * the first check after start-up. Each check asks mail_ what changed, and only the parts that
 * changed are updated: the bulletin ticker, the birthday menu and the alert count. The new state
 * is then reported through checked. The message center is followed by a fresh check, and so is a
 * bulletin edit that returns true. Password and PIN hooks in the context are optional; when a hook
 * is unset, the window opens without asking.
 */
#include "clock/clock_messages.h"

#include <QActionGroup>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "messages/alert_view_window.h"
#include "messages/bulletin_ticker.h"
#include "messages/bulletin_window.h"
#include "messages/employee_alerts.h"
#include "messages/message_center_window.h"
#include "ui/look.h"

namespace qvl {

namespace {
// The first check after start-up; the checks after it run on the rounds of
// the live rack (see Form1::refreshRack).
constexpr int kFirstCheckMs = 1600;
}  // namespace

ClockMessages::ClockMessages(ClockMessagesContext context, QWidget* window)
    : QObject(window),
      context_(std::move(context)),
      window_(window),
      mail_(context_.folder, context_.clock, context_.settings.dates) {
    ticker_ = new BulletinTicker(window);
    birthdayMenu_ = new QMenu(window);
    birthdayMenu_->setObjectName(QStringLiteral("birthdayMenu"));
    birthdayMenu_->setTitle(QLatin1String(birthday_text::Menu));
    birthdayMenu_->setFont(ui::font(11));
    // Because the timer is single-shot, it never repeats the check itself; without setSingleShot
    // it would poll every kFirstCheckMs on its own.
    Timer10 = new QTimer(this);
    Timer10->setObjectName(QStringLiteral("Timer10"));
    Timer10->setSingleShot(true);
    Timer10->setInterval(kFirstCheckMs);
    connect(Timer10, &QTimer::timeout, this, &ClockMessages::check);
    Timer10->start();
}

void ClockMessages::check() {
    // changes tells which parts of the state moved since the last check, so unchanged parts are
    // not redrawn and checked is emitted only when any of them did.
    const ClockMailChanges changes = mail_.check(context_.employees.slots);
    const ClockMailState& s = mail_.state();
    if (changes.ticker) {
        // With no ticker text, the ticker is stopped rather than left running on an empty string.
        if (s.ticker)
            ticker_->start(ui::latin1(*s.ticker));
        else
            ticker_->stop();
    }
    // The menu is not refilled under the person choosing from it; the
    // choice itself checks again.
    if (changes.birthdays && !birthdayMenu_->isVisible()) fillBirthdayMenu();
    if (changes.alerts) Q_EMIT alertsCounted(s.alertCount);
    if (changes.any()) Q_EMIT checked(s);
}

// ---- The message center ------------------------------------------------------

void ClockMessages::openCenter(const std::string& mailbox, bool employeeView, int slot) {
    // The context is built on each call, so the center sees the current employee slots and the
    // current printer setting from printing().
    MessageCenterContext context{context_.folder, context_.employees.slots, context_.clock, context_.settings.dates,
                                 context_.prompter, printing()};
    Form10::Run(window_, context, mailbox, employeeView, slot);
    check();
    // Messages read or written change the rack's markers.
    Q_EMIT employeeMailChanged();
}

void ClockMessages::openManagementCenter() {
    // A hook that returns false leaves the mailbox closed; with no hook set, the mailbox opens
    // directly.
    if (context_.managementPassword && !context_.managementPassword(PasswordPurpose::MessageCenter)) return;
    openManagementMailbox();
}

void ClockMessages::openManagementMailbox() {
    // Asks for no password; openManagementCenter is the path that checks it first.
    ui::playNoticeSound(ui::kClockSound);
    openCenter(kManagementMailbox, false, 0);
}

void ClockMessages::openEmployeeMessages() {
    if (!context_.askMessagesName) return;
    const std::optional<int> slot = context_.askMessagesName();
    // Slots are 1-based, up to kEmployeeSlots. A cancelled prompt or a number outside that range
    // opens nothing.
    if (!slot || *slot < 1 || *slot > kEmployeeSlots) return;
    openCenter(mailboxName(context_.employees.slots[static_cast<size_t>(*slot)]), true, *slot);
}

void ClockMessages::openMailbox(int slot) {
    if (slot < 1 || slot > kEmployeeSlots) return;
    if (context_.provePin && !context_.provePin(slot)) return;
    openCenter(mailboxName(context_.employees.slots[static_cast<size_t>(slot)]), true, slot);
}

MessagePrinting ClockMessages::printing() const {
    MessagePrinting p = context_.printing;
    // The printer setting always comes from the settings and replaces whatever the context's
    // printing holds.
    p.printerSetting = context_.settings.printer;
    return p;
}

// ---- Bulletins and birthdays -------------------------------------------------

void ClockMessages::openBulletinEditor() {
    if (context_.managementPassword && !context_.managementPassword(PasswordPurpose::BulletinEditor)) return;
    // Only a true result from the editor leads to a new check.
    if (BulletinWindow::Run(window_, context_.folder, context_.clock, context_.settings.dates, context_.prompter))
        check();
}

void ClockMessages::fillBirthdayMenu() {
    // The menu is rebuilt from scratch; clearing it first keeps old entries from piling up on each
    // refill.
    birthdayMenu_->clear();
    const ClockMailState& s = mail_.state();
    for (const BirthdayEntry& e : s.birthdays.entries) birthdayMenu_->addAction(ui::latin1(e.caption()));
    if (s.birthdays.entries.empty()) birthdayMenu_->addAction(QLatin1String(birthday_text::NoneComing))->setEnabled(false);
    birthdayMenu_->addSeparator();
    QMenu* announce = birthdayMenu_->addMenu(QLatin1String(birthday_text::Announce));
    announce->setObjectName(QStringLiteral("announceMenu"));
    announce->setFont(birthdayMenu_->font());
    auto* group = new QActionGroup(announce);
    // The index i must follow the order of the BirthdayChoice values, because the same i sets the
    // check mark and is passed to chooseBirthday.
    for (int i = 0; i < 4; ++i) {
        QAction* a = announce->addAction(QLatin1String(kBirthdayChoiceTexts[i]));
        a->setCheckable(true);
        a->setChecked(static_cast<int>(s.choice) == i);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { chooseBirthday(static_cast<BirthdayChoice>(i)); });
    }
}

void ClockMessages::showBirthdays(QPoint at) {
    // Checking first means a birthday change refills the still-hidden menu before it pops up.
    check();
    birthdayMenu_->popup(at);
}

void ClockMessages::chooseBirthday(BirthdayChoice choice) {
    // A nonzero result means the choice was not stored. The user is told, and check still runs so
    // the marks follow what mail_ now holds.
    if (mail_.choose(choice) != 0)
        context_.prompter.notify({birthday_text::NotSaved, birthday_text::NotSavedTitle, Icon::Exclamation});
    check();
}

// ---- Alerts ----------------------------------------------------------------------

void ClockMessages::openAlertView() {
    AlertViewWindow::Run(window_, context_.folder, context_.prompter, printing());
    // The count is taken from the folder directly rather than through check, so it is emitted even
    // when mail_ saw no change.
    Q_EMIT alertsCounted(countEmployeeAlerts(context_.folder));
}

}  // namespace qvl
