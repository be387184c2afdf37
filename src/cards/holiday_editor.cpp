/*
 * Builds the modal holiday editor. DigitBox is a digits-only line edit that reports Enter and
 * focus loss. The editor lays out the holiday name, month and day, an hours:minutes credit, a
 * static or floating choice with occurrence and weekday lists, and seven weekday exemption
 * toggles. The constructor fills these from holidayFormFor, and form() reads them back into a
 * HolidayForm. While the holiday is floating, a change to the month, occurrence or weekday
 * recomputes the day for the editor's year. apply() checks the name, pads the month and day, and
 * hands the form and the referenced entry to applyHolidayForm; the dialog closes only when no
 * error is returned.
 */
#include "cards/holiday_editor.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "store/format.h"
#include "ui/look.h"
#include "ui/typed_text.h"

namespace qvl {

namespace {
// The width of a holiday name in the settings file.
constexpr int kNameLength = 12;
}  // namespace

// ---- The number boxes -----------------------------------------------------------

DigitBox::DigitBox(const char* objectName, int maxLength, QWidget* parent) : QLineEdit(parent) {
    setObjectName(QLatin1String(objectName));
    setMaxLength(maxLength);
    setAlignment(Qt::AlignCenter);
    // With no context menu and no drops, text cannot arrive through a menu paste or a drag.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // Text that reaches the box another way (an input method) is held to digits too.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    // The width fits three zeros plus a 22-pixel margin, so all four boxes come out the same
    // width.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 22);
}

void DigitBox::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    // The event is handled here and not passed to QLineEdit, so Enter only emits enterPressed and
    // does not press the dialog's default button.
    case Qt::Key_Enter: Q_EMIT enterPressed(); return;
    case Qt::Key_Backspace: QLineEdit::keyPressEvent(e); return;
    default: break;
    }
    const QString t = e->text();
    // Delete is swallowed. Other non-printing keys, such as the arrow keys, go on to QLineEdit.
    if (t.isEmpty() || !t[0].isPrint()) {
        // Cursor keys and the like move the caret; they change nothing.
        if (e->key() != Qt::Key_Delete) QLineEdit::keyPressEvent(e);
        return;
    }
    // Only a single digit typed without Ctrl or Alt is inserted. Any other printable text beeps
    // and changes nothing.
    if (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9') &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QApplication::beep();
}

void DigitBox::focusOutEvent(QFocusEvent* e) {
    // The base handler runs first, so slots connected to left() see the box after QLineEdit has
    // finished losing focus.
    QLineEdit::focusOutEvent(e);
    Q_EMIT left();
}

// ---- The editor -----------------------------------------------------------------

HolidayEditor::HolidayEditor(HolidayEntry& entry, int year, char dateOrder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), entry_(entry), year_(year), dateOrder_(dateOrder), prompter_(prompter) {
    namespace t = holiday_editor_text;
    setObjectName(QStringLiteral("HolidayEditor"));
    setWindowTitle(QLatin1String(holiday_text::EditorCaption));
    // The title bar shows no help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);
    // Appended after applyDialogLook, so these rules add to the shared look instead of replacing
    // it.
    setStyleSheet(styleSheet() +
                  QStringLiteral("QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 14px;"
                                 " padding: 10px 8px 6px 8px; font-weight: bold; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #1f3b57; }"
                                 "QPushButton.toggle { min-width: 34px; padding: 4px 6px; }"
                                 "QPushButton.toggle:checked { color: #ffffff; background: #b3261e; border-color: #7a1a14; }"
                                 "QComboBox { background: #ffffff; border: 1px solid #9c8a5c; border-radius: 4px; padding: 3px 6px; }"
                                 "QComboBox:disabled { color: #a29f98; background: #f1eee6; border-color: #cfc9bb; }"
                                 "QLineEdit:disabled { color: #a29f98; background: #f1eee6; border-color: #cfc9bb; }"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(ui::makeBanner(QLatin1String(holiday_text::EditorCaption), {}, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 12, 20, 6);
    body->setSpacing(8);

    // Name, date and credit.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    // The name is capped at the width the settings file holds for it.
    name_->setMaxLength(kNameLength);
    ui::keepPunctuationPlain(name_);
    month_ = new DigitBox("month", 2, this);
    day_ = new DigitBox("day", 2, this);
    hours_ = new DigitBox("hours", 2, this);
    minutes_ = new DigitBox("minutes", 2, this);
    grid->addWidget(new QLabel(QLatin1String(t::Name), this), 0, 0);
    grid->addWidget(name_, 0, 1, 1, 4);
    grid->addWidget(new QLabel(QLatin1String(t::Month), this), 1, 0);
    auto* date = new QHBoxLayout;
    date->addWidget(month_);
    date->addSpacing(12);
    date->addWidget(new QLabel(QLatin1String(t::Day), this));
    date->addSpacing(6);
    date->addWidget(day_);
    date->addStretch(1);
    grid->addLayout(date, 1, 1, 1, 4);
    grid->addWidget(new QLabel(QLatin1String(t::Hours), this), 2, 0);
    auto* credit = new QHBoxLayout;
    credit->addWidget(hours_);
    credit->addWidget(new QLabel(QStringLiteral(":"), this));
    credit->addWidget(minutes_);
    credit->addStretch(1);
    grid->addLayout(credit, 2, 1, 1, 4);
    body->addLayout(grid);

    // Static or floating.
    auto* type = new QGroupBox(QLatin1String(t::DateType), this);
    auto* typeRow = new QHBoxLayout(type);
    static_ = new QRadioButton(QLatin1String(t::Static), type);
    static_->setObjectName(QStringLiteral("static"));
    floating_ = new QRadioButton(QLatin1String(t::Floating), type);
    floating_->setObjectName(QStringLiteral("floating"));
    occurrence_ = new QComboBox(type);
    occurrence_->setObjectName(QStringLiteral("occurrence"));
    for (const char* o : holiday_text::Occurrences) occurrence_->addItem(QLatin1String(o));
    weekday_ = new QComboBox(type);
    weekday_->setObjectName(QStringLiteral("weekday"));
    // Items are added for days 1 to 7, so combo index 0 shows weekdayAbbrev(1). form() stores this
    // index as the weekday.
    for (int d = 1; d <= 7; ++d) weekday_->addItem(QLatin1String(weekdayAbbrev(d)));
    typeRow->addWidget(static_);
    typeRow->addWidget(floating_);
    typeRow->addSpacing(10);
    typeRow->addWidget(occurrence_);
    typeRow->addWidget(weekday_);
    typeRow->addStretch(1);
    body->addWidget(type);

    // The weekdays the holiday is not credited on.
    auto* exempt = new QGroupBox(QLatin1String(t::ExemptFrom), this);
    auto* exemptRow = new QHBoxLayout(exempt);
    exemptRow->setSpacing(4);
    // Toggle d carries weekdayAbbrev(d + 1), the same order as the weekday combo. The entry's
    // exempt[d] maps to exempt_[d].
    for (int d = 0; d < 7; ++d) {
        auto* b = new QPushButton(QLatin1String(weekdayAbbrev(d + 1)), exempt);
        b->setObjectName(QStringLiteral("exempt%1").arg(d));
        b->setProperty("class", "toggle");
        b->setCheckable(true);
        // A focused toggle does not become the default button, so Enter cannot flip it.
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        exemptRow->addWidget(b);
        exempt_[d] = b;
    }
    body->addWidget(exempt);
    root->addLayout(body);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 8, 20, 16);
    row->setSpacing(12);
    row->addStretch(1);
    auto* applyButton = ui::makeButton(QLatin1String(t::Apply), "apply", this, true);
    auto* hide = ui::makeButton(QLatin1String(t::Hide), "hide", this);
    row->addWidget(applyButton);
    row->addWidget(hide);
    root->addLayout(row);

    // Fill the boxes from the entry.
    const HolidayForm f = holidayFormFor(entry, dateOrder);
    name_->setText(ui::latin1(f.name));
    month_->setText(QString::fromStdString(f.month));
    day_->setText(QString::fromStdString(f.day));
    hours_->setText(QString::fromStdString(f.hours));
    minutes_->setText(QString::fromStdString(f.minutes));
    occurrence_->setCurrentIndex(f.occurrence);
    weekday_->setCurrentIndex(f.weekday);
    for (int d = 0; d < 7; ++d) exempt_[d]->setChecked(f.exempt[static_cast<size_t>(d)]);
    (f.floating ? floating_ : static_)->setChecked(true);
    // Called directly because floating_'s toggled signal is connected only further down, so the
    // setChecked above does not set the enabled states or the day.
    setFloating(f.floating);

    // Enter moves on; leaving a date box shows two digits.
    connect(name_, &QLineEdit::returnPressed, this, [this] { month_->setFocus(); });
    for (DigitBox* box : {month_, day_, hours_, minutes_})
        connect(box, &DigitBox::enterPressed, this, [this] { focusNextChild(); });
    connect(month_, &DigitBox::left, this, [this] { twoDigits(month_); });
    connect(day_, &DigitBox::left, this, [this] { twoDigits(day_); });
    // textEdited fires only on user edits, not on setText, so the values filled in above are not
    // checked or recomputed.
    connect(minutes_, &QLineEdit::textEdited, this, &HolidayEditor::limitMinutes);
    connect(month_, &QLineEdit::textEdited, this, &HolidayEditor::recomputeDay);
    connect(occurrence_, &QComboBox::currentIndexChanged, this, &HolidayEditor::recomputeDay);
    connect(weekday_, &QComboBox::currentIndexChanged, this, &HolidayEditor::recomputeDay);
    connect(floating_, &QRadioButton::toggled, this, &HolidayEditor::setFloating);
    connect(applyButton, &QPushButton::clicked, this, &HolidayEditor::apply);
    connect(hide, &QPushButton::clicked, this, &QDialog::reject);

    // The layout is activated first so totalSizeHint reflects the finished contents. The window is
    // then fixed at least 440 pixels wide.
    layout()->activate();
    setFixedSize(std::max(440, layout()->totalSizeHint().width()), layout()->totalSizeHint().height());
    name_->setFocus();
}

bool HolidayEditor::Edit(QWidget* parent, HolidayEntry& entry, int year, char dateOrder, Prompter& prompter) {
    HolidayEditor w(entry, year, dateOrder, prompter, parent);
    // True only after a successful Apply. Hide or closing the window returns false.
    return w.exec() == QDialog::Accepted;
}

HolidayForm HolidayEditor::form() const {
    HolidayForm f;
    f.name = ui::typedText(name_->text()).bytes;
    f.month = month_->text().toStdString();
    f.day = day_->text().toStdString();
    f.hours = hours_->text().toStdString();
    f.minutes = minutes_->text().toStdString();
    f.floating = floating_->isChecked();
    f.occurrence = occurrence_->currentIndex();
    f.weekday = weekday_->currentIndex();
    for (int d = 0; d < 7; ++d) f.exempt[static_cast<size_t>(d)] = exempt_[d]->isChecked();
    return f;
}

void HolidayEditor::setFloating(bool floating) {
    // A static date is typed into the day box. A floating date takes its day from the occurrence
    // and weekday lists instead.
    day_->setEnabled(!floating);
    occurrence_->setEnabled(floating);
    weekday_->setEnabled(floating);
    recomputeDay();
}

void HolidayEditor::recomputeDay() {
    // A static day is left exactly as typed.
    if (!floating_->isChecked()) return;
    HolidayForm f = form();
    // The current month, occurrence and weekday pass through updateFloatingDay for the editor's
    // year, and the day box shows the result.
    updateFloatingDay(f, year_);
    day_->setText(QString::fromStdString(f.day));
}

void HolidayEditor::twoDigits(DigitBox* box) {
    // Only a one-character text is padded: "7" becomes "07". An empty box stays empty.
    if (box->text().size() == 1) box->setText(QLatin1Char('0') + box->text());
}

void HolidayEditor::limitMinutes() {
    // toInt gives 0 for an empty box, so clearing the field is allowed; "75" beeps and becomes
    // "59".
    if (minutes_->text().toInt() <= 59) return;
    QApplication::beep();
    minutes_->setText(QStringLiteral("59"));
}

void HolidayEditor::apply() {
    const std::optional<std::string> name = ui::storableText(name_, prompter_);
    // When the name cannot be stored, the dialog stays open.
    if (!name) return;
    // Padding happens before form() reads the boxes, so a typed "7" is applied as "07".
    twoDigits(month_);
    twoDigits(day_);
    HolidayForm f = form();
    // The name from storableText replaces the one form() read from the box.
    f.name = *name;
    const HolidayApplyResult r = applyHolidayForm(f, year_, dateOrder_, entry_);
    if (!r.error) {
        accept();
        return;
    }
    prompter_.notify(*r.error);
    switch (r.focus) {
    case HolidayField::Name: name_->setFocus(); break;
    case HolidayField::Month: month_->setFocus(); break;
    // A floating holiday's day box is disabled because its day comes from the month, so focus goes
    // to the month instead.
    case HolidayField::Day: (day_->isEnabled() ? day_ : month_)->setFocus(); break;
    case HolidayField::Hours: hours_->setFocus(); break;
    case HolidayField::Minutes: minutes_->setFocus(); break;
    case HolidayField::None: break;
    }
}

}  // namespace qvl
