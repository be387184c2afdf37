// The clock window's mail, bulletin and birthday checks: whether the
// management mailbox holds new mail, the coming birthdays for the birthday
// menu, and the caption the bulletin strip scrolls (the active bulletin,
// followed by the birthday announcement).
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
    // and announcement, and the caption to scroll.
    ClockMailState check(const EmployeeSlots& slots);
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
};

}  // namespace qvl
