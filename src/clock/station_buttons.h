// The bottom row of the clock window: help ("?" with its menu), security
// settings, Options while management may not use this computer, minimise
// and exit.
#pragma once

#include <QWidget>

class QMenu;
class QPushButton;

namespace qvl {

class StationButtons : public QWidget {
    Q_OBJECT
public:
    explicit StationButtons(QWidget* parent = nullptr);

    // With management access the help menu shows the version; without it,
    // the short menu "Program Guide", "About ...", "Cancel".
    void setManagementShown(bool on);
    // Puts the Options button in this row.
    void takeOptions(QPushButton* options);
    QPushButton* minimizeButton() const { return minimize_; }

Q_SIGNALS:
    void guideChosen();
    void aboutChosen();
    void securityClicked();
    void minimizeClicked();
    void exitClicked();

private:
    QMenu* helpMenu_ = nullptr;
    QPushButton* minimize_ = nullptr;
};

}  // namespace qvl
