// Three-answer questions of the reports asked in the message window's
// Yes/No/Cancel mode.
#pragma once

#include "reports/yes_no_cancel.h"

class QWidget;

namespace qvl {

class WindowYesNoCancel final : public YesNoCancel {
public:
    explicit WindowYesNoCancel(QWidget* parent = nullptr) : parent_(parent) {}
    Answer3 ask(const Notice& question) override;

private:
    QWidget* parent_;
};

}  // namespace qvl
