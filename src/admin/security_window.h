// The security settings window ("Security & Data Settings"): master
// password, management access, the password questions and the clock
// synchronisation of this computer; sharing the program folder; and the
// workstation panel, through which the host/server shows, removes and
// changes each workstation's own settings.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>

#include "admin/command_runner.h"
#include "admin/security_settings.h"
#include "admin/workstation_access.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace qvl {

class WorkstationPanel;

// What the window uses beyond the folder: the sharing command and the
// time server. Without them sharing runs "net" itself and no server verifies.
struct SecurityServices {
    CommandRunner* runner = nullptr;
    ServerClock* serverClock = nullptr;
};

class Form20 : public QDialog {
    Q_OBJECT
public:
    Form20(const ProgramFolder& folder, Role role, SecurityRecord& record, Prompter& prompter,
           SecurityServices services = {}, QWidget* parent = nullptr);

    // True when the window closed without recording (the caller at the
    // first run then ends the program).
    bool cancelled() const { return cancelled_; }

    QLineEdit* passwordBox() const { return password_; }
    QLineEdit* serverBox() const { return server_; }
    // The Yes button of a row, by its caption.
    QAbstractButton* yesButton(const char* caption) const;
    QAbstractButton* noButton(const char* caption) const;
    WorkstationPanel* workstationPanel() const { return panel_; }
    bool panelShown() const;

protected:
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    enum class View { Settings, Panel, Change };

    QButtonGroup* addRow(QGridLayout* grid, int row, const char* caption);
    QWidget* buildSettings();
    void loadControls(const SecurityRecord& r);
    SecurityChoices choices() const;
    void record();
    void updateRows();
    void verify();
    void shareFolder();
    void workstationAccess();
    void showView(View v);
    void changeWorkstation(const std::string& name);
    void closePanel();

    const ProgramFolder& folder_;
    Role role_;
    SecurityRecord& record_;
    Prompter& prompter_;
    SecurityServices services_;
    SpawnRunner ownRunner_;
    WorkstationAccess access_;
    View view_ = View::Settings;
    std::string changing_;   // the workstation being changed
    SecurityRecord scratch_;  // its copy
    bool changed_ = false;
    bool cancelled_ = true;
    bool panelUsed_ = false;
    QLabel* heading_ = nullptr;
    QLabel* note_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    WorkstationPanel* panel_ = nullptr;
    QGroupBox* passwordGroup_ = nullptr;
    QGroupBox* rowsGroup_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* show_ = nullptr;
    QButtonGroup* allow_ = nullptr;
    QButtonGroup* require_ = nullptr;
    QButtonGroup* sync_ = nullptr;
    QButtonGroup* atStart_ = nullptr;
    QButtonGroup* atClose_ = nullptr;
    QWidget* requireRow_ = nullptr;
    QLineEdit* server_ = nullptr;
    QPushButton* verify_ = nullptr;
    QLabel* shareName_ = nullptr;
    QPushButton* share_ = nullptr;
    QPushButton* accessButton_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace qvl
