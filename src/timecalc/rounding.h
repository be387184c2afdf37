// Rounding of a punch before it is written, by the card's ClockRounding.
#pragma once

#include "store/datetime.h"
#include "store/prompter.h"

namespace qvl {

enum class PunchKind { In, Out };

// The employee's answer to the clock rules window, asked first for
// ClockRounding 15 and 30 ("15 Minutes Prior", "30 Minutes Prior").
enum class RoundingChoice { Round, Exact, Cancel };

// True when the punch window must ask the employee (RoundingChoice) before
// calling roundPunch: ClockRounding 15 or 30 and not a break punch.
bool roundingAsksFirst(int clockRounding, bool breakPunch);

struct RoundingResult {
    enum class Outcome { Time, Refused, Cancelled };
    Outcome outcome = Outcome::Time;
    // The time to write (seconds dropped). Moving forward may reach the
    // next day (11:53 pm to the nearest quarter is 12:00 am of tomorrow):
    // the entry's date must then be this time's date.
    DateTime time;
    Notice refusal;  // title and text when refused

    bool ok() const { return outcome == Outcome::Time; }
};

// Rounds the present time `now` for a punch of `kind` on a card with
// `clockRounding`:
//  - 0 (and any value not listed here) and break punches: the exact time;
//  - 15 or 30 (R): with `choice` Exact the exact time, Cancel nothing;
//    with Round the time moves to the next full or half hour for an IN
//    (at most R minutes ahead) and back to the full or half hour for an OUT
//    (at most R minutes back); otherwise the punch is refused with the
//    "Early Clock-In" or "Late Clock-Out" notice;
//  - 150, 160, 170, 180: to the nearest 15, 10, 6 or 5 minutes; a minute
//    count just past a step by at most half the step (7, 5, 3, 2) goes back.
RoundingResult roundPunch(const DateTime& now, int clockRounding, PunchKind kind, bool breakPunch,
                          RoundingChoice choice = RoundingChoice::Round);

}  // namespace qvl
