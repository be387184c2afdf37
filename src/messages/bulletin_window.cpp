/*
 * A modal editor for the bulletin. The constructor builds the text box, one radio button per
 * period option, the suspended note and the three buttons. It then fills them from
 * openBulletinEditor. Start and Suspend both call save, which takes the typed text through
 * storableText and writes it with saveBulletin. The dialog is accepted, and changed_ set, only
 * when the write succeeds. Run shows any problem with the file before the dialog runs and reports
 * whether something was saved.
 */
#include "messages/bulletin_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/look.h"
#include "ui/typed_text.h"

namespace qvl {

namespace text = bulletin_text;

BulletinWindow::BulletinWindow(const ProgramFolder& folder, const Clock& clock, const DateFormats& dates,
                               Prompter& prompter, QWidget* parent)
    : QDialog(parent), folder_(folder), clock_(clock), dates_(dates), prompter_(prompter) {
    setObjectName(QStringLiteral("bulletinBoard"));
    setWindowTitle(QLatin1String(text::Caption));
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() +
                  QStringLiteral("QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 10px;"
                                 " padding: 10px 10px 6px 10px; font-weight: bold; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
                                 "QRadioButton { spacing: 6px; font-weight: normal; }"));
    setMinimumWidth(640);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const QPixmap symbol = style()->standardIcon(QStyle::SP_FileIcon).pixmap(28, 28);
    root->addWidget(ui::makeBanner(QLatin1String(text::Caption), symbol, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 14, 20, 8);
    body->setSpacing(8);
    auto* limitRow = new QHBoxLayout;
    auto* prompt = new QLabel(QStringLiteral("Bulletin"), this);
    prompt->setFont(ui::font(11, true));
    limitRow->addWidget(prompt);
    limitRow->addStretch(1);
    limitRow->addWidget(new QLabel(QLatin1String(text::Limit), this));
    body->addLayout(limitRow);
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("Text1"));
    // The limit equals kBulletinTextWidth, the width of the record's text field.
    box_->setMaxLength(static_cast<int>(kBulletinTextWidth));
    box_->setFont(ui::font(12));
    ui::keepPunctuationPlain(box_);
    body->addWidget(box_);

    auto* group = new QGroupBox(QStringLiteral("Show Bulletin For"), this);
    auto* options = new QHBoxLayout(group);
    // The button group makes the period options mutually exclusive.
    auto* buttons = new QButtonGroup(this);
    // Buttons are created in the order of text::Periods, so periods_[i] matches
    // kBulletinPeriods[i] and the editor state's period index.
    for (size_t i = 0; i < std::size(text::Periods); ++i) {
        auto* b = new QRadioButton(QLatin1String(text::Periods[i]), group);
        b->setObjectName(QStringLiteral("period%1").arg(i));
        buttons->addButton(b);
        options->addWidget(b);
        periods_.push_back(b);
    }
    body->addWidget(group);
    note_ = new QLabel(QLatin1String(text::Suspended), this);
    note_->setObjectName(QStringLiteral("suspendedNote"));
    note_->setWordWrap(true);
    note_->setStyleSheet(QStringLiteral("color: #b3261e; font-weight: bold;"));
    body->addWidget(note_);
    root->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 8, 20, 14);
    row->setSpacing(10);
    row->addStretch(1);
    QPushButton* startButton = ui::makeButton(QLatin1String(text::Start), "Start", this, true);
    QPushButton* suspendButton = ui::makeButton(QLatin1String(text::Suspend), "Suspend", this);
    QPushButton* closeButton = ui::makeButton(QLatin1String(text::Close), "Close", this);
    row->addWidget(startButton);
    row->addWidget(suspendButton);
    row->addWidget(closeButton);
    root->addLayout(row);
    connect(startButton, &QPushButton::clicked, this, &BulletinWindow::start);
    connect(suspendButton, &QPushButton::clicked, this, &BulletinWindow::suspend);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // The state is applied last because it indexes periods_ and uses the note and buttons, which
    // must exist by then.
    const BulletinEditorState state = openBulletinEditor(folder_);
    problem_ = state.problem;
    box_->setText(ui::latin1(state.text));
    // openBulletinEditor only yields indices within kBulletinPeriods, which has as many entries as
    // periods_.
    periods_[static_cast<size_t>(state.period)]->setChecked(true);
    note_->setVisible(state.suspended);
    // Suspend is enabled only when a bulletin on file is not already suspended.
    suspendButton->setEnabled(state.suspendEnabled);
}

bool BulletinWindow::Run(QWidget* parent, const ProgramFolder& folder, const Clock& clock, const DateFormats& dates,
                         Prompter& prompter) {
    BulletinWindow w(folder, clock, dates, prompter, parent);
    // The notice appears before the editor, which then opens with its empty default state.
    if (w.problem_) prompter.notify(*w.problem_);
    w.exec();
    // changed() is read after exec returns, while the dialog object still exists.
    return w.changed();
}

QPushButton* BulletinWindow::button(const char* objectName) const {
    return findChild<QPushButton*>(QLatin1String(objectName));
}

int BulletinWindow::chosenPeriod() const {
    for (size_t i = 0; i < periods_.size(); ++i)
        if (periods_[i]->isChecked()) return static_cast<int>(i);
    return text::DefaultPeriod;
}

void BulletinWindow::start() { save(false); }
void BulletinWindow::suspend() { save(true); }

void BulletinWindow::save(bool suspended) {
    const std::optional<std::string> typed = ui::storableText(box_, prompter_);
    // No text means storableText refused it. The dialog stays open and nothing is written.
    if (!typed) return;
    // On a failed write, saveBulletin has already told the prompter, and the dialog stays open for
    // another try.
    if (!saveBulletin(folder_, *typed, chosenPeriod(), suspended, clock_, dates_, prompter_)) return;
    changed_ = true;
    accept();
}

}  // namespace qvl
