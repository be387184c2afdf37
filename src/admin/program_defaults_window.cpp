/*
 * Builds the modal "Edit Program Defaults" window over a ProgramDefaultsForm. It fills its boxes
 * from form.opening(), and on Apply gathers them into ProgramDefaultsValues for form.apply. Close,
 * Escape and the title-bar close all go through closeClicked, which calls form.close. The
 * finished_ flag lets only the first of these reach the form, so the defaults file is written at
 * most once per window. Run shows the window and blocks until it closes.
 */
#include "admin/program_defaults_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace t = program_defaults_text;

namespace {

// Appended to the dialog look. The QLabel.caption and QLabel.hint selectors match the "class"
// property that styled() sets.
const char* const kStyle =
    "QGroupBox { border: 1px solid #c9b98f; border-radius: 6px; margin-top: 12px; padding: 10px 10px 6px 10px;"
    " font-weight: bold; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #1f3b57; }"
    "QGroupBox QRadioButton, QGroupBox QCheckBox { font-weight: normal; }"
    "QLabel.caption { font-weight: bold; color: #1f3b57; }"
    "QLabel.hint { color: #6b6457; font-style: italic; }";

// The "class" dynamic property is what the class selectors in kStyle match against.
QLabel* styled(const char* text, const char* cls, QWidget* parent) {
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setProperty("class", cls);
    return l;
}

}  // namespace

Form16::Form16(ProgramDefaultsForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QLatin1String(t::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    ui::applyDialogLook(this);
    setStyleSheet(styleSheet() + QLatin1String(kStyle));

    const ProgramDefaultsValues v = form_.opening();

    // The three texts, each with its caption above and its hint below.
    auto* texts = new QGroupBox(QStringLiteral("Names and Symbols"), this);
    auto* grid = new QGridLayout(texts);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    // Each text takes four grid rows: caption, box and hint in rows row to row+2, plus an 8-pixel
    // spacer row at row+3. That is why the three calls start at rows 0, 4 and 8.
    auto addText = [&](int row, const char* caption, const char* hint, const char* name, int maxTyped,
                       const std::string& value) {
        auto* box = new QLineEdit(ui::latin1(value), texts);
        box->setObjectName(QLatin1String(name));
        // Typing is capped at 60, 13 and 2 characters. apply() separately cuts the stored values
        // to 60, 15 and 5.
        box->setMaxLength(maxTyped);
        grid->addWidget(styled(caption, "caption", texts), row, 0);
        grid->addWidget(box, row + 1, 0);
        grid->addWidget(styled(hint, "hint", texts), row + 2, 0);
        grid->setRowMinimumHeight(row + 3, 8);
        return box;
    };
    company_ = addText(0, t::CompanyName, t::CompanyNameHint, "companyName", kCompanyNameTyped, v.companyName);
    empId_ = addText(4, t::EmpId, t::EmpIdHint, "empIdCaption", kEmpIdTyped, v.empIdLabel);
    currency_ = addText(8, t::Currency, t::CurrencyHint, "currency", kCurrencyTyped, v.currency);
    // Widths are measured in widths of 'M', so the company box is at least 30 of them wide in the
    // current font.
    const int charWidth = company_->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    company_->setMinimumWidth(charWidth * 30);
    empId_->setMaximumWidth(charWidth * 15);
    currency_->setMaximumWidth(charWidth * 4);

    auto* display = new QGroupBox(QStringLiteral("Hours and Times"), this);
    auto* dl = new QVBoxLayout(display);
    dl->setSpacing(3);
    fractions_ = new QCheckBox(QLatin1String(t::Fractions), display);
    fractions_->setObjectName(QStringLiteral("fractions"));
    fractions_->setChecked(v.fractions);
    dl->addWidget(fractions_);
    auto* fractionsHint = styled(t::FractionsHint, "hint", display);
    fractionsHint->setIndent(24);
    dl->addWidget(fractionsHint);
    dl->addSpacing(8);
    dl->addWidget(styled(t::TimeFormat, "caption", display));
    auto* formats = new QHBoxLayout;
    amPm_ = new QRadioButton(QLatin1String(t::AmPm), display);
    amPm_->setObjectName(QStringLiteral("amPm"));
    twentyFour_ = new QRadioButton(QLatin1String(t::TwentyFourHour), display);
    twentyFour_->setObjectName(QStringLiteral("twentyFourHour"));
    (v.twentyFourHour ? twentyFour_ : amPm_)->setChecked(true);
    formats->addWidget(amPm_);
    formats->addSpacing(18);
    formats->addWidget(twentyFour_);
    formats->addStretch(1);
    dl->addLayout(formats);

    auto* cards = new QGroupBox(QStringLiteral("Time Cards"), this);
    auto* cl = new QVBoxLayout(cards);
    cl->setSpacing(3);
    autoClose_ = new QCheckBox(QLatin1String(t::AutoClose), cards);
    autoClose_->setObjectName(QStringLiteral("autoClose"));
    autoClose_->setChecked(v.autoClose);
    cl->addWidget(autoClose_);
    auto* autoCloseHint = styled(t::AutoCloseHint, "hint", cards);
    autoCloseHint->setIndent(24);
    cl->addWidget(autoCloseHint);
    cl->addStretch(1);

    auto* apply = ui::makeButton(QLatin1String(t::Apply), "Apply", this, true);
    auto* close = ui::makeButton(QLatin1String(t::Close), "Close", this);
    connect(apply, &QPushButton::clicked, this, &Form16::applyClicked);
    connect(close, &QPushButton::clicked, this, &Form16::closeClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(close);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 8, 18, 16);
    body->setSpacing(10);
    body->addWidget(texts);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(12);
    lower->addWidget(display, 3);
    lower->addWidget(cards, 2);
    body->addLayout(lower);
    body->addLayout(buttons);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(ui::makeBanner(QLatin1String(t::Caption),
                                   style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(28, 28), this));
    root->addLayout(body);

    company_->setFocus();
}

// exec() blocks until the window closes, and the stack object is destroyed on return.
void Form16::Run(ProgramDefaultsForm& form, QWidget* parent) {
    Form16 w(form, parent);
    w.exec();
}

void Form16::applyClicked() {
    // A second click, or a reject arriving after Apply, returns here without writing the defaults
    // file again.
    if (finished_) return;
    finished_ = true;
    ProgramDefaultsValues v;
    v.companyName = ui::toLatin1(company_->text());
    v.empIdLabel = ui::toLatin1(empId_->text());
    v.currency = ui::toLatin1(currency_->text());
    v.fractions = fractions_->isChecked();
    v.twentyFourHour = twentyFour_->isChecked();
    v.autoClose = autoClose_->isChecked();
    // A defaults file that could not be written was reported; the window
    // closes either way, as the settings of this station are taken.
    (void)form_.apply(v);
    accept();
}

void Form16::closeClicked() {
    if (finished_) return;
    finished_ = true;
    (void)form_.close();  // a failure was reported to the user
    // QDialog::reject is called directly because the override would call closeClicked again. That
    // call would return early on finished_, and the window would never close.
    QDialog::reject();
}

// Routing Escape and the title-bar close through closeClicked rewrites the defaults file exactly
// as the Close button does.
void Form16::reject() { closeClicked(); }

}  // namespace qvl
