// Types text into a widget one character at a time as a keyboard with any
// layout would, characters beyond Latin-1 included (QTest::keyClicks takes
// Latin-1 only).
#pragma once

#include <QString>
#include <QtTest>

namespace qvl::test {

inline void typeText(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

}  // namespace qvl::test
