#include "admin/project_picker.h"

namespace qvl {

ProjectPick ProjectPicker::pick(QWidget*, const ProgramFolder&, const std::string&, Card&, int shownRecord,
                                Prompter&) {
    return ProjectPick{false, shownRecord};
}

}  // namespace qvl
