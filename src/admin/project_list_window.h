// The "Project List" window: the management list of project names (New,
// Edit, Delete, with the edit box over the line) and, for the card editor,
// the picker (Add, Replace, Close).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "admin/project_list_rules.h"

namespace qvl {

class Form23 : public QDialog {
    Q_OBJECT
public:
    // The management list over `form`.
    Form23(ProjectListForm& form, Prompter& prompter, QWidget* parent = nullptr);
    // The picker over `picker`.
    Form23(ProjectPickerForm& picker, QWidget* parent = nullptr);

    // Opens the management list modally over `parent`.
    static void Run(const ProgramFolder& folder, Prompter& prompter, QWidget* parent);

    QListWidget* list() const { return list_; }
    QScrollBar* scrollBar() const { return scroll_; }
    QLineEdit* editBox() const { return edit_; }
    QLabel* countLabel() const { return count_; }
    QPushButton* button(const char* objectName) const;

    void newClicked();
    void editClicked();
    void deleteClicked();
    void saveClicked();
    void cancelEditClicked();
    void addClicked();
    void replaceClicked();

protected:
    // Escape while editing cancels the edit; otherwise it closes.
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void build(const char* panelText);
    void showLines(int select);
    void showEditing();
    void placeEditBox();
    void selectRow(int row);

    ProjectListForm* form_ = nullptr;
    ProjectPickerForm* picker_ = nullptr;
    Prompter* prompter_ = nullptr;
    QListWidget* list_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QLabel* count_ = nullptr;
};

}  // namespace qvl
