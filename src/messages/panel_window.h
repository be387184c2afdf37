// The panel window: one modal window that carries several unrelated
// panels. The caller picks a panel by its mode, shows the window and reads
// the answer. The message panel shows a notice with "OK" or a question
// with "Yes" / "No", the window sized to its text.
#pragma once

#include <string>

#include <QDialog>

#include "store/prompter.h"

class QStackedWidget;

namespace qvl {

// The panels. Each further panel gets its own value here and its own
// builder in the window.
enum class PanelMode {
    Message,       // a notice with "OK"
    YesNoMessage,  // a question with "Yes" / "No"
    MissingCard,   // "Time Card Missing": the panel of MissingCardPanel
    EmployeePrint,    // "Print Employee Info": PrintChoicePanel
    DefaultPrinter,   // "Select Default Printer": DefaultPrinterPanel
    DatabaseRebuild,  // "Restore Employee Database": DatabaseRebuildPanel
    Alarms,           // "Set Alarms": AlarmsPanel
};

// The answer of "Yes" on the message panel.
inline constexpr int kPanelYes = 6;

namespace panel_text {
inline constexpr const char* DefaultCaption = "Message Center";
inline constexpr const char* Ok = "OK";
inline constexpr const char* Yes = "Yes";
inline constexpr const char* No = "No";
// A notice with this title (trimmed) also closes on Enter.
inline constexpr const char* AccessDenied = "Access Denied";
}  // namespace panel_text

// The program-wide texts the panels read.
struct PanelTexts {
    std::string message;  // lines separated by "\n"
    std::string title;
    Icon icon = Icon::None;  // None: information for a notice, question for Yes/No
};

class Form22 : public QDialog {
    Q_OBJECT
public:
    Form22(PanelMode mode, const PanelTexts& texts, QWidget* parent = nullptr);
    // A panel built by a class of its own (the missing-card panel) under
    // the window's caption; the panel's owner closes the window.
    Form22(PanelMode mode, QWidget* panel, const QString& caption, QWidget* parent = nullptr);

    // Shows a notice and waits for "OK".
    static void Notice(QWidget* parent, const PanelTexts& texts);
    // Asks a question; true for "Yes".
    static bool AskYesNo(QWidget* parent, const PanelTexts& texts);

    PanelMode mode() const { return mode_; }
    // kPanelYes after "Yes"; otherwise the mode's value, as it was.
    int answer() const { return answer_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildMessagePanel(const PanelTexts& texts);
    void finish(int answer);

    PanelMode mode_;
    int answer_;
    bool enterCloses_ = false;
    bool sounded_ = false;
    const char* sound_ = nullptr;  // the sound played on opening
    QStackedWidget* panels_ = nullptr;
};

}  // namespace qvl
