/*
 * Shows notices in the message window's Notice mode and questions in its Question mode; only the
 * Yes answer gives true.
 */
#include "messages/window_prompter.h"

#include "messages/message_window.h"

namespace qvl {

void WindowPrompter::notify(const Notice& n) {
    Form26::Run(parent_, {message_mode::Notice, n.text, n.title, 0, n.icon});
}

bool WindowPrompter::ask(const Notice& n) {
    return Form26::Run(parent_, {message_mode::Question, n.text, n.title, 0, n.icon}) == kMessageYes;
}

}  // namespace qvl
