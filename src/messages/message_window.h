// The message window: the program's own modal message box. The caller
// picks a mode (a number that fixes the buttons, the height and, for some
// modes, a built-in title and text), shows it, and reads the answer: 6 for
// "Yes", 1 for "Cancel" in the Yes/No/Cancel mode, otherwise the mode
// itself ("No", "Ok" and Enter leave it as it was). The same window also
// carries the employee's short alert to management (mode -999).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QDialog>

#include "store/clock.h"
#include "store/prompter.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qvl {

namespace message_mode {
// Fixed-text modes: the title and the text are built in.
inline constexpr int ChangeToPastEmployee = 100;
inline constexpr int ChangeToCurrentEmployee = 200;
inline constexpr int DeleteEmployee = 300;
inline constexpr int CopyDatabase = 400;
inline constexpr int ReplaceDatabaseCopy = 500;
inline constexpr int CopyUnsuccessful = 600;  // text: the error number
inline constexpr int NoCardsFound = 700;
inline constexpr int PasswordCreated = 800;
inline constexpr int RestoreData = 900;
inline constexpr int DeleteBackup = 1000;
inline constexpr int BackupRestored = 1100;
inline constexpr int BackupSuccessful = 1200;  // text: shown as given
inline constexpr int BackupError = 1300;       // text: shown as given
inline constexpr int InvalidFileName = 1400;
inline constexpr int FileNameExists = 1500;
inline constexpr int RebuildWarning = 1600;  // text: the copy's name
inline constexpr int CreateCards = 1700;     // text: shown as given
inline constexpr int HostOnly = 2000;
inline constexpr int WorkstationAccess = 2100;  // text: shown as given
inline constexpr int TimeSyncFailed = 2200;
inline constexpr int TimeSyncVerified = 2300;
// Caller-text modes: the caller gives the text and the title.
inline constexpr int Question = 2400;           // Yes / No, the smallest
inline constexpr int QuestionMedium = 2405;     // Yes / No
inline constexpr int QuestionLarge = 8888;      // Yes / No
inline constexpr int NoticeMedium = 2410;       // Ok
inline constexpr int Notice = 2420;             // Ok, the information mode
inline constexpr int NoticeSmall = 9999;        // Ok
inline constexpr int NoticeSized = 2425;        // Ok, the caller sets the height
inline constexpr int QuestionWithCancel = 2430; // Yes / No / Cancel, the caller sets the height
inline constexpr int NoticeFull = 7777;         // Ok, full height for long texts
// The employee's alert to management.
inline constexpr int AlertForm = -999;
}  // namespace message_mode

inline constexpr int kMessageYes = 6;
inline constexpr int kMessageCancel = 1;
// The program's mode value after the alert form sent its message.
inline constexpr int kAlertSent = 44;

// What one mode shows: the title, the eleven fixed lines, the text area,
// the buttons and the height. Every built-in text lives in this table.
struct MessageModeView {
    enum class Buttons { Ok, YesNo, YesNoCancel };
    std::string title;
    std::array<std::string, 11> lines;  // lines[0] is line 1 under the title
    std::string text;                   // the word-wrapped text area
    int textPointSize = 10;
    Buttons buttons = Buttons::Ok;
    int shrinkTwips = 0;
    bool warningTitle = false;
    Icon icon = Icon::Information;
};
// `text` and `title` are the caller's two message texts; `messageHeight`
// (twips) is read by modes 2425 and 2430. A mode outside the tables shows
// the caller's text with "Ok" at full height, so no notice is lost.
MessageModeView messageModeView(int mode, std::string_view text, std::string_view title, int messageHeight);

namespace message_text {
inline constexpr const char* Yes = "Yes";
inline constexpr const char* No = "No";
inline constexpr const char* Ok = "Ok";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* AlertCaption = "Send Alert Message";
inline constexpr const char* AlertPrompt = "Enter a short message to management.";
inline constexpr const char* AlertLimit = "(50 Characters Max)";
inline constexpr const char* AlertTime = "Message Time :";
inline constexpr const char* Send = "Send";
inline constexpr int AlertMaxLength = 50;
}  // namespace message_text

// One question or notice.
struct MessageRequest {
    int mode = message_mode::Notice;
    std::string text;   // lines separated by "\n"; a blank line is "\n\n"
    std::string title;
    int messageHeight = 0;   // twips; modes 2425 and 2430
    Icon icon = Icon::None;  // None: the mode's own icon
};

class Form26 : public QDialog {
    Q_OBJECT
public:
    explicit Form26(const MessageRequest& request, QWidget* parent = nullptr);
    // The alert form. `prompter` tells about a message the alert list cannot
    // hold; null: the message window over the form.
    explicit Form26(const Clock& clock, QWidget* parent = nullptr, Prompter* prompter = nullptr);
    ~Form26() override;

    // Shows the window modally and returns its answer.
    static int Run(QWidget* parent, const MessageRequest& request);
    // Shows the alert form; the typed message when "Send" was clicked.
    static std::optional<std::string> RunAlertForm(QWidget* parent, const Clock& clock, Prompter* prompter = nullptr);

    int mode() const { return mode_; }
    // 6 for Yes, 1 for Cancel in mode 2430, 44 after "Send" on the alert
    // form, otherwise the mode.
    int answer() const { return answer_; }
    // The alert form's message as sent (Latin-1).
    std::string alertText() const { return alertText_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildMessage(const MessageModeView& view);
    void buildAlertForm(const Clock& clock);
    void send();
    void finish(int answer);
    void fitHeight(int minimumHeight);

    int mode_ = 0;
    int answer_ = 0;
    bool oneButton_ = false;
    bool sounded_ = false;
    QLineEdit* alertEntry_ = nullptr;
    QPushButton* send_ = nullptr;
    std::string alertText_;
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter* prompter_ = nullptr;
};

}  // namespace qvl
