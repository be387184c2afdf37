/*
 * Prices one card's hours, leave, tips and miles, and collects per-project tallies for the time
 * sheet. recordsInRange picks the card records to count. cardFigures takes the card totals for one
 * project, or for all projects combined, and prices them with the card header's rates. It then
 * feeds each counted record's hours, or miles and fee, into a ProjectTallies. SheetFigures are
 * summed per employee and sheet with +=, and tallies merge in name order. regularMinutesIn reads
 * the same totals with no weekly offset.
 */
#include "reports/timesheet_figures.h"

#include <algorithm>
#include <cmath>

#include "store/text.h"
#include "timecalc/money.h"

namespace qvl {

namespace {

// The cents from priceMinutes for these minutes at this rate.
int64_t priced(int64_t minutes, double rate) { return priceMinutes(minutes, rate, 0).cents; }

double numberOf(const std::string& text) { return val(trim(text)); }

// Comp minutes are overtime minutes times the factor text, rounded to nearest: 90 minutes at "1.5"
// give 135.
int64_t compEarned(int64_t minutes, const std::string& factor) {
    return static_cast<int64_t>(std::llround(static_cast<double>(minutes) * numberOf(factor)));
}


TotalsOptions totalsOptions(const TimesheetOptions& o, const DateRange& range, int64_t offset) {
    TotalsOptions t;
    t.range = range;
    t.weeklyOverrideHours = o.overrideHours;
    t.weeklyOffsetMinutes = offset;
    return t;
}

CardTotals totalsOf(const Card& card, const Card* next, const std::vector<int>& records, const TimesheetOptions& o,
                    const Settings& settings, const DateRange& range, int64_t offset) {
    // All projects: the combined view re-splits the days summed over every
    // record by the daily and weekly rules.
    const int project = o.project ? records.front() : kAllProjects;
    return ComputeCardTotals(card, project, next, settings, totalsOptions(o, range, offset));
}

}  // namespace

// VT, SL and PT are the unpaid codes; every other code counts as paid.
bool isPaidLeave(CompCode c) { return c != CompCode::VT && c != CompCode::SL && c != CompCode::PT; }

int SheetFigures::paidLeave() const {
    int sum = 0;
    for (CompCode c : kCompCodes)
        if (isPaidLeave(c)) sum += leave[c];
    return sum;
}

int SheetFigures::unpaidLeave() const {
    int sum = 0;
    for (CompCode c : kCompCodes)
        if (!isPaidLeave(c)) sum += leave[c];
    return sum;
}

// Sums every code's cents; cardFigures prices only paid codes, so the unpaid entries add 0.
int64_t SheetFigures::paidLeaveCents() const {
    int64_t sum = 0;
    for (int64_t c : leaveCents) sum += c;
    return sum;
}

bool SheetFigures::anyLeave() const {
    return std::any_of(leave.minutes.begin(), leave.minutes.end(), [](int m) { return m != 0; });
}

SheetFigures& SheetFigures::operator+=(const SheetFigures& o) {
    regular += o.regular;
    overtimeA += o.overtimeA;
    overtimeB += o.overtimeB;
    regularCents += o.regularCents;
    overtimeACents += o.overtimeACents;
    overtimeBCents += o.overtimeBCents;
    compA += o.compA;
    compB += o.compB;
    // Leave minutes and cents are added code by code, in the same index order.
    for (size_t i = 0; i < leave.minutes.size(); ++i) {
        leave.minutes[i] += o.leave.minutes[i];
        leaveCents[i] += o.leaveCents[i];
    }
    tipsCents += o.tipsCents;
    miles += o.miles;
    mileageCents += o.mileageCents;
    return *this;
}

// Entries are ordered by lower-cased name, with case-only variants kept as separate entries
// ordered by their exact bytes ("ABC" before "abc"). The search therefore lands on the exact name
// or on the place to insert it.
void ProjectTallies::add(const std::string& name, int64_t minutes, double miles, int64_t feeCents) {
    const std::string key = lower(name);
    auto at = std::lower_bound(entries_.begin(), entries_.end(), name, [&](const ProjectTally& e, const std::string&) {
        const std::string k = lower(e.name);
        return k < key || (k == key && e.name < name);
    });
    if (at == entries_.end() || at->name != name) {
        // Once kMaxNames names are held, a new name and its amounts are dropped, while names
        // already held still accumulate.
        if (entries_.size() >= kMaxNames) return;
        at = entries_.insert(at, ProjectTally{name, 0, 0, 0});
    }
    at->minutes += minutes;
    at->miles += miles;
    at->feeCents += feeCents;
}

void ProjectTallies::add(const ProjectTallies& other) {
    for (const ProjectTally& e : other.entries_) add(e.name, e.minutes, e.miles, e.feeCents);
}

std::vector<int> recordsInRange(const Card& card, const TimesheetOptions& o) {
    std::vector<int> out;
    const int count = card.projectCount();
    // Names are trimmed and compared without case. The first matching record is the only one
    // returned.
    if (o.project) {
        for (int r = 0; r < count; ++r)
            if (iequals(trim(card.records[static_cast<size_t>(r)].ProjectName), *o.project)) return {r};
        return out;
    }
    // Unnamed records before the last named one are included. With no named record the result is
    // record 0 alone.
    int last = 0;
    for (int r = 0; r < count; ++r)
        if (!trim(card.records[static_cast<size_t>(r)].ProjectName).empty()) last = r;
    for (int r = 0; r <= last; ++r) out.push_back(r);
    return out;
}

SheetFigures cardFigures(const Card& card, const Card* next, const std::vector<int>& records,
                         const TimesheetOptions& o, const Settings& settings, const DateRange& range,
                         int64_t weeklyOffsetMinutes, ProjectTallies& tallies) {
    SheetFigures f;
    // No records to count gives all-zero figures and no tallies.
    if (records.empty()) return f;
    const CardRecord& h = card.header();
    const CardTotals t = totalsOf(card, next, records, o, settings, range, weeklyOffsetMinutes);

    // Negative regular minutes count as 0.
    f.regular = std::max<int64_t>(0, t.regular);
    f.overtimeB = t.overtimeB;
    // The overtime total includes B, so A is the rest: 600 overtime minutes with 120 of B give 480
    // of A.
    f.overtimeA = t.overtime - t.overtimeB;
    // Leave is entered on record 1 of a card; another record alone has none.
    if (records.front() == 0) f.leave = t.comp;

    const double rate = numberOf(h.HourlyRate);
    f.regularCents = priced(f.regular, rate);
    const std::string asComp = trim(h.OvertimeAsComp);
    // "0" pays overtime A and B at their own rates, and "1" turns them into comp minutes instead.
    // Any other value gives overtime neither wages nor comp.
    if (asComp == "0") {
        f.overtimeACents = priced(f.overtimeA, numberOf(h.OvertimeRateA));
        f.overtimeBCents = priced(f.overtimeB, numberOf(h.OvertimeRateB));
    } else if (asComp == "1") {
        f.compA = compEarned(f.overtimeA, h.OvertimeCompA);
        f.compB = compEarned(f.overtimeB, h.OvertimeCompB);
    }
    for (CompCode c : kCompCodes)
        if (isPaidLeave(c)) f.leaveCents[static_cast<size_t>(c)] = priced(f.leave[c], rate);

    f.tipsCents = tipsInRangeCents(card, range, settings.dates);
    const double mileRate = numberOf(h.MileageRate);
    f.miles = t.miles;
    // The mileage fee is the miles times the card's mileage rate, in cents.
    f.mileageCents = toCents(f.miles * mileRate);

    for (size_t i = 0; i < records.size(); ++i) {
        // With one project chosen, the card totals are already that project's and serve as its
        // tally. With all projects, each record's own totals are used.
        const PeriodTotals& p = o.project ? static_cast<const PeriodTotals&>(t)
                                          : t.projects[static_cast<size_t>(records[i])];
        const std::string name = trim(card.records[static_cast<size_t>(records[i])].ProjectName);
        // Hours tallies get regular plus overtime, which already holds both A and B.
        if (o.kind == SheetKind::Hours)
            tallies.add(name, p.regular + p.overtime, 0, 0);
        else
            tallies.add(name, 0, p.miles, toCents(p.miles * mileRate));
    }
    return f;
}

int64_t regularMinutesIn(const Card& card, const Card* next, const std::vector<int>& records,
                     const TimesheetOptions& o, const Settings& settings, const DateRange& range) {
    if (records.empty()) return 0;
    // An offset of 0 counts no earlier hours against the weekly limit, and negative regular
    // minutes count as 0.
    return std::max<int64_t>(0, totalsOf(card, next, records, o, settings, range, 0).regular);
}

}  // namespace qvl
