// Core's questions and notices answered with the message window: a notice
// in the one-button information mode, a question in the Yes/No mode.
#pragma once

#include "store/prompter.h"

class QWidget;

namespace qvl {

class WindowPrompter final : public Prompter {
public:
    // `parent`: the window the message window opens over; may be null.
    explicit WindowPrompter(QWidget* parent = nullptr) : parent_(parent) {}

    void notify(const Notice& n) override;
    bool ask(const Notice& n) override;

    void setParent(QWidget* parent) { parent_ = parent; }

private:
    QWidget* parent_;
};

}  // namespace qvl
