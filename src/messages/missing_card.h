// The missing-card panel: an employee who cannot find today's card tells
// management what they did (or meant to do), or makes a 1-day card for
// today when the card creation settings allow it.
#pragma once

#include <optional>
#include <string>

#include "cards/card_creation.h"
#include "store/clock.h"
#include "store/employee.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl {

// The choices, in their order.
enum class MissingCardAction { ClockIn = 0, ClockOut, BeginBreak, EndBreak, NoAction };

class MissingCard {
public:
    MissingCard(const ProgramFolder& folder, const EmployeeStore& employees, int slot, const Clock& clock,
                const DateFormats& f);

    // "Time card could not be found. Dec 12, 2026 - Saturday".
    std::string heading() const;
    // The present time, "10:12 am" or "22:12".
    std::string timeText(bool twentyFourHour) const;
    // "Create 1 Day Card" is offered only when "Auto-Create Missing Card" is on.
    bool createEnabled() const { return createEnabled_; }
    int slot() const { return slot_; }

    MissingCardAction action = MissingCardAction::NoAction;

    // The alert's text: the date, the time and the chosen action, and the
    // note on the 1-day card when there is one (" - " + note).
    std::string alertText(const char* note = nullptr) const;
    // Sends the alert (after the employee's PIN). The number of alerts now
    // waiting, or nothing when the alert list could not be written.
    [[nodiscard]] std::optional<int> send(const char* note = nullptr) const;
    // Today's 1-day card for the employee.
    OneDayResult createCard() const;

private:
    const ProgramFolder folder_;
    const EmployeeStore& employees_;
    int slot_;
    const Clock& clock_;
    DateFormats dates_;
    bool createEnabled_ = false;
};

namespace missing_card_text {
inline constexpr const char* Caption = "Time Card Missing";
inline constexpr const char* const Actions[5] = {"Clock Me In", "Clock Me Out", "Begin My Break", "End My Break",
                                                 "Take No Action"};
inline constexpr const char* CreateCard = "Create 1 Day Card";
inline constexpr const char* Send = "Send";
inline constexpr const char* Cancel = "Cancel";
// A card for today exists that the employee cannot find (a closed card,
// for example): nothing is made, management settles it.
inline constexpr const char* ConflictTitle = "See Management";
extern const char* const Conflict;
// The words added to the alert when the employee's 1-day card was made, or
// could not be made because a card for today exists.
inline constexpr const char* AlertCreated = "1 Day Card Created";
inline constexpr const char* AlertConflict = "Card For Today Exists";
}  // namespace missing_card_text

}  // namespace qvl
