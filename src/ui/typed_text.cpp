/*
 * Converts box text to the one-byte stored form after composing it to Unicode form C, and keeps
 * typed punctuation plain while the person edits. The store reports refused characters by code
 * point, and utf16Index turns such a position into Qt's UTF-16 offset so that the offending
 * character can be selected in the box.
 */
#include "ui/typed_text.h"

#include <QLineEdit>

namespace qvl::ui {

namespace {

QString composed(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

// Where character `position` (counted as core counts, one per code point)
// starts in the UTF-16 text.
qsizetype utf16Index(const QString& text, size_t position) {
    // Each code point moves one unit, or two for a surrogate pair. For "a😀b", position 2 gives
    // index 3. A position past the end stops at the text's size.
    qsizetype i = 0;
    for (size_t k = 0; k < position && i < text.size(); ++k)
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    return i;
}

QString plain(const QString& text) { return QString::fromStdString(plainPunctuation(composed(text).toStdString())); }

}  // namespace

TypedText typedText(const QString& text) { return latin1FromTyped(composed(text).toStdString()); }

void keepPunctuationPlain(QLineEdit* box) {
    // Qt emits textEdited only for the person's own edits, not for setText, so the replacement
    // below does not call this handler again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString shown = plain(text);
        if (shown == text) return;
        // The caret stays after the same typed character.
        const qsizetype caret = plain(text.left(box->cursorPosition())).size();
        box->setText(shown);
        box->setCursorPosition(static_cast<int>(caret));
    });
}

std::optional<std::string> storableText(QLineEdit* box, Prompter& prompter) {
    const QString text = composed(box->text());
    // Writing the composed text back first makes the selection offsets below match what the box
    // shows.
    if (text != box->text()) box->setText(text);
    TypedText typed = latin1FromTyped(text.toStdString());
    if (typed.ok()) return std::move(typed.bytes);
    prompter.notify(refusedCharactersNotice(typed.refused));
    const size_t first = typed.refused.front().position;
    // From and to enclose exactly one code point, which is two UTF-16 units when it is a surrogate
    // pair.
    const qsizetype from = utf16Index(text, first);
    const qsizetype to = utf16Index(text, first + 1);
    box->setFocus();
    box->setSelection(static_cast<int>(from), static_cast<int>(to - from));
    return std::nullopt;
}

}  // namespace qvl::ui
