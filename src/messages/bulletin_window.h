// The bulletin editor ("Bulletin Board", a panel of the program's Form19):
// the bulletin's text of at most 255 characters, how long it shows, and
// "Start", "Suspend" and "Close".
#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "messages/bulletin_editor.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qvl {

class BulletinWindow : public QDialog {
    Q_OBJECT
public:
    BulletinWindow(const ProgramFolder& folder, const Clock& clock, const DateFormats& dates, Prompter& prompter,
                   QWidget* parent = nullptr);

    // Opens the editor modally; true when a bulletin was started or
    // suspended.
    static bool Run(QWidget* parent, const ProgramFolder& folder, const Clock& clock, const DateFormats& dates,
                    Prompter& prompter);

    QLineEdit* textBox() const { return box_; }
    QRadioButton* period(int index) const { return periods_[static_cast<size_t>(index)]; }
    QLabel* suspendedNote() const { return note_; }
    QPushButton* button(const char* objectName) const;
    bool changed() const { return changed_; }

    void start();
    void suspend();

private:
    void save(bool suspended);
    int chosenPeriod() const;

    const ProgramFolder& folder_;
    const Clock& clock_;
    DateFormats dates_;
    Prompter& prompter_;
    std::optional<Notice> problem_;  // told when the window opens
    bool changed_ = false;
    QLineEdit* box_ = nullptr;
    std::vector<QRadioButton*> periods_;
    QLabel* note_ = nullptr;
};

}  // namespace qvl
