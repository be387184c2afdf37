/*
 * Runs the project list dialog in picker mode over a picker form that outlives it, and returns
 * what the picker recorded.
 */
#include "admin/project_picker.h"

#include "admin/project_list_window.h"

namespace qvl {

ProjectPick ProjectPicker::pick(QWidget* parent, const ProgramFolder& folder, const std::string& department,
                                Card& card, int shownRecord, Prompter& prompter) {
    ProjectPickerForm picker(folder, department, card, shownRecord, prompter);
    Form23 w(picker, parent);
    w.exec();
    return picker.result();
}

}  // namespace qvl
