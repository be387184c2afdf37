// "Card Date Conflicts": an employee's existing cards share dates with the
// new card being created; management chooses to transfer their times into
// the new card, delete them, skip the new card, or stop the run.
#pragma once

#include <string>

#include <QDialog>

#include "cards/card_creation.h"

class QRadioButton;

namespace qvl {

namespace conflict_text {
inline constexpr const char* Caption = "Card Date Conflicts";
inline constexpr const char* Employee = "Employee";
inline constexpr const char* NewCard = "New Card";
inline constexpr const char* Matching = "Multiple time cards for the same employee cannot contain any matching dates.";
inline constexpr const char* Select = "Select from the following options ";
inline constexpr const char* Transfer = "Transfer times from existing card to new card";
inline constexpr const char* TransferNote =
    "Only times from matching dates will be transferred and those dates will be removed from the existing card.";
inline constexpr const char* Delete = "Delete existing card";
inline constexpr const char* DeleteNote = "No times will be transferred to the new card.";
inline constexpr const char* Skip = "Skip creation of the new card";
inline constexpr const char* Continue = "Continue";
inline constexpr const char* Cancel = "Cancel";
// "A time card already exists ..." for one card, "3 time cards already
// exists ..." for more (the window's own words).
std::string exists(size_t cards);
}  // namespace conflict_text

class Form6 : public QDialog {
    Q_OBJECT
public:
    explicit Form6(const ConflictQuestion& question, QWidget* parent = nullptr);

    // Shows the window modally; "Cancel" (and closing it) answers Cancel.
    // Escape does nothing: it would end the whole run.
    static ConflictAnswer Ask(QWidget* parent, const ConflictQuestion& question);

    ConflictAnswer answer() const { return answer_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pressContinue();

    ConflictAnswer answer_ = ConflictAnswer::Cancel;
    QRadioButton* transfer_ = nullptr;
    QRadioButton* delete_ = nullptr;
    QRadioButton* skip_ = nullptr;
};

// The creation's conflict questions answered with Form6.
class WindowConflictQuestions final : public ConflictQuestions {
public:
    explicit WindowConflictQuestions(QWidget* parent = nullptr) : parent_(parent) {}
    ConflictAnswer askConflict(const ConflictQuestion& q) override { return Form6::Ask(parent_, q); }

private:
    QWidget* parent_;
};

}  // namespace qvl
