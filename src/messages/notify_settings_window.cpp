/*
 * Builds the frameless, modal dialog of the notification settings from the form's opening values,
 * and hands the screen back to the form. The constructor lays out three columns: employees,
 * schedule, and server with recipients. It then fills the employee list, which buildEmployees must
 * already have created. values() reads every widget into NotifyFormValues. Test Settings passes
 * them through form_.onScreen to a MailWorker that reports progress and its end by signals. Apply
 * passes them to form_.apply and closes the dialog only after a successful save.
 */
#include "messages/notify_settings_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>
#include <cstring>

#include "store/files.h"
#include "ui/look.h"

namespace qvl {

namespace t = notify_form_text;

namespace {

// This is appended to the shared dialog look; the class property that label() sets selects the
// caption and hint rules.
const char* const kStyle =
    "QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 12px; padding: 10px 8px 6px 8px;"
    " font-weight: bold; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #1f3b57; }"
    "QGroupBox QRadioButton, QGroupBox QCheckBox, QGroupBox QLabel { font-weight: normal; }"
    "QLabel.caption { font-weight: bold; color: #1f3b57; }"
    "QLabel.hint { color: #6b6457; font-style: italic; }"
    "QLabel#portSetting { color: #1f3b57; text-decoration: underline; }"
    "QToolButton { border: 1px solid #c9b98f; border-radius: 4px; padding: 2px 8px; background: white; }";

QLabel* label(const QString& text, const char* cls, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // A null class leaves the label with the default style.
    if (cls) l->setProperty("class", cls);
    return l;
}

QStringList hourChoices() {
    QStringList hours;
    // Two digits with a leading zero: "01" to "12".
    for (int h = 1; h <= 12; ++h) hours << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    return hours;
}

// The "Port Setting" label: a click pops up its menu.
class ClickLabel : public QLabel {
public:
    ClickLabel(const QString& text, std::function<void()> clicked, QWidget* parent)
        : QLabel(text, parent), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Any mouse button runs the callback, and the event is not passed on to QLabel.
    void mousePressEvent(QMouseEvent*) override { clicked_(); }

private:
    std::function<void()> clicked_;
};

}  // namespace

NotifySettingsWindow::NotifySettingsWindow(NotifySettingsForm& form, Prompter& prompter, TestMailSend testSend,
                                           QWidget* parent)
    : QDialog(parent), form_(form), prompter_(prompter), testSend_(std::move(testSend)) {
    setObjectName(QStringLiteral("NotifySettingsWindow"));
    setWindowTitle(QLatin1String(t::Caption));
    // There is no system frame; the caption is shown by the TitleLine at the top.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    ui::applyDialogLook(this);
    // Appended, so the shared dialog look set just above stays in force.
    setStyleSheet(styleSheet() + QLatin1String(kStyle));
    worker_ = new MailWorker(this);

    // Read once, before any widget is built; each build function takes its starting values from
    // it.
    const NotifyFormValues v = form_.opening();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 10);
    root->setSpacing(6);
    auto* drag = new ui::TitleLine(QLatin1String(t::Caption), this);
    drag->setToolTip(QLatin1String(t::DragBar));
    root->addWidget(drag);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 0, 12, 0);
    body->setSpacing(10);
    auto* left = new QVBoxLayout;
    left->addWidget(buildEmployees(), 1);
    // Stretch factors of 5, 4 and 6 share the width among the three columns.
    body->addLayout(left, 5);
    auto* middle = new QVBoxLayout;
    middle->addWidget(buildSchedule(v), 1);
    body->addLayout(middle, 4);
    auto* right = new QVBoxLayout;
    right->addWidget(buildServer(v));
    right->addWidget(buildRecipients(v));
    right->addStretch(1);
    body->addLayout(right, 6);
    root->addLayout(body, 1);

    // employees_ is created in buildEmployees, so this loop must stay after it. The slot is
    // carried in UserRole so that values() can return it together with the tick.
    for (const NotifyEmployeeLine& line : v.employees) {
        auto* item = new QListWidgetItem(ui::latin1(line.text), employees_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(line.ticked ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, line.slot);
    }

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 0, 12, 0);
    progress_ = label(QString(), "hint", this);
    progress_->setObjectName(QStringLiteral("progressCaption"));
    bottom->addWidget(progress_, 1);
    test_ = ui::makeButton(QLatin1String(t::TestSettings), "TestSettings", this);
    auto* apply = ui::makeButton(QLatin1String(t::Apply), "Apply", this, true);
    auto* close = ui::makeButton(QLatin1String(t::Close), "Close", this);
    bottom->addWidget(test_);
    bottom->addWidget(apply);
    bottom->addWidget(close);
    root->addLayout(bottom);

    connect(test_, &QPushButton::clicked, this, &NotifySettingsWindow::testSettings);
    connect(apply, &QPushButton::clicked, this, &NotifySettingsWindow::applyClicked);
    // Close rejects the dialog without saving anything.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Progress captions from the worker go straight into the hint label at the bottom.
    connect(worker_, &MailWorker::progress, this,
            [this](const QString& caption) { progress_->setText(caption); });
    connect(worker_, &MailWorker::finished, this, &NotifySettingsWindow::testEnded);

    resize(960, 600);
}

// ---- The watched employees ------------------------------------------------------

QWidget* NotifySettingsWindow::buildEmployees() {
    auto* box = new QGroupBox(QStringLiteral("Employees Watched"), this);
    auto* l = new QVBoxLayout(box);
    employees_ = new QListWidget(box);
    employees_->setObjectName(QStringLiteral("employees"));
    l->addWidget(employees_, 1);
    // Two rows of buttons keep the column narrow enough for a 1024-pixel screen.
    auto* buttons = new QGridLayout;
    auto* all = ui::makeButton(QLatin1String(t::SelectAll), "SelectAll", box);
    auto* none = ui::makeButton(QLatin1String(t::Clear), "Clear", box);
    auto* reset = ui::makeButton(QLatin1String(t::Reset), "Reset", box);
    buttons->addWidget(all, 0, 0);
    buttons->addWidget(none, 0, 1);
    buttons->addWidget(reset, 1, 0, 1, 2);
    l->addLayout(buttons);
    connect(all, &QPushButton::clicked, this, &NotifySettingsWindow::selectAll);
    connect(none, &QPushButton::clicked, this, &NotifySettingsWindow::clearAll);
    connect(reset, &QPushButton::clicked, this, &NotifySettingsWindow::resetList);
    return box;
}

void NotifySettingsWindow::selectAll() {
    for (int i = 0; i < employees_->count(); ++i) employees_->item(i)->setCheckState(Qt::Checked);
    // The guard keeps an empty list from being given a current row.
    if (employees_->count()) employees_->setCurrentRow(0);
}

void NotifySettingsWindow::clearAll() {
    for (int i = 0; i < employees_->count(); ++i) employees_->item(i)->setCheckState(Qt::Unchecked);
    if (employees_->count()) employees_->setCurrentRow(0);
}

void NotifySettingsWindow::resetList() {
    // A No answer leaves the list untouched.
    if (!prompter_.ask({t::ResetQuestion, t::ResetTitle, Icon::Exclamation})) return;
    // The list may already be gone; nothing to tell the user either way.
    (void)form_.eraseNotifyList();
}

// ---- Schedule: on or off, interval, hours, days, the sending computer ---------------

QToolButton* NotifySettingsWindow::pickButton(const std::string& text, const QStringList& choices, bool leadingBlank,
                                              QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(ui::latin1(text));
    // InstantPopup opens the menu on any click, so the button works as a drop-down.
    b->setPopupMode(QToolButton::InstantPopup);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(b);
    for (const QString& c : choices)
        connect(menu->addAction(c), &QAction::triggered, b,
                [b, c, leadingBlank] { b->setText(leadingBlank ? QLatin1Char(' ') + c : c); });
    b->setMenu(menu);
    b->setMinimumWidth(52);
    return b;
}

QWidget* NotifySettingsWindow::buildSchedule(const NotifyFormValues& v) {
    auto* box = new QGroupBox(QStringLiteral("Schedule"), this);
    auto* l = new QVBoxLayout(box);
    l->setSpacing(4);

    l->addWidget(label(QLatin1String(t::EnableCaption), "caption", box));
    auto* yesNo = new QHBoxLayout;
    yes_ = new QRadioButton(QLatin1String(t::Yes), box);
    no_ = new QRadioButton(QLatin1String(t::No), box);
    yes_->setObjectName(QStringLiteral("Yes"));
    no_->setObjectName(QStringLiteral("No"));
    (v.enabled ? yes_ : no_)->setChecked(true);
    yesNo->addWidget(yes_);
    yesNo->addWidget(no_);
    yesNo->addStretch(1);
    l->addLayout(yesNo);

    l->addSpacing(6);
    l->addWidget(label(QStringLiteral("Send Every"), "caption", box));
    interval_ = new QComboBox(box);
    interval_->setObjectName(QStringLiteral("interval"));
    for (const char* text : kNotifyIntervals) interval_->addItem(QLatin1String(text));
    // The opening value is always one of these items, because opening() picks it from the same
    // kNotifyIntervals.
    interval_->setCurrentText(ui::latin1(v.interval));
    l->addWidget(interval_);

    l->addSpacing(6);
    l->addWidget(label(QStringLiteral("Between"), "caption", box));
    auto* hours = new QHBoxLayout;
    const QStringList amPm{QStringLiteral("am"), QStringLiteral("pm")};
    hours_[0] = pickButton(v.fromHour, hourChoices(), true, box);
    hours_[1] = pickButton(v.fromAmPm, amPm, false, box);
    hours_[2] = pickButton(v.toHour, hourChoices(), true, box);
    hours_[3] = pickButton(v.toAmPm, amPm, false, box);
    hours->addWidget(hours_[0]);
    hours->addWidget(hours_[1]);
    hours->addWidget(label(QStringLiteral("to"), nullptr, box));
    hours->addWidget(hours_[2]);
    hours->addWidget(hours_[3]);
    hours->addStretch(1);
    l->addLayout(hours);

    l->addSpacing(6);
    l->addWidget(label(QStringLiteral("On"), "caption", box));
    auto* days = new QGridLayout;
    for (size_t d = 0; d < 7; ++d) {
        days_[d] = new QCheckBox(QLatin1String(t::Days[d]), box);
        days_[d]->setChecked(v.days[d]);
        // Four boxes per row: Sun..Wed on the first row, Thu..Sat on the second.
        days->addWidget(days_[d], static_cast<int>(d / 4), static_cast<int>(d % 4));
    }
    l->addLayout(days);

    l->addSpacing(6);
    l->addWidget(label(QLatin1String(t::SendFromCaption), "caption", box));
    senders_ = new QListWidget(box);
    senders_->setObjectName(QStringLiteral("senders"));
    for (const std::string& name : form_.senders()) {
        auto* item = new QListWidgetItem(ui::latin1(name), senders_);
        // An exact match with the opening value. A blank sendFrom leaves no item current, and
        // values() then returns sendFrom blank.
        if (name == v.sendFrom) senders_->setCurrentItem(item);
    }
    l->addWidget(senders_, 1);
    return box;
}

// ---- The SMTP server -------------------------------------------------------------

QWidget* NotifySettingsWindow::buildServer(const NotifyFormValues& v) {
    auto* box = new QGroupBox(QStringLiteral("Outgoing Mail Server (SMTP)"), this);
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(4);
    auto line = [&](int row, const QString& caption, const std::string& value, const char* name) {
        auto* e = new QLineEdit(ui::latin1(value), box);
        e->setObjectName(QLatin1String(name));
        g->addWidget(label(caption, nullptr, box), row, 0);
        g->addWidget(e, row, 1, 1, 3);
        return e;
    };
    // The rows are server 0, port 1 (set up below), sender 2 and password 3.
    server_ = line(0, QStringLiteral("Server"), v.server, "server");
    sender_ = line(2, QStringLiteral("Sender's Address"), v.sender, "sender");
    // This is the opened password, or empty when it was sealed elsewhere.
    password_ = line(3, QStringLiteral("Password"), v.password, "password");
    password_->setEchoMode(QLineEdit::Password);

    g->addWidget(label(QStringLiteral("Port"), nullptr, box), 1, 0);
    port_ = new QLineEdit(ui::latin1(v.port), box);
    port_->setObjectName(QStringLiteral("port"));
    port_->setMaxLength(kPortTyped);
    // Digits only, at most five, and any rejected key beeps. A value above 65535 is clamped when
    // the form fills the settings.
    port_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), port_));
    port_->setMaximumWidth(80);
    connect(port_, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(port_);
    auto* help = new QToolButton(box);
    help->setObjectName(QStringLiteral("portHelp"));
    help->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    help->setToolTip(QStringLiteral("Port values"));
    connect(help, &QToolButton::clicked, this, &NotifySettingsWindow::showPortHelp);
    portRow->addWidget(help);
    portRow->addSpacing(12);
    portsMenu_ = new QMenu(this);
    portsMenu_->setObjectName(QStringLiteral("ports"));
    // Each action captures its own pointer into PortMenu, whose strings live for the whole
    // program.
    for (const char* p : t::PortMenu)
        connect(portsMenu_->addAction(QLatin1String(p)), &QAction::triggered, this,
                [this, p] { choosePortSetting(QLatin1String(p)); });
    auto* portSetting = new ClickLabel(
        QLatin1String(t::PortSetting), [this] { portsMenu_->popup(QCursor::pos()); }, box);
    portRow->addWidget(portSetting);
    portRow->addSpacing(6);
    portValue_ = new ClickLabel(
        QLatin1String(t::PortSettingValue), [this] { portsMenu_->popup(QCursor::pos()); }, box);
    portValue_->setObjectName(QStringLiteral("portSetting"));
    portRow->addWidget(portValue_);
    portRow->addStretch(1);
    g->addLayout(portRow, 1, 1, 1, 3);

    show_ = new QCheckBox(QLatin1String(t::Show), box);
    show_->setObjectName(QStringLiteral("Show"));
    // Show toggles only the echo mode; the text stays as it is.
    connect(show_, &QCheckBox::toggled, this,
            [this](bool on) { password_->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
    g->addWidget(show_, 4, 1);
    // The note explains why the box is empty and that a password typed here serves only the test.
    if (form_.passwordElsewhere()) {
        auto* note = label(ui::latin1(t::passwordElsewhere(form_.settings())), "hint", box);
        note->setObjectName(QStringLiteral("passwordNote"));
        note->setWordWrap(true);
        g->addWidget(note, 5, 1, 1, 3);
    }
    ssl_ = new QCheckBox(QLatin1String(t::Ssl), box);
    spa_ = new QCheckBox(QLatin1String(t::Spa), box);
    ssl_->setChecked(v.ssl);
    spa_->setChecked(v.spa);
    g->addWidget(ssl_, 6, 0, 1, 4);
    g->addWidget(spa_, 7, 0, 1, 4);
    g->setColumnStretch(3, 1);
    return box;
}

// The help text is only shown; it changes no field.
void NotifySettingsWindow::showPortHelp() { prompter_.notify({t::PortsHelp, t::PortsTitle, Icon::Information}); }

// Choosing from the menu changes only this label's text.
void NotifySettingsWindow::choosePortSetting(const QString& value) { portValue_->setText(value); }

QWidget* NotifySettingsWindow::buildRecipients(const NotifyFormValues& v) {
    auto* box = new QGroupBox(QStringLiteral("Send To"), this);
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(4);
    for (size_t i = 0; i < 3; ++i) {
        // The tick boxes are numbered 1..3, matching indexes 1..3 of Recipients and RecipientTicks
        // in the settings.
        recipientTicks_[i] = new QCheckBox(QString::number(i + 1), box);
        recipientTicks_[i]->setChecked(v.recipientTicks[i]);
        recipients_[i] = new QLineEdit(ui::latin1(v.recipients[i]), box);
        // This is the same limit opening() cuts stored lines to.
        recipients_[i]->setMaxLength(kRecipientTyped);
        recipients_[i]->setObjectName(QStringLiteral("recipient%1").arg(i + 1));
        g->addWidget(recipientTicks_[i], static_cast<int>(i), 0);
        g->addWidget(recipients_[i], static_cast<int>(i), 1);
    }
    return box;
}

// ---- Test, apply ---------------------------------------------------------------

NotifyFormValues NotifySettingsWindow::values() const {
    NotifyFormValues v;
    v.server = ui::toLatin1(server_->text());
    v.sender = ui::toLatin1(sender_->text());
    v.password = ui::toLatin1(password_->text());
    v.port = ui::toLatin1(port_->text());
    v.ssl = ssl_->isChecked();
    v.spa = spa_->isChecked();
    for (size_t i = 0; i < 3; ++i) {
        v.recipients[i] = ui::toLatin1(recipients_[i]->text());
        v.recipientTicks[i] = recipientTicks_[i]->isChecked();
    }
    v.enabled = yes_->isChecked();
    v.interval = ui::toLatin1(interval_->currentText());
    v.fromHour = ui::toLatin1(hours_[0]->text());
    v.fromAmPm = ui::toLatin1(hours_[1]->text());
    v.toHour = ui::toLatin1(hours_[2]->text());
    v.toAmPm = ui::toLatin1(hours_[3]->text());
    for (size_t d = 0; d < 7; ++d) v.days[d] = days_[d]->isChecked();
    for (int i = 0; i < employees_->count(); ++i) {
        const QListWidgetItem* item = employees_->item(i);
        // The text goes back with each line, but fill uses only the slot and the tick.
        v.employees.push_back({item->data(Qt::UserRole).toInt(), ui::toLatin1(item->text()),
                               item->checkState() == Qt::Checked});
    }
    if (const QListWidgetItem* from = senders_->currentItem()) v.sendFrom = ui::toLatin1(from->text());
    return v;
}

void NotifySettingsWindow::testSettings() {
    // Without a send function, or while a test runs, the click does nothing.
    if (!testSend_ || worker_->busy()) return;
    const NotifyFormValues v = values();
    // onScreen builds the mail values from a copy, so nothing is saved.
    const MailValues screen = form_.onScreen(v);
    // The button stays off until testEnded, so a second test cannot start meanwhile.
    test_->setEnabled(false);
    progress_->setText(ui::latin1(sendingProgressText(0, 0)));
    // The job holds copies only. Not started means one already runs: the
    // button is off until it ends.
    (void)worker_->start([send = testSend_, screen](const MailProgress& progress) { return send(screen, progress); });
}

// Runs on the worker's finished signal. It turns the button back on and clears the caption before
// it tells the outcome.
void NotifySettingsWindow::testEnded(bool sent, const QString& error) {
    test_->setEnabled(true);
    progress_->clear();
    // A sent mail gets the fixed text; otherwise the worker's error text is shown with no icon.
    if (sent)
        prompter_.notify({kNotifyTestSentText, kNotifyTestSentTitle, Icon::Information});
    else
        prompter_.notify({ui::toLatin1(error), kNotifyTestErrorTitle, Icon::None});
}

void NotifySettingsWindow::applyClicked() {
    const NotifyFormValues v = values();
    const NotifyApplyResult r = form_.apply(v);
    // On a failed save the dialog stays open with the values as typed, and the settings in memory
    // are unchanged.
    if (r.error != 0) {
        prompter_.notify({"The notification settings could not be saved: " + std::string(std::strerror(r.error)) + ".",
                          "Settings Not Saved", Icon::Exclamation});
        return;
    }
    // The password notice comes only after a successful save; accept then closes the dialog.
    if (!r.passwordNotice.empty()) prompter_.notify({r.passwordNotice, t::PasswordTitle, Icon::Information});
    accept();
}

}  // namespace qvl
