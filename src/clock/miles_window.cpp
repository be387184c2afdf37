/*
 * Builds the frameless miles dialog around a MilesEntry, which does the arithmetic while the
 * window only shows the value. Each key, on screen or on the keyboard, goes to a small method that
 * forwards to the entry and then calls refresh to redraw the label. "Ok" copies the entry's value
 * into answer_ and accepts. Ask runs the window modally and returns that answer, which stays empty
 * after a reject.
 */
#include "clock/miles_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace {

constexpr int kKeyWidth = 96;
constexpr int kKeyHeight = 62;
constexpr int kKeyGap = 10;
constexpr int kStepSize = 76;

// Keys a finger can hit, the value in large digits in a white box, and
// large "Ok" and "Cancel".
QString milesStyle() {
    // The three strings fill %1 .. %3, and each later integer arg fills the lowest number still
    // left, so %4 is the key width, %5 the key height and %6 the side of the square step keys.
    return QStringLiteral(
               "QDialog#MilesWindow { border: 2px solid %1; }"
               "QPushButton[key=\"true\"] { font-size: 22pt; font-weight: bold; padding: 0; border-radius: 10px;"
               "  min-width: %4px; max-width: %4px; min-height: %5px; max-height: %5px; }"
               "QPushButton[step=\"true\"] { min-width: %6px; max-width: %6px; min-height: %6px; max-height: %6px; }"
               "QPushButton#keyClear { color: %2; }"
               "QPushButton[foot=\"true\"] { font-size: 15pt; font-weight: bold; min-height: 52px; }"
               "QLabel#value { background: #ffffff; color: %3; border: 2px solid %1; border-radius: 10px;"
               "  padding: 2px 12px; }")
        .arg(ui::colour::TitleBar, ui::colour::Warning, ui::colour::Ink)
        .arg(kKeyWidth)
        .arg(kKeyHeight)
        .arg(kStepSize);
}

// A key of the keypad, or with `step` one of the larger "-" and "+" keys;
// their sizes are in the style.
QPushButton* makeKey(const QString& caption, const char* objectName, QWidget* parent, bool step = false) {
    auto* b = ui::makeButton(caption, objectName, parent);
    b->setProperty("key", true);
    // Both properties are always set so the stylesheet's property rules can match; a step key
    // matches the key rule and the later step rule, and the later rule's square size replaces the
    // keypad size.
    b->setProperty("step", step);
    // The keys never take the focus, so the keyboard keeps reaching the window.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

MilesWindow::MilesWindow(int current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), entry_(current) {
    setObjectName(QStringLiteral("MilesWindow"));
    ui::applyDialogLook(this);
    setStyleSheet(ui::dialogStyle() + milesStyle());
    setWindowTitle(QLatin1String(miles_text::Caption));
    // The window takes the focus itself because no button can, so keyPressEvent sees every key.
    setFocusPolicy(Qt::StrongFocus);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* title = new ui::TitleLine(QLatin1String(miles_text::Caption), this);
    title->setMinimumHeight(40);
    title->setFont(ui::font(13, true));
    root->addWidget(title);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(22, 16, 22, 18);
    body->setSpacing(12);
    auto* prompt = new QLabel(QLatin1String(miles_text::Prompt), this);
    prompt->setObjectName(QStringLiteral("prompt"));
    prompt->setFont(ui::font(14, true));
    prompt->setAlignment(Qt::AlignCenter);
    body->addWidget(prompt);

    // The value between "-" and "+"; held down, they repeat.
    auto* stepper = new QHBoxLayout;
    stepper->setSpacing(kKeyGap);
    auto* less = makeKey(QString::fromUtf8(miles_text::Less), "less", this, true);
    auto* more = makeKey(QLatin1String(miles_text::More), "more", this, true);
    for (QPushButton* b : {less, more}) {
        // A held key repeats its click after 400 ms and then every 60 ms, each click stepping by
        // one.
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(60);
    }
    value_ = new QLabel(this);
    value_->setObjectName(QStringLiteral("value"));
    QFont digits = ui::font(40, true);
    digits.setStyleHint(QFont::Monospace);
    // A monospaced family keeps the three digits the same width while the value changes, so the
    // label does not jump.
    digits.setFamily(QStringLiteral("DejaVu Sans Mono"));
    value_->setFont(digits);
    value_->setAlignment(Qt::AlignCenter);
    value_->setFixedHeight(kStepSize);
    stepper->addWidget(less);
    stepper->addWidget(value_, 1);
    stepper->addWidget(more);
    body->addLayout(stepper);

    auto* keys = new QGridLayout;
    keys->setSpacing(kKeyGap);
    for (int d = 1; d <= 9; ++d) {
        const std::string name = "key" + std::to_string(d);
        auto* k = makeKey(QString::number(d), name.c_str(), this);
        connect(k, &QPushButton::clicked, this, [this, d] { typeDigit(d); });
        // Row and column come from d - 1: 1 lands at row 0, column 0, 5 at row 1, column 1, and 9
        // at row 2, column 2; row 3 holds CE, 0 and erase.
        keys->addWidget(k, (d - 1) / 3, (d - 1) % 3);
    }
    auto* clearKey = makeKey(QLatin1String(miles_text::Clear), "keyClear", this);
    auto* zero = makeKey(QStringLiteral("0"), "key0", this);
    auto* eraseKey = makeKey(QString::fromUtf8(miles_text::Erase), "keyErase", this);
    keys->addWidget(clearKey, 3, 0);
    keys->addWidget(zero, 3, 1);
    keys->addWidget(eraseKey, 3, 2);
    // The stretches on both sides centre the fixed-size keypad under the wider value row.
    auto* pad = new QHBoxLayout;
    pad->addStretch(1);
    pad->addLayout(keys);
    pad->addStretch(1);
    body->addLayout(pad);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* okButton = ui::makeButton(QLatin1String(miles_text::Ok), "ok", this, true);
    auto* cancel = ui::makeButton(QLatin1String(miles_text::Cancel), "cancel", this);
    for (QPushButton* b : {okButton, cancel}) {
        b->setProperty("foot", true);
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b, 1);
    }
    body->addSpacing(4);
    body->addLayout(row);
    root->addLayout(body);

    connect(less, &QPushButton::clicked, this, [this] { step(-1); });
    connect(more, &QPushButton::clicked, this, [this] { step(1); });
    connect(zero, &QPushButton::clicked, this, [this] { typeDigit(0); });
    connect(clearKey, &QPushButton::clicked, this, &MilesWindow::clear);
    connect(eraseKey, &QPushButton::clicked, this, &MilesWindow::erase);
    connect(okButton, &QPushButton::clicked, this, &MilesWindow::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    refresh();
    // Set after refresh has put text in the label, so the dialog takes its layout's size hint and
    // cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Focus goes to the window so that typed keys arrive at once without a click.
    setFocus();
}

// exec blocks until ok or a reject; the window lives on the stack, so its answer is read before it
// is destroyed.
std::optional<int> MilesWindow::Ask(QWidget* parent, int current) {
    MilesWindow w(current, parent);
    w.exec();
    return w.answer();
}

void MilesWindow::typeDigit(int digit) {
    if (!entry_.typeDigit(digit)) {
        QApplication::beep();  // the fourth digit: 999 is the most
        return;
    }
    refresh();
}

void MilesWindow::erase() {
    entry_.erase();
    refresh();
}

void MilesWindow::clear() {
    entry_.clear();
    refresh();
}

void MilesWindow::step(int by) {
    entry_.step(by);
    refresh();
}

void MilesWindow::ok() {
    // answer_ is set only here, so Escape and "Cancel" leave it empty.
    answer_ = entry_.value();
    accept();
}

void MilesWindow::refresh() { value_->setText(QString::fromStdString(entry_.text())); }

// Enter, Escape, Backspace, Delete, Up/Plus and Down/Minus are handled first; Qt's digit keys are
// consecutive codes, so Key_7 - Key_0 gives 7. Any other key goes to QDialog's own handling.
void MilesWindow::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ok(); return;
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_Backspace: erase(); return;
    case Qt::Key_Delete: clear(); return;
    case Qt::Key_Up:
    case Qt::Key_Plus: step(1); return;
    case Qt::Key_Down:
    case Qt::Key_Minus: step(-1); return;
    default: break;
    }
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) {
        typeDigit(e->key() - Qt::Key_0);
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace qvl
