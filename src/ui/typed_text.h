// Text boxes whose text the files store one byte a character: the box
// shows typographic punctuation already made plain, and a text with a
// character the files cannot hold is refused with a notice instead of being
// stored with "?" in its place.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "store/text.h"

class QLineEdit;

namespace qvl::ui {

// The text of a box as the files store it (composed letters first, so that
// an "e" with a separate accent is the one Latin-1 letter).
TypedText typedText(const QString& text);

// From now on, dashes, curly quotes and the ellipsis the person types or
// pastes into `box` turn plain at once, so the box shows what will be stored
// and its length limit counts the stored characters.
void keepPunctuationPlain(QLineEdit* box);

// The bytes to store for the box's text. When the text holds characters the
// files cannot store, tells the person through `prompter`, selects the first
// such character in the box and returns nothing; the box keeps the text.
std::optional<std::string> storableText(QLineEdit* box, Prompter& prompter);

}  // namespace qvl::ui
