/*
 * Shows the employee record's text fields as clickable value labels in a personal column and a pay
 * column, and edits one field at a time through a single line edit laid over the field the
 * editor's cursor is on. Clicks and navigation keys go to the editor (openField, click, next,
 * previous), which picks the new cursor; afterMove then redraws everything from the form, keeps
 * text a refused field was given, and emits formChanged. Every other key passes through typeKey,
 * whose verdict updates the box, beeps, or finishes the field. values_ is indexed by field number
 * and holds null for fields not shown here.
 */
#include "admin/employee_panel.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/employee_editor_text.h"
#include "admin/employee_keys.h"
#include "store/text.h"
#include "ui/look.h"

namespace qvl {

namespace text = employee_panel_text;
namespace et = employee_editor_text;

namespace {

// Set on the panel so it reaches every label carrying the fieldValue property and the editor box
// by name; disabled labels keep the same colour, so values read alike outside editing.
const char* const kValueStyle =
    "QLabel[fieldValue=\"true\"] { background: #ffffff; border: 1px solid #b9ad8c; border-radius: 3px; padding: 1px 5px;"
    " font-weight: bold; color: #13253a; }"
    "QLabel[fieldValue=\"true\"]:disabled { color: #13253a; }"
    "QLineEdit#fieldEditor { background: #fff7d6; border: 2px solid #c9a14a; border-radius: 3px; padding: 0 4px;"
    " font-weight: bold; }";

constexpr int kRowHeight = 21;

QLabel* caption(const QString& s, QWidget* parent, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    auto* l = new QLabel(s, parent);
    l->setAlignment(align);
    return l;
}

}  // namespace

// The fieldValue property is what the panel's style sheet matches; number_ is the field number
// reported on click.
FieldValue::FieldValue(int number, QWidget* parent) : QLabel(parent), number_(number) {
    setObjectName(QStringLiteral("field%1").arg(number));
    setProperty("fieldValue", true);
    setFixedHeight(kRowHeight);
    setCursor(Qt::IBeamCursor);
}

void FieldValue::mousePressEvent(QMouseEvent* e) {
    // Emits before the base handler runs, and only for the left button.
    if (e->button() == Qt::LeftButton) Q_EMIT clicked(number_);
    QLabel::mousePressEvent(e);
}

EmployeePanel::EmployeePanel(EmployeeEditor& editor, const Settings& settings, QWidget* parent)
    : QWidget(parent), editor_(editor), settings_(settings) {
    setObjectName(QStringLiteral("employeePanel"));
    setStyleSheet(QLatin1String(kValueStyle));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    row->addWidget(buildPersonal());
    row->addWidget(buildPay());
    row->addStretch(1);

    // One box serves every field; as a child of the panel it can be moved over any label, and the
    // event filter sends its key presses to handleKey before QLineEdit sees them.
    editor_box_ = new QLineEdit(this);
    editor_box_->setObjectName(QStringLiteral("fieldEditor"));
    editor_box_->setContextMenuPolicy(Qt::NoContextMenu);  // no paste around the key filters
    editor_box_->setVisible(false);
    editor_box_->installEventFilter(this);
}

// Stores the label at values_[number]. A click while no field is open opens the clicked one;
// otherwise the editor gets the typed text of the open field and decides whether the cursor may
// move.
FieldValue* EmployeePanel::addValue(int number, int width) {
    auto* v = new FieldValue(number, this);
    v->setFixedWidth(width);
    values_[static_cast<size_t>(number)] = v;
    connect(v, &FieldValue::clicked, this, [this](int n) {
        if (!editor_.editing()) return;
        const int before = editor_.fieldCursor();
        if (before == field::None)
            editor_.openField(n);
        else
            (void)editor_.click(n, typed());  // a refused field keeps the editor where it is
        afterMove();
    });
    return v;
}

QWidget* EmployeePanel::buildPersonal() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int r = 0;
    auto line = [&](const QString& cap, int number, int width) {
        grid->addWidget(caption(cap, box), r, 0);
        grid->addWidget(addValue(number, width), r, 1, Qt::AlignLeft);
        ++r;
    };
    line(QLatin1String(text::Department), field::Department, 170);
    line(QLatin1String(text::LastName), field::LastName, 170);
    grid->addWidget(caption(QLatin1String(text::FirstName), box), r, 0);
    auto* names = new QHBoxLayout;
    names->setSpacing(4);
    names->addWidget(addValue(field::FirstName, 140));
    names->addWidget(addValue(field::MiddleInitial, 26));
    names->addStretch(1);
    grid->addLayout(names, r++, 1);
    // The id caption comes from the settings, so it follows the site's own label.
    line(ui::latin1(settings_.empIdLabel), field::EmployeeId, 120);
    line(QLatin1String(text::Number), field::Number, 120);
    grid->addWidget(caption(QLatin1String(text::Pin), box), r, 0);
    auto* pin = new QHBoxLayout;
    pin->addWidget(addValue(field::Pin, 90));
    pin->addWidget(new QLabel(QLatin1String(text::PinNote), box));
    pin->addStretch(1);
    grid->addLayout(pin, r++, 1);
    line(QLatin1String(text::Exemptions), field::Exemptions, 40);
    grid->addWidget(caption(QLatin1String(text::FilingStatus), box), r, 0);
    auto* filing = new QHBoxLayout;
    filing->addWidget(addValue(field::FilingStatus, 30));
    // Each legend pair becomes a "code meaning" line; the last newline is trimmed. placeEditor
    // shows it only while the cursor is on the filing status.
    QString legend;
    for (const auto& entry : et::FilingLegend)
        legend += QLatin1String(entry[0]) + QLatin1Char(' ') + QLatin1String(entry[1]) + QLatin1Char('\n');
    legend_ = new QLabel(legend.trimmed(), box);
    legend_->setObjectName(QStringLiteral("filingLegend"));
    legend_->setStyleSheet(QStringLiteral("background: #fffdf6; border: 1px solid #c9b98f; padding: 2px 6px;"));
    legend_->setVisible(false);
    filing->addWidget(legend_);
    filing->addStretch(1);
    grid->addLayout(filing, r++, 1);
    line(QLatin1String(text::DateStarted), field::DateStarted, 90);
    line(QLatin1String(text::Ended), field::DateEnded, 90);
    line(QLatin1String(text::Birthdate), field::Birthdate, 90);
    grid->setRowStretch(r, 1);
    return box;
}

QWidget* EmployeePanel::buildPay() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int r = 0;
    auto line = [&](const QString& cap, int number, int width, const QString& note) {
        grid->addWidget(caption(cap, box), r, 0);
        grid->addWidget(addValue(number, width), r, 1, Qt::AlignLeft);
        if (!note.isEmpty()) grid->addWidget(caption(note, box, Qt::AlignLeft | Qt::AlignVCenter), r, 2);
        ++r;
    };
    line(QLatin1String(text::HourlyRate), field::HourlyRate, 70, {});
    // k 0 is rate A with hours-per-day and hours-per-week lines; k 1 is rate B with hours-per-day
    // only. Each kind label goes in column 2 of the rate row just added, at r - 1.
    for (int k = 0; k < 2; ++k) {
        const bool a = k == 0;
        line(QLatin1String(a ? text::RateA : text::RateB), a ? field::RateA : field::RateB, 70, {});
        rateKind_[k] = caption(QLatin1String(text::AsWages), box, Qt::AlignLeft | Qt::AlignVCenter);
        rateKind_[k]->setObjectName(a ? QStringLiteral("rateKindA") : QStringLiteral("rateKindB"));
        rateKind_[k]->setStyleSheet(QStringLiteral("color: #6b5a2e; font-style: italic;"));
        grid->addWidget(rateKind_[k], r - 1, 2);
        line(QLatin1String(text::EarnedAfter), a ? field::RateADay : field::RateBDay, 50, QLatin1String(text::HoursPerDay));
        if (a) line(QLatin1String(text::EarnedAfter), field::RateAWeek, 50, QLatin1String(text::HoursPerWeek));
    }
    line(QLatin1String(text::AutoClockOut), field::AutoClockOut, 50, QLatin1String(text::Hours));
    line(QLatin1String(text::MileageRate), field::MileageRate, 70, QLatin1String(text::PerMile));
    auto* help = new QPushButton(QStringLiteral("?"), box);
    help->setObjectName(QStringLiteral("fractionHelp"));
    help->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; min-height: 0px; padding: 0px; }"));
    help->setFixedSize(22, 20);
    help->setToolTip(QLatin1String(et::FractionHelpTitle));
    connect(help, &QPushButton::clicked, this, &EmployeePanel::fractionHelp);
    // Row 2 is rate A's hours-per-day line, so the help mark sits after its note in column 3.
    grid->addWidget(help, 2, 3);
    grid->setRowStretch(r, 1);
    return box;
}

// Both kind labels follow the form's overtime choice.
void EmployeePanel::showRateKind() {
    const bool comp = editor_.form().overtimeAsComp;
    for (QLabel* l : rateKind_) l->setText(QLatin1String(comp ? text::AsComp : text::AsWages));
}

// The PIN shows one star per character of its trimmed text: "1234 " shows "****".
void EmployeePanel::showForm() {
    const EmployeeForm& f = editor_.form();
    for (int n = 0; n < field::Count; ++n) {
        FieldValue* v = values_[static_cast<size_t>(n)];
        if (!v) continue;  // the leave formulas are the accrual section's
        const std::string& s = f.text(n);
        v->setText(n == field::Pin ? QString(static_cast<int>(trim(s).size()), QLatin1Char('*')) : ui::latin1(s));
        v->setEnabled(editor_.editing());
    }
    showRateKind();
    placeEditor();
}

// An empty string when no box is shown, so the editor receives nothing typed when no field is
// open.
std::string EmployeePanel::typed() const {
    if (!editor_box_->isVisible()) return {};
    return ui::toLatin1(editor_box_->text());
}

// A cursor outside 0..Count-1 or on a field without a label hides the box and clears placed_.
// Otherwise the box is reloaded from the form, masked for the PIN, with the cursor at the end.
void EmployeePanel::placeEditor() {
    const int n = editor_.fieldCursor();
    FieldValue* v = n >= 0 && n < field::Count ? values_[static_cast<size_t>(n)] : nullptr;
    legend_->setVisible(v && n == field::FilingStatus);
    if (!v || !editor_.editing()) {
        editor_box_->setVisible(false);
        placed_ = field::None;
        return;
    }
    editor_box_->setEchoMode(n == field::Pin ? QLineEdit::Password : QLineEdit::Normal);
    editor_box_->setText(ui::latin1(editor_.form().text(n)));
    editor_box_->setCursorPosition(editor_box_->text().size());
    // Wide enough to type in, over the field's own box.
    const QRect r(v->mapTo(this, QPoint(0, 0)), v->size());
    // A 26 by 21 label at (100, 40) gives a box at (98, 38) sized 64 by 25, since the width is
    // raised to at least 60.
    editor_box_->setGeometry(r.x() - 2, r.y() - 2, std::max(r.width(), 60) + 4, r.height() + 4);
    editor_box_->setVisible(true);
    editor_box_->raise();
    editor_box_->setFocus();
    placed_ = n;
}

// placed_ and the typed text are taken before showForm reloads the box from the form. If the
// cursor stayed on the same field and the text differs, the typed text is put back.
void EmployeePanel::afterMove() {
    const int before = placed_;
    const std::string keep = typed();
    showForm();
    // A refused field keeps what was typed, so it can be corrected.
    if (before != field::None && editor_.fieldCursor() == before && keep != editor_.form().text(before)) {
        editor_box_->setText(ui::latin1(keep));
    }
    Q_EMIT formChanged();
}

// Returning true from handleKey swallows the key, so the line edit never sees it.
bool EmployeePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_box_ && event->type() == QEvent::KeyPress) return handleKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// With no open field the key goes to QLineEdit unchanged. Left, Right, Home and End also pass
// through, so the box moves its own cursor.
bool EmployeePanel::handleKey(QKeyEvent* e) {
    const int n = editor_.fieldCursor();
    if (n == field::None) return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Down:
        (void)editor_.next(typed());  // a refusal was shown; the editor stays
        afterMove();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Backtab:
        (void)editor_.previous(typed());
        afterMove();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;
    default: break;
    }
    // Backspace and Delete are mapped to the shared key codes; any other key must be one printable
    // Latin-1 character, since the form stores Latin-1 text.
    int key = 0;
    if (e->key() == Qt::Key_Backspace) key = kKeyBackspace;
    if (e->key() == Qt::Key_Delete) key = kKeyDelete;
    if (key == 0) {
        // Shortcuts (paste, undo) would go round the key filters.
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
        const QString t = e->text();
        // Keys without text, such as Shift alone, pass through.
        if (t.isEmpty()) return false;
        if (t.size() != 1 || t.at(0).unicode() < 0x20 || t.at(0).unicode() > 0xff) {
            QApplication::beep();
            return true;
        }
        key = t.at(0).unicode();
    }
    std::string current = ui::toLatin1(editor_box_->text());
    int cursor = editor_box_->cursorPosition();
    // A typed character first replaces the selection: "12345" with two characters selected from 1
    // becomes "145" with the cursor at 1. Backspace and Delete leave the text whole and pass only
    // the cursor position.
    if (editor_box_->hasSelectedText() && key != kKeyBackspace && key != kKeyDelete) {
        const int from = editor_box_->selectionStart();
        current.erase(static_cast<size_t>(from), static_cast<size_t>(editor_box_->selectedText().size()));
        cursor = from;
    }
    // typeKey gets the field number and overtime kind, so what it accepts depends on both.
    const KeyResult r = typeKey(n, editor_.form().overtimeAsComp, current, cursor, key);
    switch (r.verdict) {
    case KeyVerdict::Refused: QApplication::beep(); break;
    case KeyVerdict::Taken:
        editor_box_->setText(ui::latin1(r.text));
        editor_box_->setCursorPosition(r.cursor);
        break;
    // A finished field hands a leave value to finishLeave when typeKey gives a unit, then
    // afterMove redraws for wherever the cursor now is.
    case KeyVerdict::FinishField:
        if (r.unit) editor_.finishLeave(r.text, *r.unit);
        afterMove();
        break;
    }
    // Every key that reaches here is consumed, so the box changes only through typeKey's verdicts.
    return true;
}

}  // namespace qvl
