/*
 * Builds a fixed-size pair of auto-repeating arrow buttons and turns their clicks into a stepped
 * signal of -1 or +1. The owning window reacts to the signal and keeps the value, so nothing here
 * holds state beyond the two buttons.
 */
#include "ui/stepper.h"

#include <QHBoxLayout>
#include <QToolButton>


namespace qvl::ui {

namespace {

// Auto-repeat makes a held button emit clicked again and again, so one long press steps several
// times.
QToolButton* arrow(Qt::ArrowType type, const QString& name, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setArrowType(type);
    b->setAutoRepeat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(26, 24);
    return b;
}

}  // namespace

Stepper::Stepper(const char* objectName, QWidget* parent) : QWidget(parent) {
    const QString name = QLatin1String(objectName);
    setObjectName(name);
    // The sheet is set on the stepper itself, so it styles only the two tool buttons inside it,
    // not the rest of the dialog.
    setStyleSheet(QStringLiteral("QToolButton { border: 1px solid #9c8a5c; border-radius: 4px;"
                                 " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #ebe4d2); }"
                                 "QToolButton:hover { background: #f3e6c2; }"
                                 "QToolButton:pressed { background: #e2d3a8; }"
                                 "QToolButton:disabled { border-color: #cfc9bb; background: #f1eee6; }"));
    // Button names are built from the stepper's own name, so a stepper named "adjust" gets
    // "adjustBack" and "adjustForward".
    back_ = arrow(Qt::LeftArrow, name + QLatin1String("Back"), this);
    forward_ = arrow(Qt::RightArrow, name + QLatin1String("Forward"), this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(back_);
    row->addWidget(forward_);
    // With the stepper as the connection context, these connections end when the stepper is
    // destroyed.
    connect(back_, &QToolButton::clicked, this, [this] { Q_EMIT stepped(-1); });
    connect(forward_, &QToolButton::clicked, this, [this] { Q_EMIT stepped(1); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

}  // namespace qvl::ui
