// The window of an employee's notes on the open card: the status message
// (kept with the open card) and the card note (the card's comment).
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <optional>
#include <string>

namespace qvl {

class Form19 : public QDialog {
    Q_OBJECT
public:
    enum class Panel { StatusMessage, CardNote };
    Form19(Panel panel, const std::string& current, QWidget* parent = nullptr);

    // "OK": the text to store; nothing after "Close".
    std::optional<std::string> result() const { return result_; }
    QLineEdit* box() const { return box_; }
    void ok();

    // Shows the panel and returns what to store.
    static std::optional<std::string> Ask(QWidget* parent, Panel panel, const std::string& current);

private:
    Panel panel_;
    QLineEdit* box_ = nullptr;
    std::optional<std::string> result_;
};

namespace note_text {
inline constexpr const char* Heading = "Add a Note to Your Card        ";
inline constexpr const char* StatusTitle = "Status Message";
extern const char* const StatusExplanation;
inline constexpr const char* NoteTitle = "Card Note";
extern const char* const NoteExplanation;
inline constexpr const char* BlankStatus = "##%";
// What "OK" stores for a typed text.
std::string statusMessageToStore(const std::string& typed);
std::string cardNoteToStore(const std::string& typed);
}  // namespace note_text

}  // namespace qvl
