// The time sheet's accumulators: the figures of one card (or one basis
// week) priced with its rates, summed per employee and for the whole sheet,
// and the project tallies.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/timesheet_options.h"
#include "store/card.h"
#include "store/settings.h"
#include "timecalc/entry.h"
#include "timecalc/totals.h"

namespace qvl {

// The leave codes in the order the sheet lists them.
inline constexpr std::array<CompCode, kCompCodeCount> kSheetLeaveOrder = {
    CompCode::PHT, CompCode::PBT, CompCode::PVT, CompCode::VT, CompCode::PSL,
    CompCode::SL,  CompCode::PCT, CompCode::PPT, CompCode::PT};
// Paid leave is priced at the hourly rate; unpaid leave has no wages.
bool isPaidLeave(CompCode c);

// Minutes and cents; every amount is rounded to cents where it is priced
// (per card), and sums are sums of those cents.
struct SheetFigures {
    int64_t regular = 0;
    int64_t overtimeA = 0;
    int64_t overtimeB = 0;
    int64_t regularCents = 0;
    int64_t overtimeACents = 0;
    int64_t overtimeBCents = 0;
    int64_t compA = 0;  // comp minutes earned from overtime A
    int64_t compB = 0;
    CompSums leave;
    std::array<int64_t, kCompCodeCount> leaveCents{};
    int64_t tipsCents = 0;
    double miles = 0;
    int64_t mileageCents = 0;

    int64_t worked() const { return regular + overtimeA + overtimeB; }
    int64_t workedCents() const { return regularCents + overtimeACents + overtimeBCents; }
    int paidLeave() const;
    int unpaidLeave() const;
    int64_t paidLeaveCents() const;
    int64_t leaveCentsOf(CompCode c) const { return leaveCents[static_cast<size_t>(c)]; }
    bool anyLeave() const;
    SheetFigures& operator+=(const SheetFigures& o);
};

// Minutes (hours sheet) or miles and fee (mileage sheet) of one project.
struct ProjectTally {
    std::string name;
    int64_t minutes = 0;
    double miles = 0;
    int64_t feeCents = 0;
};

// Kept in name order (letter case ignored), at most 501 names.
class ProjectTallies {
public:
    static constexpr size_t kMaxNames = 501;
    void add(const std::string& name, int64_t minutes, double miles, int64_t feeCents);
    void add(const ProjectTallies& other);
    const std::vector<ProjectTally>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::vector<ProjectTally> entries_;
};

// The project records a sheet counts on a card: with all projects the
// records up to the last one with a name, else the one record whose name
// is the chosen project (letter case ignored); none when the card has no
// such record.
std::vector<int> recordsInRange(const Card& card, const TimesheetOptions& o);

// What one card (or basis week) adds to its employee. `range` is the days
// counted; `weeklyOffsetMinutes` lowers the week's limit by hours worked
// before it. The records' tallies go into `tallies`.
SheetFigures cardFigures(const Card& card, const Card* next, const std::vector<int>& records,
                         const TimesheetOptions& o, const Settings& settings, const DateRange& range,
                         int64_t weeklyOffsetMinutes, ProjectTallies& tallies);

// Regular minutes (after the daily and weekly split) of the records in
// range on the days of `range`: the hours worked before a weekly basis week.
int64_t regularMinutesIn(const Card& card, const Card* next, const std::vector<int>& records,
                     const TimesheetOptions& o, const Settings& settings, const DateRange& range);

}  // namespace qvl
