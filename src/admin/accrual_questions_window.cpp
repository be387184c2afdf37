/*
 * Answers the accrual update's questions with modal windows parented to parent_.
 */
#include "admin/accrual_questions_window.h"

#include <QInputDialog>

#include "messages/message_window.h"
#include "ui/look.h"

namespace qvl {

MethodAnswer WindowAccrualQuestions::askMethod(const Notice& n) {
    // The Yes/No/Cancel mode takes its height from the caller: room for the
    // question's two lines.
    const int answer = Form26::Run(parent_, {message_mode::QuestionWithCancel, n.text, n.title, 3600, n.icon});
    // Yes chooses Overtime and Cancel cancels; any other answer, No included, falls through to
    // RegularOnly.
    if (answer == kMessageYes) return MethodAnswer::Overtime;
    if (answer == kMessageCancel) return MethodAnswer::Cancel;
    return MethodAnswer::RegularOnly;
}

std::optional<std::string> WindowAccrualQuestions::askText(const std::string& title, const std::string& prompt,
                                                           const std::string& proposal) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent_, ui::latin1(title), ui::latin1(prompt), QLineEdit::Normal, ui::latin1(proposal), &ok);
    // ok stays false when the box is cancelled, which becomes nullopt; otherwise the typed text
    // comes back converted to Latin-1.
    if (!ok) return std::nullopt;
    return ui::toLatin1(answer);
}

}  // namespace qvl
