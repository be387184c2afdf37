// The accrual questions answered with the program's windows: the
// calculation method in the message window's Yes/No/Cancel mode, the new
// label name in an input box.
#pragma once

#include "admin/accrual_update.h"

class QWidget;

namespace qvl {

class WindowAccrualQuestions final : public AccrualQuestions {
public:
    explicit WindowAccrualQuestions(QWidget* parent = nullptr) : parent_(parent) {}
    MethodAnswer askMethod(const Notice& n) override;
    std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                       const std::string& proposal) override;

private:
    QWidget* parent_;
};

}  // namespace qvl
