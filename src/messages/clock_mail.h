// The clock window's mail, bulletin, birthday and alert checks: whether the
// management mailbox holds new mail, the coming birthdays for the birthday
// menu, the caption the bulletin strip scrolls (the active bulletin,
// followed by the birthday announcement) and the employee alerts waiting.
// The check runs on every round of the live rack; it reads only small files
// (the bulletin, the birthday choice, the alert list) and lists the
// management mailbox, and says what changed since the last round so that
// the window redraws only that.
#pragma once

#include <optional>
#include <string>

#include "messages/birthdays.h"
#include "messages/bulletin.h"
#include "messages/message_store.h"
#include "store/clock.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl {

struct ClockMailState {
    bool managementNewMail = false;
    BirthdayChoice choice = BirthdayChoice::Never;
    BirthdayList birthdays;
    // What the bulletin strip scrolls; nothing: the strip stops.
    std::optional<std::string> ticker;
    int alertCount = 0;  // employee alerts waiting
};

// What differs from the check before (all of it on the first check).
struct ClockMailChanges {
    bool managementMail = false;
    bool birthdays = false;  // the list, the announcement choice or the icon
    bool ticker = false;
    bool alerts = false;
    bool any() const { return managementMail || birthdays || ticker || alerts; }
};

namespace birthday_text {
inline constexpr const char* Menu = "Birthday";
inline constexpr const char* Announce = "Announce Birthday as Bulletin";
inline constexpr const char* NoneComing = "No birthdays in the next 14 days";
inline constexpr const char* NotSavedTitle = "Birthday Setting Not Saved";
inline constexpr const char* NotSaved =
    "The birthday announcement setting could not be saved in the program folder.";
}  // namespace birthday_text

class ClockMail {
public:
    ClockMail(const ProgramFolder& folder, const Clock& clock, const DateFormats& dates);

    // CheckBulletins and CheckMgrMail: management mail, the birthday list
    // and announcement, the caption to scroll and the alert count.
    ClockMailChanges check(const EmployeeSlots& slots);
    // The last check's result.
    const ClockMailState& state() const { return state_; }

    // A choice of the birthday menu's "Announce Birthday as Bulletin":
    // written to "ABD.TXT"; 0 or an errno (the choice stays as it was).
    [[nodiscard]] int choose(BirthdayChoice choice);

private:
    const ProgramFolder& folder_;
    const Clock& clock_;
    DateFormats dates_;
    BulletinWatch bulletin_;
    ClockMailState state_;
    bool checked_ = false;
};

}  // namespace qvl
