#include "reports/yes_no_cancel_window.h"

#include <algorithm>

#include "messages/message_window.h"

namespace qvl {

Answer3 WindowYesNoCancel::ask(const Notice& question) {
    // The mode takes its height from the caller: room for every line of
    // the question, at a line of about 300 twips.
    const int lines = 1 + static_cast<int>(std::count(question.text.begin(), question.text.end(), '\n'));
    const int height = std::clamp(1200 + lines * 300, 3600, 7200);
    const int answer =
        Form26::Run(parent_, {message_mode::QuestionWithCancel, question.text, question.title, height, question.icon});
    if (answer == kMessageYes) return Answer3::Yes;
    if (answer == kMessageCancel) return Answer3::Cancel;
    return Answer3::No;
}

}  // namespace qvl
