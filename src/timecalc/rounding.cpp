/*
 * Turns the present time into the time a punch records. Break punches and unlisted modes keep the
 * exact minute. Modes 15 and 30 move to a full or half hour within R minutes or refuse with a
 * notice, and the step modes round to the nearest step. Every result is the start of the hour plus
 * whole minutes, so seconds drop and rounding up can reach the next hour or day.
 */
#include "timecalc/rounding.h"

#include <string>

namespace qvl {

namespace {

// Counts below 2 take the singular: "1 MINUTE.", "5 MINUTES.".
std::string minutesWord(int n) { return std::to_string(n) + (n < 2 ? " MINUTE." : " MINUTES."); }

RoundingResult refuse(std::string title, std::string text) {
    RoundingResult r;
    r.outcome = RoundingResult::Outcome::Refused;
    r.refusal.title = std::move(title);
    r.refusal.text = std::move(text);
    return r;
}

RoundingResult at(const DateTime& hourStart, int minutes) {
    RoundingResult r;
    r.time = hourStart.addSeconds(static_cast<int64_t>(minutes) * 60);
    return r;
}

int stepOf(int clockRounding) {
    switch (clockRounding) {
        case 150: return 15;
        case 160: return 10;
        case 170: return 6;
        case 180: return 5;
        default: return 0;
    }
}

}  // namespace

bool roundingAsksFirst(int clockRounding, bool breakPunch) {
    return !breakPunch && (clockRounding == 15 || clockRounding == 30);
}

RoundingResult roundPunch(const DateTime& now, int clockRounding, PunchKind kind, bool breakPunch,
                          RoundingChoice choice) {
    const int m = now.minute();
    const DateTime hourStart = DateTime::make(now.date, now.hour(), 0);
    const RoundingResult exact = at(hourStart, m);
    if (breakPunch) return exact;

    if (clockRounding == 15 || clockRounding == 30) {
        const int R = clockRounding;
        if (choice == RoundingChoice::Cancel) {
            RoundingResult r;
            r.outcome = RoundingResult::Outcome::Cancelled;
            return r;
        }
        // A minute of 0 or 30 already sits on a mark, so no rounding or refusal applies.
        if (choice == RoundingChoice::Exact || m == 0 || m == 30) return exact;
        if (kind == PunchKind::In) {
            if (m > 30) {
                // With R 15, an IN at 10:47 is 13 minutes short of the hour and becomes 11:00; at
                // 10:40 it is refused with "try again in 5 MINUTES."
                if (60 - m <= R) return at(hourStart, 60);
                return refuse("Early Clock-In",
                              "You are to early to clock-in at the top of the hour.\n\n"
                              "CLOCK-IN using EXACT TIME or try again in " + minutesWord(60 - m - R));
            }
            if (30 - m <= R) return at(hourStart, 30);
            return refuse("Early Clock-In",
                          "You are to early to clock-in at the bottom of the hour.\n\n"
                          "CLOCK-IN using EXACT TIME or try again in " + minutesWord(30 - m - R));
        }
        if (m < 30) {
            // With R 15, an OUT at 10:12 goes back to 10:00; at 10:20 it is refused.
            if (m <= R) return at(hourStart, 0);
            return refuse("Late Clock-Out",
                          "You are to late to clock-out at the top of the hour.\n\n\n\n"
                          "You will have to CLOCK-OUT using EXACT TIME.");
        }
        if (m <= 30 + R) return at(hourStart, 30);
        return refuse("Late Clock-Out",
                      "You are to early to clock-out at the bottom of the hour.\n\n\n\n"
                      "You will have to CLOCK-OUT using EXACT TIME.");
    }

    const int step = stepOf(clockRounding);
    if (step == 0) return exact;
    // The largest multiple of the step below m (0 when m is 0).
    const int below = m == 0 ? 0 : (m - 1) / step * step;
    if (m - below <= step / 2) return at(hourStart, below);
    return at(hourStart, below + step);
}

}  // namespace qvl
