// A pair of arrow buttons that step a value one back or one forward. The
// window asks its core object for the new value and shows it in a label
// of its own, so the stepper keeps no value itself.
#pragma once

#include <QWidget>

class QToolButton;

namespace qvl::ui {

class Stepper : public QWidget {
    Q_OBJECT
public:
    // `objectName` names the stepper; its buttons are "<name>Back" and
    // "<name>Forward".
    Stepper(const char* objectName, QWidget* parent = nullptr);

    QToolButton* back() const { return back_; }
    QToolButton* forward() const { return forward_; }

Q_SIGNALS:
    // -1 or +1.
    void stepped(int delta);

private:
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
};

}  // namespace qvl::ui
