#include "reports/name_box_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "reports/export_name.h"

namespace qvl {

namespace {

bool accepted(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (!exportNameCharAccepted(c)) return false;
    return true;
}

QString filtered(const QString& text) {
    QString out;
    for (const char32_t c : text.toUcs4())
        if (exportNameCharAccepted(c)) out += QString::fromUcs4(&c, 1);
    return out;
}

}  // namespace

NameBoxFilter::NameBoxFilter(QLineEdit* box) : QObject(box), box_(box) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, &NameBoxFilter::edited);
}

bool NameBoxFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys that type nothing (arrows, Backspace, Enter) pass; a control
        // character is no part of a name.
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !accepted(text)) {
            QApplication::beep();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Pasted or dropped text: what the name may not hold is left out.
void NameBoxFilter::edited(const QString& text) {
    if (accepted(text)) return;
    const int cursor = box_->cursorPosition();
    const QString kept = filtered(text);
    QApplication::beep();
    box_->setText(kept);
    box_->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
}

}  // namespace qvl
