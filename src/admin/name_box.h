// A text box that takes only the characters a rule allows: any other key
// beeps and leaves the text as it was (share and server names).
#pragma once

#include <functional>

class QLineEdit;

namespace qvl::ui {

void takeOnly(QLineEdit* box, std::function<bool(char)> allowed, int maxLength);

}  // namespace qvl::ui
