/*
 * Builds the alarm panel's widgets over an AlarmEditor and sends each change straight to the
 * editor's working copy: the on boxes, time steppers, sound menu, repeat bar, weekday boxes and
 * silence box. The time and sound buttons show the copy through showAlarm, which each time or
 * sound edit calls again. Apply saves through the editor, tells the prompter when the file could
 * not be written and emits finished either way; Cancel only emits finished. Show wraps a panel in
 * a Form22 window, accepts it on finished and reports whether Apply was used.
 */
#include "messages/alarms_panel.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "messages/panel_window.h"
#include "ui/look.h"
#include "ui/stepper.h"

namespace qvl {

namespace text = alarm_text;

namespace {

// A flat caption button; the panel's style sheet gives flat buttons their border, white face and
// left-aligned text.
QPushButton* captionButton(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFlat(true);
    b->setMinimumWidth(110);
    return b;
}

}  // namespace

AlarmsPanel::AlarmsPanel(AlarmEditor& editor, Player play, Prompter& prompter, QWidget* parent)
    : QWidget(parent), editor_(editor), play_(std::move(play)), prompter_(prompter) {
    setObjectName(QStringLiteral("alarmsPanel"));
    // The flat selector styles the time and sound caption buttons; #timeEditor styles the popup
    // built by openTimeEditor.
    setStyleSheet(QStringLiteral(
        "QPushButton[flat=\"true\"] { border: 1px solid #d9cfb4; border-radius: 4px; background: white;"
        " padding: 3px 8px; text-align: left; min-height: 0; color: #1f3b57; }"
        "QPushButton[flat=\"true\"]:hover { background: #f3e6c2; }"
        "#timeEditor { background: #fffdf6; border: 1px solid #9c8a5c; border-radius: 6px; }"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const QPixmap symbol = style()->standardIcon(QStyle::SP_MediaVolume).pixmap(28, 28);
    root->addWidget(ui::makeBanner(QLatin1String(text::Caption), symbol, this));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(18, 12, 18, 6);
    body->setSpacing(16);

    auto* list = new QGroupBox(QLatin1String(text::Enable), this);
    auto* grid = new QGridLayout(list);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    for (int i = 0; i < AlarmEditor::kShown; ++i) {
        auto* on = new QCheckBox(QStringLiteral("Alarm %1").arg(i + 1), list);
        on->setObjectName(QStringLiteral("on%1").arg(i + 1));
        ons_[static_cast<size_t>(i)] = on;
        times_[static_cast<size_t>(i)] = captionButton(QStringLiteral("time%1").arg(i + 1), list);
        sounds_[static_cast<size_t>(i)] = captionButton(QStringLiteral("sound%1").arg(i + 1), list);
        // The filter lets a right click on a sound button play that sound (see eventFilter).
        sounds_[static_cast<size_t>(i)]->installEventFilter(this);
        grid->addWidget(on, i, 0);
        grid->addWidget(new QLabel(QLatin1String(text::Time), list), i, 1);
        grid->addWidget(times_[static_cast<size_t>(i)], i, 2);
        grid->addWidget(new QLabel(QLatin1String(text::Sound), list), i, 3);
        grid->addWidget(sounds_[static_cast<size_t>(i)], i, 4);
        // Connected before the box is checked below, so the initial check only writes the same on
        // value back into the copy.
        connect(on, &QCheckBox::toggled, this, [this, i](bool v) { editor_.alarm(i).on = v ? 1 : 0; });
        connect(times_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { openTimeEditor(i); });
        connect(sounds_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { chooseSound(i); });
        showAlarm(i);
        on->setChecked(editor_.table().alarms[static_cast<size_t>(i)].on == 1);
    }
    auto* hints = new QLabel(QStringLiteral("%1\n%2").arg(QLatin1String(text::ChangeHint), QLatin1String(text::PlayHint)), list);
    hints->setStyleSheet(QStringLiteral("color: #4a4f57; font-weight: normal;"));
    // The hints take the row under the last alarm, across all five columns.
    grid->addWidget(hints, AlarmEditor::kShown, 0, 1, 5);
    body->addWidget(list, 1);

    auto* side = new QVBoxLayout;
    side->setSpacing(12);
    auto* repeatBox = new QGroupBox(QLatin1String(text::Repeat), this);
    auto* repeatRow = new QHBoxLayout(repeatBox);
    repeat_ = new QScrollBar(Qt::Horizontal, repeatBox);
    repeat_->setObjectName(QStringLiteral("repeat"));
    repeat_->setRange(1, AlarmEditor::kMaxRepeat);
    repeat_->setPageStep(1);
    repeat_->setMinimumWidth(150);
    repeatValue_ = new QLabel(repeatBox);
    repeatValue_->setFont(ui::font(12, true));
    repeatValue_->setMinimumWidth(28);
    repeatRow->addWidget(repeat_, 1);
    repeatRow->addWidget(repeatValue_);
    connect(repeat_, &QScrollBar::valueChanged, this, [this](int v) {
        editor_.setRepeatCount(v);
        repeatValue_->setNum(v);
    });
    repeat_->setValue(editor_.table().repeatCount);
    // The bar is already 1 after setRange, and setValue emits valueChanged only on a change, so
    // for a count of 1 the label is set here instead.
    repeatValue_->setNum(repeat_->value());
    side->addWidget(repeatBox);

    auto* daysBox = new QGroupBox(QLatin1String(text::Days), this);
    auto* daysRow = new QHBoxLayout(daysBox);
    for (int d = 0; d < 7; ++d) {
        auto* box = new QCheckBox(QLatin1String(text::WeekdayNames[d]), daysBox);
        box->setObjectName(QLatin1String(text::WeekdayNames[d]));
        // Checked before the toggled connection, so loading the weekdays writes nothing back to
        // the copy.
        box->setChecked(editor_.table().weekdays[static_cast<size_t>(d)] == 1);
        connect(box, &QCheckBox::toggled, this, [this, d](bool v) { editor_.setWeekday(d, v); });
        days_[static_cast<size_t>(d)] = box;
        daysRow->addWidget(box);
    }
    side->addWidget(daysBox);
    silence_ = new QCheckBox(QLatin1String(text::Silence), this);
    silence_->setObjectName(QStringLiteral("silence"));
    // The silence box shows and sets the table's visual flag.
    silence_->setChecked(editor_.table().visual == 1);
    connect(silence_, &QCheckBox::toggled, this, [this](bool v) { editor_.setAllowSilence(v); });
    side->addWidget(silence_);
    side->addStretch(1);
    body->addLayout(side);
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(18, 8, 18, 16);
    row->addStretch(1);
    auto* applyButton = ui::makeButton(QLatin1String(text::Apply), "apply", this, true);
    auto* cancel = ui::makeButton(QLatin1String(text::Cancel), "cancel", this);
    row->addWidget(applyButton);
    row->addWidget(cancel);
    root->addLayout(row);
    connect(applyButton, &QPushButton::clicked, this, &AlarmsPanel::apply);
    connect(cancel, &QPushButton::clicked, this, &AlarmsPanel::finished);
}

void AlarmsPanel::showAlarm(int i) {
    const Alarm& a = editor_.table().alarms[static_cast<size_t>(i)];
    times_[static_cast<size_t>(i)]->setText(ui::latin1(a.time));
    sounds_[static_cast<size_t>(i)]->setText(a.sound.empty() ? QLatin1String(text::None) : ui::latin1(a.sound));
}

QFrame* AlarmsPanel::openTimeEditor(int i) {
    // A popup: Escape or a click elsewhere closes it.
    auto* editor = new QFrame(this, Qt::Popup);
    editor->setObjectName(QStringLiteral("timeEditor"));
    // Closing the popup deletes it, so each click on a time button builds a fresh one.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    auto* row = new QHBoxLayout(editor);
    row->setContentsMargins(10, 8, 10, 8);
    // Each stepper is paired with an editor step for alarm i; the am/pm one ignores the step size
    // and flips.
    const std::pair<const char*, std::function<void(int)>> parts[] = {
        {"hours", [this, i](int d) { editor_.stepHour(i, d); }},
        {"minutes", [this, i](int d) { editor_.stepMinute(i, d); }},
        {"ampm", [this, i](int) { editor_.flipAmPm(i); }},
    };
    for (const auto& [name, step] : parts) {
        auto* stepper = new ui::Stepper(name, editor);
        // The step is copied into the slot, since parts goes out of scope when this method
        // returns; after each step showAlarm redraws the time button from the copy.
        connect(stepper, &ui::Stepper::stepped, this, [this, i, step = step](int d) {
            step(d);
            showAlarm(i);
        });
        row->addWidget(stepper);
    }
    QPushButton* anchor = times_[static_cast<size_t>(i)];
    // Placed just under the time button, in screen coordinates since a popup is a top-level
    // window.
    editor->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    editor->show();
    return editor;
}

void AlarmsPanel::chooseSound(int i) {
    // A menu on the stack: exec blocks until a sound is picked or the menu is dismissed.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("soundList"));
    for (const std::string& name : editor_.soundNames()) {
        QAction* a = menu.addAction(ui::latin1(name));
        connect(a, &QAction::triggered, this, [this, i, name] {
            // Stored without ".wav", as soundNames strips it; soundToPlay adds it back when the
            // sound is played.
            editor_.alarm(i).sound = name;
            showAlarm(i);
        });
    }
    // With no sound files the menu shows one disabled line instead of opening empty.
    if (menu.isEmpty()) menu.addAction(QStringLiteral("(no sounds in \"Alarm Sounds\")"))->setEnabled(false);
    QPushButton* anchor = sounds_[static_cast<size_t>(i)];
    menu.exec(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

bool AlarmsPanel::eventFilter(QObject* watched, QEvent* e) {
    // Only context-menu events on the sound buttons are handled here; every other event goes to
    // the base class.
    if (e->type() == QEvent::ContextMenu) {
        for (int i = 0; i < AlarmEditor::kShown; ++i) {
            if (watched != sounds_[static_cast<size_t>(i)]) continue;
            const std::string name = editor_.table().alarms[static_cast<size_t>(i)].sound;
            // An empty or "None" sound plays nothing, yet the event is still consumed; soundToPlay
            // also stores the name with ".wav" as alarm 10's sound.
            if (play_ && !name.empty() && name != text::None) play_(editor_.soundToPlay(name));
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void AlarmsPanel::apply() {
    if (const int err = editor_.apply())
        prompter_.notify({"The alarms are set for this run, but \"Alarms.txt\" could not be written.\n\nError Number : " +
                              std::to_string(err),
                          text::Caption, Icon::Exclamation});
    // The panel counts as applied even when the write failed, since the editor's apply has already
    // changed the live table.
    applied_ = true;
    Q_EMIT finished();
}

bool AlarmsPanel::Show(QWidget* parent, const ProgramFolder& folder, AlarmTable& alarms, Player play,
                       Prompter& prompter) {
    // The editor lives on this frame and exec blocks until the window closes, so the panel's
    // reference to it stays valid while the window is open.
    AlarmEditor editor(folder, alarms);
    auto* panel = new AlarmsPanel(editor, std::move(play), prompter);
    Form22 w(PanelMode::Alarms, panel, QLatin1String(text::Caption), parent);
    connect(panel, &AlarmsPanel::finished, &w, &QDialog::accept);
    w.exec();
    // Read after exec returns: true only when Apply was clicked, false after Cancel or any other
    // close.
    return panel->applied();
}

}  // namespace qvl
