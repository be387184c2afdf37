/*
 * Builds the sorted project lines from the project file and keeps the management list's editing
 * state, rereading and rewriting the file on each Save or Delete. `ProjectListForm` holds the
 * shown lines and whether a new or listed line is being edited; `startNew` or `startEdit` must
 * come before `save` or `cancelEdit`, and any of these calls is refused while another edit is
 * open. `ProjectPickerForm` reads the list once and changes only the card buffer through `add` or
 * `replace`, recording the outcome in `result_`.
 */
#include "admin/project_list_rules.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "cards/card_creation.h"
#include "cards/card_projects.h"
#include "store/text.h"

namespace qvl {

namespace project_text {
// The errno value is shown both as a number and as the text `strerror` gives for it.
std::string notSaved(int err) {
    return "The project list could not be saved: \"Tasks.rsc\" in the program folder could not be written.\n\n"
           "Error Number : " +
           std::to_string(err) + " (" + std::strerror(err) + ")";
}
}  // namespace project_text

namespace t = project_text;

namespace {

// Case-folds byte by byte; the cast to unsigned char keeps bytes above 127 in the range `tolower`
// accepts.
std::string folded(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Entry 0 is never listed, so a line's entry is always 1 or more and 0 is free to mark the
// picker's extra lines.
std::vector<ProjectLine> listedProjects(const ProjectList& list) {
    std::vector<ProjectLine> lines;
    for (int e = 1; e <= kMaxProjectNames; ++e) {
        std::string name = trim(list.names[static_cast<size_t>(e)]);
        if (!name.empty()) lines.push_back({std::move(name), e});
    }
    // The full key (folded name, exact name, entry) orders every pair, so the result does not
    // depend on the file's order: "apple" at entry 5 and "Apple" at entry 2 fold equal, and
    // "Apple" sorts first because uppercase bytes are smaller.
    std::stable_sort(lines.begin(), lines.end(), [](const ProjectLine& a, const ProjectLine& b) {
        const std::string fa = folded(a.name), fb = folded(b.name);
        if (fa != fb) return fa < fb;
        return a.name != b.name ? a.name < b.name : a.entry < b.entry;
    });
    return lines;
}

std::vector<ProjectLine> pickerLines(const ProjectList& list, const std::string& department) {
    std::vector<ProjectLine> lines;
    if (std::string d = trim(department); !d.empty()) lines.push_back({std::move(d), 0});
    lines.push_back({kGeneralPurpose, 0});
    for (ProjectLine& l : listedProjects(list)) lines.push_back(std::move(l));
    return lines;
}

// Goes by the flag and not the name, so an entry saved with a blank name but flagged in use is not
// free.
int firstFreeEntry(const ProjectList& list) {
    for (int e = 1; e <= kMaxProjectNames; ++e)
        if (list.flags[static_cast<size_t>(e)] != kProjectInUse) return e;
    return 0;
}

ProjectListForm::ProjectListForm(const ProgramFolder& folder, Prompter& prompter)
    : folder_(folder), prompter_(prompter) {
    reload(readProjects(folder_));
}

// The placeholder line from `startNew` is in `lines_` but not counted.
int ProjectListForm::count() const {
    const int n = static_cast<int>(lines_.size());
    return editing_ == ProjectEditing::NewLine ? n - 1 : n;
}

void ProjectListForm::reload(const ProjectList& list) {
    lines_ = listedProjects(list);
    editing_ = ProjectEditing::None;
    editLine_ = -1;
}

bool ProjectListForm::write(const ProjectList& list) {
    if (const int err = writeProjects(folder_, list); err != 0) {
        prompter_.notify({t::notSaved(err), t::NotSavedTitle, Icon::Exclamation});
        return false;
    }
    return true;
}

// With 100 names listed `count()` is 100 and New is refused; with 99 a placeholder is allowed, yet
// `save` can still find no free entry if blank names hold entries.
bool ProjectListForm::startNew() {
    if (editing_ != ProjectEditing::None) return false;
    if (count() > kMaxProjectNames - 1) {
        prompter_.notify({t::ListFull, t::ListFullTitle, Icon::Exclamation});
        return false;
    }
    // The placeholder has an empty name and entry 0 and exists only in memory until Save.
    lines_.insert(lines_.begin(), ProjectLine{});
    editing_ = ProjectEditing::NewLine;
    editLine_ = 0;
    return true;
}

bool ProjectListForm::startEdit(int line) {
    if (editing_ != ProjectEditing::None) return false;
    if (line < 0 || line >= static_cast<int>(lines_.size())) {
        prompter_.notify({t::SelectToEdit, t::NotSelectedTitle, Icon::Exclamation});
        return false;
    }
    editing_ = ProjectEditing::Line;
    editLine_ = line;
    return true;
}

void ProjectListForm::cancelEdit() {
    if (editing_ == ProjectEditing::NewLine) lines_.erase(lines_.begin());
    editing_ = ProjectEditing::None;
    editLine_ = -1;
}

// Returns -1 without a prompt when no edit is open.
int ProjectListForm::save(std::string_view name) {
    if (editing_ == ProjectEditing::None) return -1;
    // The file as it is now: names another station saved meanwhile stay.
    ProjectList list = readProjects(folder_);
    int entry = 0;
    if (editing_ == ProjectEditing::NewLine) {
        // A new line's entry is chosen only now, from the reread file, so one freed or taken by
        // another station since opening is seen.
        entry = firstFreeEntry(list);
        if (entry == 0) {
            // Every entry is taken (blank names saved earlier hold theirs):
            // nothing can be added.
            prompter_.notify({t::ListFull, t::ListFullTitle, Icon::Exclamation});
            reload(list);
            return -1;
        }
    } else {
        // An edited line keeps the entry it was read with, even if the file changed since.
        entry = lines_[static_cast<size_t>(editLine_)].entry;
    }
    // The name is cut to `kProjectNameWidth` characters and flagged in use even when blank, which
    // keeps a blank name's entry taken.
    list.names[static_cast<size_t>(entry)] = std::string(name.substr(0, kProjectNameWidth));
    list.flags[static_cast<size_t>(entry)] = kProjectInUse;
    // On a write failure the editing state is left as it was, so the window keeps the edit box
    // open.
    if (!write(list)) return -1;
    reload(list);
    // The lines were re-sorted by `reload`, so the saved entry is looked up; a blank name is not
    // listed and gives -1.
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].entry == entry) return static_cast<int>(i);
    return -1;
}

bool ProjectListForm::remove(int line) {
    if (editing_ != ProjectEditing::None) return false;
    if (line < 0 || line >= static_cast<int>(lines_.size())) {
        prompter_.notify({t::SelectToDelete, t::NotSelectedTitle, Icon::Exclamation});
        return false;
    }
    if (!prompter_.ask({t::DeleteQuestion, t::DeleteTitle, Icon::Critical})) return false;
    ProjectList list = readProjects(folder_);
    // The entry comes from the shown line but is cleared in the freshly read list, so other
    // stations' changes to other entries survive.
    const auto entry = static_cast<size_t>(lines_[static_cast<size_t>(line)].entry);
    list.names[entry].clear();
    list.flags[entry] = 0;
    if (!write(list)) return false;
    reload(list);
    return true;
}

ProjectPickerForm::ProjectPickerForm(const ProgramFolder& folder, const std::string& department, Card& card,
                                     int shownRecord, Prompter& prompter)
    : card_(card), prompter_(prompter), lines_(pickerLines(readProjects(folder), department)) {
    result_.shownRecord = shownRecord;
}

// `addCardProject` gives no record when it refuses, and then the window stays open.
bool ProjectPickerForm::add(int line) {
    if (line < 0 || line >= static_cast<int>(lines_.size())) return false;
    const auto record = addCardProject(card_, lines_[static_cast<size_t>(line)].name, prompter_);
    if (!record) return false;
    result_ = ProjectPick{true, *record};
    return true;
}

// Renames the record the editor showed; `shownRecord` stays as it was.
bool ProjectPickerForm::replace(int line) {
    if (line < 0 || line >= static_cast<int>(lines_.size())) return false;
    if (!replaceCardProject(card_, result_.shownRecord, lines_[static_cast<size_t>(line)].name)) return false;
    result_.changed = true;
    return true;
}

}  // namespace qvl
