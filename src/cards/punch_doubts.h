// Times on a card that cannot all be right, found before a manager saves
// and by `qvl check`: two IN/OUT pairs that overlap (the minutes they share
// would be paid twice, also when the pairs are on different projects) and
// punches later than the present moment. Neither is refused: a manager may
// know better, so the editor asks before it saves.
#pragma once

#include <string>
#include <vector>

#include "store/card.h"
#include "store/datetime.h"
#include "store/settings.h"

namespace qvl {

struct PunchDoubt {
    enum class Kind { Overlap, Future };
    Kind kind = Kind::Overlap;
    // Overlap: the earlier pair; Future: `in` is the time in the future.
    DateTime in;
    DateTime out;
    // Overlap: the pair that starts before the earlier one ends.
    DateTime laterIn;
    DateTime laterOut;
};

// The overlapping pairs of the card, over all its projects, in time order.
std::vector<PunchDoubt> overlappingPairs(const Card& card, const Settings& settings);
// The overlaps, then each punch later than `now`.
std::vector<PunchDoubt> punchDoubts(const Card& card, const Settings& settings, const DateTime& now);

// "Tue Mar 03: 12:19 pm - 5:30 pm overlaps 2:30 pm - 2:33 pm",
// "Thu Mar 05: 6:00 pm is later than now"; a time on another day than the
// line's carries its day ("Wed Mar 04 1:00 am").
std::string punchDoubtText(const PunchDoubt& doubt);

namespace punch_doubt_text {
inline constexpr const char* Title = " Check the Times";
inline constexpr const char* Opening = "Some times on this card cannot all be right:";
inline constexpr const char* Question = "Save anyway?";
}  // namespace punch_doubt_text

// The question before Save: the opening, one line a doubt, the question.
std::string saveAnywayText(const std::vector<PunchDoubt>& doubts);

}  // namespace qvl
