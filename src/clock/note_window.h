// The window of an employee's notes on the open card: the status message
// (kept with the open card) and the card note (the card's comment).
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <memory>
#include <optional>
#include <string>

#include "store/prompter.h"

namespace qvl {

class Form19 : public QDialog {
    Q_OBJECT
public:
    enum class Panel { StatusMessage, CardNote };
    // `prompter` tells about a text the card cannot hold; null: the message
    // window over this one.
    Form19(Panel panel, const std::string& current, QWidget* parent = nullptr, Prompter* prompter = nullptr);
    ~Form19() override;

    // "OK": the text to store; nothing after "Close".
    std::optional<std::string> result() const { return result_; }
    QLineEdit* box() const { return box_; }
    // Stores the text and closes, unless it holds a character the card
    // cannot hold: then the window tells so and stays open with the text.
    void ok();

    // Shows the panel and returns what to store.
    static std::optional<std::string> Ask(QWidget* parent, Panel panel, const std::string& current);

private:
    Panel panel_;
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter& prompter_;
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
