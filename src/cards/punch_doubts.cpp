#include "cards/punch_doubts.h"

#include <algorithm>

#include "store/format.h"
#include "timecalc/totals.h"

namespace qvl {

namespace {

std::string dayOf(const DateTime& t) { return formatDateTime(t, "ddd mmm dd"); }
// The time, with its day when that is not the day the line is about.
std::string timeOf(const DateTime& t, const Date& day) {
    return formatDateTime(t, t.date == day ? "h:nn am/pm" : "ddd mmm dd h:nn am/pm");
}

struct Pair {
    DateTime in;
    DateTime out;
};

std::vector<Pair> allPairs(const Card& card, const Settings& settings, std::vector<DateTime>* openIns = nullptr) {
    std::vector<Pair> pairs;
    for (int p = 0; p < card.projectCount(); ++p) {
        const RecordPairs r = recordWorkedPairs(card, p, nullptr, settings);
        for (const WorkedPair& w : r.pairs) pairs.push_back({w.in, w.out});
        if (!openIns) continue;
        for (const LeftOutPunch& l : r.leftOut)
            if (l.why == PairGap::NoOut && l.in) openIns->push_back(*l.in);
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return a.in != b.in ? a.in < b.in : a.out < b.out;
    });
    return pairs;
}

std::vector<PunchDoubt> overlapsOf(const std::vector<Pair>& pairs) {
    std::vector<PunchDoubt> out;
    // Pairs in order of their IN: one overlaps the pair that reaches
    // furthest before it when it starts before that one ends. Pairs that
    // only touch (an OUT and the next IN at one minute) do not overlap.
    const Pair* reach = nullptr;
    for (const Pair& p : pairs) {
        if (reach && p.in < reach->out)
            out.push_back({PunchDoubt::Kind::Overlap, reach->in, reach->out, p.in, p.out});
        if (!reach || p.out > reach->out) reach = &p;
    }
    return out;
}

}  // namespace

std::vector<PunchDoubt> overlappingPairs(const Card& card, const Settings& settings) {
    return overlapsOf(allPairs(card, settings));
}

std::vector<PunchDoubt> punchDoubts(const Card& card, const Settings& settings, const DateTime& now) {
    std::vector<DateTime> openIns;
    const std::vector<Pair> pairs = allPairs(card, settings, &openIns);
    std::vector<PunchDoubt> out = overlapsOf(pairs);
    std::vector<DateTime> later;
    for (const Pair& p : pairs) {
        if (p.in > now) later.push_back(p.in);
        if (p.out > now) later.push_back(p.out);
    }
    for (const DateTime& in : openIns)
        if (in > now) later.push_back(in);
    std::sort(later.begin(), later.end());
    later.erase(std::unique(later.begin(), later.end()), later.end());
    for (const DateTime& t : later) out.push_back({PunchDoubt::Kind::Future, t, t, {}, {}});
    return out;
}

std::string punchDoubtText(const PunchDoubt& d) {
    const Date& day = d.in.date;
    if (d.kind == PunchDoubt::Kind::Future) return dayOf(d.in) + ": " + timeOf(d.in, day) + " is later than now";
    // An OUT names its day when that is not its IN's.
    return dayOf(d.in) + ": " + timeOf(d.in, day) + " - " + timeOf(d.out, d.in.date) + " overlaps " +
           timeOf(d.laterIn, day) + " - " + timeOf(d.laterOut, d.laterIn.date);
}

std::string saveAnywayText(const std::vector<PunchDoubt>& doubts) {
    std::string text = std::string(punch_doubt_text::Opening) + "\n";
    for (const PunchDoubt& d : doubts) text += "\n" + punchDoubtText(d);
    return text + "\n\n" + punch_doubt_text::Question;
}

}  // namespace qvl
