// The program defaults window ("Edit Program Defaults"): company name,
// employee-ID caption, currency, hour fractions, time format and the
// automatic close of idle cards.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include "admin/program_defaults_form.h"

namespace qvl {

class Form16 : public QDialog {
    Q_OBJECT
public:
    Form16(ProgramDefaultsForm& form, QWidget* parent = nullptr);

    // Opens the window modally over `parent`.
    static void Run(ProgramDefaultsForm& form, QWidget* parent);

    QLineEdit* companyName() const { return company_; }
    QLineEdit* empIdCaption() const { return empId_; }
    QLineEdit* currency() const { return currency_; }
    QCheckBox* fractions() const { return fractions_; }
    QRadioButton* amPm() const { return amPm_; }
    QRadioButton* twentyFourHour() const { return twentyFour_; }
    QCheckBox* autoClose() const { return autoClose_; }

    void applyClicked();
    void closeClicked();

protected:
    // The window's close box is "Close".
    void reject() override;

private:
    ProgramDefaultsForm& form_;
    bool finished_ = false;
    QLineEdit* company_ = nullptr;
    QLineEdit* empId_ = nullptr;
    QLineEdit* currency_ = nullptr;
    QCheckBox* fractions_ = nullptr;
    QRadioButton* amPm_ = nullptr;
    QRadioButton* twentyFour_ = nullptr;
    QCheckBox* autoClose_ = nullptr;
};

}  // namespace qvl
