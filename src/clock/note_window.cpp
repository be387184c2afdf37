/*
 * Shows one dialog, Form19, for either a status message or a comment on the time card; the Panel
 * value picks the title, the explanation and the length limit. The box starts with the current
 * text. OK asks ui::storableText whether the box can be stored, cuts the text to what the store
 * keeps and accepts with it in result_. Ask runs the window modally with a prompter of its own.
 */
#include "clock/note_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "messages/window_prompter.h"
#include "store/text.h"
#include "ui/look.h"
#include "ui/typed_text.h"

namespace qvl {

namespace note_text {
const char* const StatusExplanation =
    "You may enter a brief message to describe your current status, such as clocking out early for a doctors "
    "appointment, illness, jury duty or when you might be back from such an appointment. Another use might be to "
    "indicate where you are currently located in the building.\n\n Message limited to 60 characters.\n\n"
    "Your last message is displayed below. ";
const char* const NoteExplanation =
    "If you have a comment about your time card that you would like management made aware of, enter it in the "
    "text box below and click the OK button.\n\n"
    "Only 1 comment can be attached to your time card and its length cannot exceed 50 characters.\n\n"
    "The comment currently attached to this card is displayed below. ";

// A status of only spaces is stored as BlankStatus; any other status is kept untrimmed and cut to
// 60 characters, so "  " becomes BlankStatus.
std::string statusMessageToStore(const std::string& typed) {
    return trim(typed).empty() ? BlankStatus : typed.substr(0, 60);
}
// A note is trimmed before the cut to 50, so "  late  " becomes "late", and a note of only spaces
// becomes empty.
std::string cardNoteToStore(const std::string& typed) { return trim(typed).substr(0, 50); }
}  // namespace note_text

Form19::Form19(Panel panel, const std::string& current, QWidget* parent, Prompter* prompter)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      panel_(panel),
      ownPrompter_(prompter ? nullptr : std::make_unique<WindowPrompter>(this)),
      prompter_(prompter ? *prompter : *ownPrompter_) {
    setObjectName("Form19");
    ui::applyDialogLook(this);
    const bool status = panel == Panel::StatusMessage;
    auto* title = new ui::TitleLine(status ? note_text::StatusTitle : note_text::NoteTitle, this);
    auto* heading = new QLabel(note_text::Heading, this);
    heading->setFont(ui::font(14, true));
    auto* explanation = new QLabel(status ? note_text::StatusExplanation : note_text::NoteExplanation, this);
    explanation->setWordWrap(true);
    explanation->setMinimumWidth(460);
    box_ = new QLineEdit(this);
    box_->setObjectName("Text1");
    // The box accepts no more than 60 or 50 characters, the same limits the store functions cut
    // to.
    box_->setMaxLength(status ? 60 : 50);
    box_->setFont(ui::font(12));
    // A stored BlankStatus shows as an empty box; a status is shown as stored, and a note is shown
    // trimmed.
    box_->setText(ui::latin1(status && current == note_text::BlankStatus ? "" : (status ? current : trim(current))));
    ui::keepPunctuationPlain(box_);
    QPushButton* okButton = ui::makeButton("OK", "OK", this, true);
    QPushButton* closeButton = ui::makeButton("Close", "Close", this);
    connect(okButton, &QPushButton::clicked, this, &Form19::ok);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(box_, &QLineEdit::returnPressed, this, &Form19::ok);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(closeButton);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 12, 20, 16);
    body->setSpacing(10);
    body->addWidget(heading);
    body->addWidget(explanation);
    body->addWidget(box_);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addLayout(body);
}

Form19::~Form19() = default;

void Form19::ok() {
    // When storableText answers nothing, the window stays open and result_ stays unset.
    const std::optional<std::string> typed = ui::storableText(box_, prompter_);
    if (!typed) return;
    result_ = panel_ == Panel::StatusMessage ? note_text::statusMessageToStore(*typed) : note_text::cardNoteToStore(*typed);
    accept();
}

// No prompter is passed, so the window makes its own; result is set only by ok and stays empty
// after Close.
std::optional<std::string> Form19::Ask(QWidget* parent, Panel panel, const std::string& current) {
    Form19 w(panel, current, parent);
    w.exec();
    return w.result();
}

}  // namespace qvl
