/*
 * Supports the employee editor's access rights, access time windows and workstation choice.
 * accessMenu turns AccessRights into a flat list of entries, where card creation and card
 * management each get a header entry followed by an Any/Department pair. clickAccess applies a
 * click on one entry back to the rights, so both functions must agree on the AccessItem values.
 * Access times are stored as negative numbers, minus the 24-hour hhmm, while the spin helpers wrap
 * a 12-hour display. The workstation list comes from .bmp files over 1000 bytes in the computer
 * folder, plus this computer's name.
 */
#include "admin/employee_access.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "admin/employee_editor_text.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

// Only on/off rights map to a bool; card items and headers give nullptr, which sends clickAccess
// on to its card-right cases.
bool* plainRight(AccessRights& r, AccessItem item) {
    switch (item) {
    case AccessItem::SecurityFunctions: return &r.security;
    case AccessItem::OptionsMenu: return &r.options;
    case AccessItem::EmployeeInfo: return &r.employeeInfo;
    case AccessItem::StatusButton: return &r.status;
    case AccessItem::ToolsButton: return &r.tools;
    case AccessItem::ManagementMail: return &r.mgmtMail;
    case AccessItem::ProgramStartup: return &r.startup;
    case AccessItem::ProgramTermination: return &r.termination;
    case AccessItem::ProjectList: return &r.projects;
    case AccessItem::AllFunctions: return &r.all;
    case AccessItem::QuickCardView: return &r.quickView;
    default: return nullptr;
    }
}

}  // namespace

std::vector<AccessMenuEntry> accessMenu(const AccessRights& r, bool hasDepartment) {
    // Values for the Department entry depend on hasDepartment, so without a department it is never
    // shown checked.
    const auto pair = [&](CardRight right, AccessItem any, AccessItem dept) {
        return std::array<AccessMenuEntry, 2>{
            AccessMenuEntry{any, "Any Time Cards", right == CardRight::Any, true, false},
            AccessMenuEntry{dept, "Department Cards Only", hasDepartment && right == CardRight::Department,
                            hasDepartment, false}};
    };
    std::vector<AccessMenuEntry> m;
    m.push_back({AccessItem::SecurityFunctions, "Security Functions", r.security});
    // Header entries have no right behind them, so clickAccess returns false for them.
    m.push_back({AccessItem::CardCreation, "Card Creation", false, true, true});
    for (const auto& e : pair(r.cardCreation, AccessItem::CreationAnyCards, AccessItem::CreationDepartmentOnly))
        m.push_back(e);
    m.push_back({AccessItem::CardManagement, "Card Management", false, true, true});
    for (const auto& e : pair(r.cardManagement, AccessItem::ManagementAnyCards, AccessItem::ManagementDepartmentOnly))
        m.push_back(e);
    m.push_back({AccessItem::OptionsMenu, "Options Menu", r.options});
    m.push_back({AccessItem::EmployeeInfo, "Employee Info", r.employeeInfo});
    m.push_back({AccessItem::StatusButton, "Status Button", r.status});
    m.push_back({AccessItem::ToolsButton, "Tools Button", r.tools});
    m.push_back({AccessItem::ManagementMail, "Management Mail", r.mgmtMail});
    m.push_back({AccessItem::ProgramStartup, "Program Startup", r.startup});
    m.push_back({AccessItem::ProgramTermination, "Program Termination", r.termination});
    m.push_back({AccessItem::ProjectList, "Project List", r.projects});
    m.push_back({AccessItem::AllFunctions, "All Functions", r.all});
    m.push_back({AccessItem::QuickCardView, "Quick Card View", r.quickView});
    return m;
}

bool clickAccess(AccessRights& r, AccessItem item, bool hasDepartment) {
    // An on/off right simply flips.
    if (bool* b = plainRight(r, item)) {
        *b = !*b;
        return true;
    }
    CardRight* right = nullptr;
    CardRight wanted = CardRight::None;
    switch (item) {
    case AccessItem::CreationAnyCards: right = &r.cardCreation, wanted = CardRight::Any; break;
    case AccessItem::CreationDepartmentOnly: right = &r.cardCreation, wanted = CardRight::Department; break;
    case AccessItem::ManagementAnyCards: right = &r.cardManagement, wanted = CardRight::Any; break;
    case AccessItem::ManagementDepartmentOnly: right = &r.cardManagement, wanted = CardRight::Department; break;
    default: return false;
    }
    // A Department choice is refused while the employee has no department.
    if (wanted == CardRight::Department && !hasDepartment) return false;
    *right = *right == wanted ? CardRight::None : wanted;
    return true;
}

void dropDepartmentRights(AccessRights& r) {
    // Any rights are kept; only Department rights fall back to None.
    if (r.cardCreation == CardRight::Department) r.cardCreation = CardRight::None;
    if (r.cardManagement == CardRight::Department) r.cardManagement = CardRight::None;
}

std::string AccessTime::text() const {
    char buf[16];
    // Gives a form such as "07:05 pm", which fits the buffer.
    std::snprintf(buf, sizeof buf, "%02d:%02d %s", hour, minute, pm ? "pm" : "am");
    return buf;
}

void spinHour(AccessTime& t, int step) {
    // Wraps within 1..12 without flipping am/pm: 12 + 1 gives 1, and 1 - 1 gives
    // ((1-1-1)%12+12)%12+1 = 12; the added 12 keeps negative steps in range.
    t.hour = ((t.hour - 1 + step) % 12 + 12) % 12 + 1;
}

// Wraps within 0..59 without carrying into the hour.
void spinMinute(AccessTime& t, int step) { t.minute = ((t.minute + step) % 60 + 60) % 60; }

void toggleAmPm(AccessTime& t) { t.pm = !t.pm; }

int16_t timeNumberOf(const AccessTime& t) {
    // 12 am maps to hour 0 and 12 pm to 12, so 01:05 pm gives 13 and the number -1305.
    const int h24 = (t.hour % 12) + (t.pm ? 12 : 0);
    return static_cast<int16_t>(-(h24 * 100 + t.minute));
}

std::optional<AccessTime> accessTimeOf(int16_t timeNumber) {
    // Midnight is -0: 0 is read as 12:00 am where a window is set.
    if (timeNumber > 0) return std::nullopt;
    const int hhmm = -timeNumber;
    const int h = hhmm / 100, m = hhmm % 100;
    // Values such as -2460 or -1275 are rejected; -1305 reads back as 01:05 pm.
    if (h > 23 || m > 59) return std::nullopt;
    return AccessTime{h % 12 == 0 ? 12 : h % 12, m, h >= 12};
}

// The question names both captions and is asked with the Question icon.
Notice secondAuthQuestion(const std::string& pinCaption, const std::string& employeeIdCaption) {
    return {"By default this employee is required to enter their " + pinCaption + " to access their time card.\n" +
                "As an additional precaution you can require that they also enter their " + employeeIdCaption +
                "\nDo you want to require this Secondary Authentication ?",
            employee_editor_text::SecondAuthTitle, Icon::Question};
}

std::vector<std::string> workstationList(const ProgramFolder& folder, const std::string& computerName) {
    // "Any workstation" is always the first choice.
    std::vector<std::string> out{employee_editor_text::AnyWorkstation};
    const std::string dir = folder.path(names::ComputerRoot) + "/";
    std::vector<std::string> found = listMatching(dir, "*.bmp");
    std::sort(found.begin(), found.end());
    const auto add = [&](const std::string& name) {
        if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    };
    for (const std::string& f : found)
        if (fileSize(dir + f).value_or(0) > 1000) add(f.substr(0, f.size() - 4));
    // This computer is added last, unless a bitmap already listed it.
    add(computerName);
    return out;
}

std::string shownWorkstation(const std::string& stored) {
    // Only a stored "~NAME" with a non-blank name shows as that workstation; anything else,
    // including empty, shows as any workstation.
    if (!stored.empty() && stored.front() == '~') {
        const std::string name = trim(std::string_view(stored).substr(1));
        if (!name.empty()) return name;
    }
    return employee_editor_text::AnyWorkstation;
}

}  // namespace qvl
