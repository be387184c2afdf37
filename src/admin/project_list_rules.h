// The project list window without its window: the lines it lists, "New",
// "Edit", "Save", "Cancel" and "Delete" on "Tasks.rsc", and the picker's
// list for the card editor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/card.h"
#include "store/program_folder.h"
#include "store/projects.h"
#include "store/prompter.h"

namespace qvl {

// One line of the list: a name (trimmed) and the entry that holds it.
// The picker's extra lines ("General Purpose", the department) have entry 0.
struct ProjectLine {
    std::string name;
    int entry = 0;
    bool operator==(const ProjectLine&) const = default;
};

// The non-blank names of entries 1..100, trimmed, in alphabetical order
// (letter case ignored, then by entry).
std::vector<ProjectLine> listedProjects(const ProjectList& list);

// The picker's lines: the department (when not blank), "General Purpose",
// then the listed names.
std::vector<ProjectLine> pickerLines(const ProjectList& list, const std::string& department);

// The first entry from 1 to 100 whose flag is not "in use"; 0 when none.
int firstFreeEntry(const ProjectList& list);

// Where the edit box stands: over no line, over a new line at the top, or
// over a listed line.
enum class ProjectEditing { None, NewLine, Line };

class ProjectListForm {
public:
    // Opening: reads "Tasks.rsc" (a missing file is an empty list).
    ProjectListForm(const ProgramFolder& folder, Prompter& prompter);

    const std::vector<ProjectLine>& lines() const { return lines_; }
    // The names listed (a new line being typed is not counted).
    int count() const;
    ProjectEditing editing() const { return editing_; }
    // The line under the edit box; -1 when not editing.
    int editedLine() const { return editLine_; }

    // "New": refused (" Project List Full") with more than 99 names listed;
    // else an empty line at the top (line 0) is being edited.
    bool startNew();
    // "Edit" of `line` (-1: none selected, " Project Not Selected").
    bool startEdit(int line);
    // "Save" of the edit box's text (Latin-1, at most 20 characters): a new
    // line takes the first free entry, an edited line keeps its own. The
    // change is made on the file as it is now (another station may have
    // changed it since the list was read) and the file written. Returns the
    // saved line's place in the re-sorted list, or -1 when nothing is listed
    // for it: a blank name, or not saved (the user was told: a list without
    // a free entry ends the editing, a write failure keeps it open).
    int save(std::string_view name);
    // "Cancel" while editing: a new line goes away.
    void cancelEdit();
    // "Delete" of `line`: asks " Delete Project"; on Yes blanks the entry's
    // name, frees it and writes the file. True when deleted.
    bool remove(int line);

private:
    void reload(const ProjectList& list);
    bool write(const ProjectList& list);

    const ProgramFolder& folder_;
    Prompter& prompter_;
    std::vector<ProjectLine> lines_;
    ProjectEditing editing_ = ProjectEditing::None;
    int editLine_ = -1;
};

// What the picker did to the card.
struct ProjectPick {
    // True when "Add" or "Replace" changed the card buffer; the editor then
    // asks for its own "Save" (the card file itself is not written here).
    bool changed = false;
    // The record the editor shows next (an index into `Card::records`,
    // 0 = record 1): the new record after "Add", else the shown one.
    int shownRecord = 0;
};

// The picker for the card editor: its lines, "Add" and "Replace" on the
// card buffer. Each returns true when the window closes.
class ProjectPickerForm {
public:
    ProjectPickerForm(const ProgramFolder& folder, const std::string& department, Card& card, int shownRecord,
                      Prompter& prompter);

    const std::vector<ProjectLine>& lines() const { return lines_; }
    // "Add" of `line` (nothing without a selected line): refused with
    // " Maximum Projects" on a card of ten records.
    bool add(int line);
    // "Replace": the shown record's project becomes the line's name.
    bool replace(int line);
    const ProjectPick& result() const { return result_; }

private:
    Card& card_;
    Prompter& prompter_;
    std::vector<ProjectLine> lines_;
    ProjectPick result_;
};

namespace project_text {
inline constexpr const char* Caption = "Project List";
inline constexpr const char* NameCaption = "Project Name";
inline constexpr const char* New = "New";
inline constexpr const char* Edit = "Edit";
inline constexpr const char* Delete = "Delete";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Save = "Save";
inline constexpr const char* Add = "Add";
inline constexpr const char* Replace = "Replace";
inline constexpr const char* Close = "Close";
inline constexpr const char* ListFull = "You have reached the Project List limit of 100 entries.    ";
inline constexpr const char* ListFullTitle = " Project List Full";
inline constexpr const char* SelectToEdit = "Select a project name to edit.     ";
inline constexpr const char* SelectToDelete = "Select a project name to delete.     ";
inline constexpr const char* NotSelectedTitle = " Project Not Selected";
inline constexpr const char* DeleteQuestion = "Are you sure want to delete this PROJECT ?";
inline constexpr const char* DeleteTitle = " Delete Project";
inline constexpr const char* PickerPanel =
    "You can add a new project to the current card or replace an exsiting one with a new one.";
inline constexpr const char* NotSavedTitle = "Project List Not Saved";
// The notice when "Tasks.rsc" cannot be written (errno `err`).
std::string notSaved(int err);
}  // namespace project_text

}  // namespace qvl
