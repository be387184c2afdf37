/*
 * Computes sick, vacation and personal leave accrual and compensatory time for one employee over a
 * date period, and stores the result in the employee's record. gatherPeriodWork finds the
 * employee's cards overlapping the period, blanks the time entries of days outside it, totals
 * regular and overtime minutes, and tallies the compensation entries through UsedLeave.
 * CalcSickVac turns those totals and each kind's formula into earned, used and balance figures.
 * applyAccrual writes an AccrualResult into a record, and saveAccrual does so on the slot as
 * re-read from the employee file before saving it.
 */
#include "admin/leave_accrual.h"

#include <algorithm>
#include <cmath>

#include "store/card.h"
#include "store/card_batch.h"
#include "store/files.h"
#include "store/format.h"
#include "store/text.h"
#include "timecalc/entry.h"

namespace qvl {

// ---- Formulas -------------------------------------------------------------------

int formulaAmountMinutes(std::string_view amount, std::string_view unit) {
    // A non-numeric or infinite amount counts as zero minutes; a unit containing "hr" in any case
    // means hours, so "1.5" with "Hrs" gives 90 minutes and "45" with any other unit gives 45.
    const double v = val(trim(amount));
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(icontains(unit, "hr") ? v * 60.0 : v));
}

// Each kind's eight text fields become earn, per, preset and limit, all in minutes.
LeaveFormula leaveFormula(const EmployeeRecord& e, LeaveKind kind) {
    auto f = [](const std::string& ea, const std::string& eu, const std::string& pa, const std::string& pu,
                const std::string& ra, const std::string& ru, const std::string& la, const std::string& lu) {
        return LeaveFormula{formulaAmountMinutes(ea, eu), formulaAmountMinutes(pa, pu), formulaAmountMinutes(ra, ru),
                            formulaAmountMinutes(la, lu)};
    };
    switch (kind) {
        case LeaveKind::Sick:
            return f(e.SickEarnAmount, e.SickEarnUnit, e.SickPerAmount, e.SickPerUnit, e.SickPresetAmount,
                     e.SickPresetUnit, e.SickLimitAmount, e.SickLimitUnit);
        case LeaveKind::Vacation:
            return f(e.VacationEarnAmount, e.VacationEarnUnit, e.VacationPerAmount, e.VacationPerUnit,
                     e.VacationPresetAmount, e.VacationPresetUnit, e.VacationLimitAmount, e.VacationLimitUnit);
        case LeaveKind::Personal:
            return f(e.PersonalEarnAmount, e.PersonalEarnUnit, e.PersonalPerAmount, e.PersonalPerUnit,
                     e.PersonalPresetAmount, e.PersonalPresetUnit, e.PersonalLimitAmount, e.PersonalLimitUnit);
    }
    // Reached only for a value outside the three kinds: an all-zero formula, which accrues
    // nothing.
    return {};
}

bool leavePaid(const EmployeeRecord& e, LeaveKind kind) {
    switch (kind) {
        case LeaveKind::Sick: return e.SickPaid != 0;
        case LeaveKind::Vacation: return e.VacationPaid != 0;
        case LeaveKind::Personal: return e.PersonalPaid != 0;
    }
    return false;
}

int accruedMinutes(const LeaveFormula& f, int64_t worked) {
    double formula = 0;
    if (f.earn > 0 && f.per > 0 && worked > 0) {
        // For earn 60 and per 2400 with 3000 minutes worked: n is 1 and pct is 600*100/2400 = 25,
        // so formula is 60 + 15 = 75; the percent is truncated, so 2423 extra minutes would still
        // give 100 percent only at 2400.
        const long long n = worked / f.per;                          // whole periods worked
        const long long pct = (worked - n * f.per) * 100LL / f.per;  // whole percent of one more
        formula = static_cast<double>(n) * f.earn + static_cast<double>(pct) * f.earn / 100.0;
    }
    // The preset is added even when no formula applies; a positive limit caps the total, and zero
    // or less means no cap.
    long long earned = std::llround(f.preset + formula);
    if (f.limit > 0 && earned > f.limit) earned = f.limit;
    return static_cast<int>(std::clamp<long long>(earned, INT32_MIN, INT32_MAX));
}

// ---- Used leave -----------------------------------------------------------------

void UsedLeave::add(std::string_view entry) {
    // Entries that cannot be read or carry no code add nothing; index 0 is sick, 1 vacation, 2
    // personal.
    const auto c = readCompEntry(entry);
    if (!c || !c->kind) return;
    switch (*c->kind) {
        case CompCode::PSL: paid[0] += c->minutes; break;
        case CompCode::SL: unpaid[0] += c->minutes; break;
        case CompCode::PVT: paid[1] += c->minutes; break;
        case CompCode::VT: unpaid[1] += c->minutes; break;
        case CompCode::PPT: paid[2] += c->minutes; break;
        case CompCode::PT: unpaid[2] += c->minutes; break;
        case CompCode::PCT: comp += c->minutes; break;
        default: break;  // holiday and birthday pay are no leave
    }
}

// ---- The cards of the period ----------------------------------------------------

namespace {

struct DatedCard {
    Date first, last;
    std::string path;
};

// The first and last date of a card by its name: the first 11 characters,
// and the 11 after the "-" that must follow within the next four.
std::optional<DatedCard> datedCard(const std::string& folder, const std::string& name, const DateFormats& f) {
    // A name shorter than 11 characters or with no "-" at index 10 to 13 is not a dated card and
    // is skipped by the caller.
    if (name.size() < 11) return std::nullopt;
    const size_t dash = name.find('-', 10);
    if (dash == std::string::npos || dash > 13) return std::nullopt;
    // Spaces after the dash are skipped so that "- " and "-" both lead to the last date.
    size_t at = dash + 1;
    while (at < name.size() && name[at] == ' ') ++at;
    const auto first = readCardDate(std::string_view(name).substr(0, 11), f);
    const auto last = readCardDate(std::string_view(name).substr(at, std::min<size_t>(11, name.size() - at)), f);
    if (!first || !last) return std::nullopt;
    return DatedCard{*first, *last, folder + "/" + name};
}

// Blanks the time entries of every day outside the period; adds the
// compensation entries of the days inside it.
void keepPeriodDays(Card& card, const DateRange& period, const DateFormats& f, UsedLeave& used) {
    const CardRecord& h = card.header();
    for (int d = 0; d < card.dayCount(); ++d) {
        // DayDates is indexed from 1 for day 0; a day whose date does not parse counts as outside
        // the period.
        const auto date = readCardDate(h.DayDates[static_cast<size_t>(d + 1)], f);
        const bool inside = date && period.contains(*date);
        for (CardRecord& r : card.records) {
            if (inside) {
                // Only inside days contribute their two compensation entries, and their time
                // entries are kept for the totals.
                used.add(r.Entries[static_cast<size_t>(kFirstCompSlot + 2 * d)]);
                used.add(r.Entries[static_cast<size_t>(kFirstCompSlot + 2 * d + 1)]);
                continue;
            }
            // Clearing all three lines and four slots of an outside day, entries and entry dates,
            // keeps those minutes out of ComputeCardTotals below.
            for (int line = 0; line < 3; ++line)
                for (int k = 0; k < 4; ++k) {
                    const auto s = static_cast<size_t>(timeSlot(line, d, k));
                    r.Entries[s].clear();
                    r.EntryDates[s].clear();
                }
        }
    }
}

}  // namespace

PeriodWork gatherPeriodWork(const ProgramFolder& folder, const EmployeeRecord& e, const DateRange& period,
                            const Settings& settings) {
    PeriodWork out;
    const DateFormats& f = settings.dates;
    const std::string cardFolder = resolveCase(folder.path(cardFolderName(e)));
    if (!folderExists(cardFolder)) return out;

    std::vector<DatedCard> cards;
    for (const std::string& name : listMatching(cardFolder, "*.Crd")) {
        const auto c = datedCard(cardFolder, name, f);
        // A card is kept when its date range overlaps the period at all; cards wholly before or
        // after it are skipped.
        if (!c || c->last < period.first || period.last < c->first) continue;
        const auto size = fileSize(c->path);
        // A missing file or one no larger than kDamagedCardSize is left out without being read.
        if (!size || *size <= kDamagedCardSize) continue;
        cards.push_back(*c);
    }
    // In date order, so that a card read as the next card of the one
    // before it is not read again.
    std::stable_sort(cards.begin(), cards.end(), [](const DatedCard& a, const DatedCard& b) { return a.first < b.first; });

    CardBatchReader reader(f);
    double compEarned = 0;
    for (const DatedCard& c : cards) {
        CardReadResult read = reader.read(c.path);
        if (!read.card) continue;  // unreadable cards are skipped
        Card& card = *read.card;
        keepPeriodDays(card, period, f, out.used);
        // reader.next() passes on what the reader holds after this card, so totals can look across
        // the card boundary.
        const CardTotals t = ComputeCardTotals(card, kAllProjects, reader.next(), settings);
        out.regular += t.regular;
        out.overtime += t.overtime;
        const CardRecord& h = card.header();
        // Comp time is earned only when the card's header flag is "1": overtime minutes times each
        // rate, so 120 minutes at a rate of 1.5 add 180.
        if (trim(h.OvertimeAsComp) == "1")
            compEarned += static_cast<double>(t.overtimeA) * val(trim(h.OvertimeCompA)) +
                          static_cast<double>(t.overtimeB) * val(trim(h.OvertimeCompB));
        ++out.cards;
    }
    // The sum is clamped to the int range before rounding.
    out.compEarned = static_cast<int>(std::llround(std::clamp<double>(compEarned, INT32_MIN, INT32_MAX)));
    return out;
}

// ---- The update -----------------------------------------------------------------

AccrualResult CalcSickVac(const ProgramFolder& folder, const EmployeeRecord& e, const DateRange& period,
                          bool includeOvertime, const Settings& settings) {
    const PeriodWork w = gatherPeriodWork(folder, e, period, settings);
    AccrualResult r;
    r.overtimeIncluded = includeOvertime;
    r.cards = w.cards;
    // With overtime excluded, only regular minutes drive the formulas.
    r.worked = w.regular + (includeOvertime ? w.overtime : 0);
    for (int k = 0; k < kLeaveKinds; ++k) {
        const auto kind = static_cast<LeaveKind>(k);
        LeaveResult& l = r.leave[static_cast<size_t>(k)];
        l.paid = leavePaid(e, kind);
        l.earned = accruedMinutes(leaveFormula(e, kind), r.worked);
        // The paid flag decides which counter is this kind's used leave; the other counter is
        // reported separately and does not reduce the balance.
        l.used = l.paid ? w.used.paid[static_cast<size_t>(k)] : w.used.unpaid[static_cast<size_t>(k)];
        l.other = l.paid ? w.used.unpaid[static_cast<size_t>(k)] : w.used.paid[static_cast<size_t>(k)];
        l.balance = l.earned - l.used;
    }
    r.compEarned = w.compEarned;
    r.compUsed = w.used.comp;
    // The record's comp adjustment counts toward the balance but not toward earned or used.
    r.compBalance = r.compEarned + e.CompAdjustment - r.compUsed;
    return r;
}

void applyAccrual(EmployeeRecord& e, const AccrualResult& r, const DateRange& period, const Date& today,
                  const DateFormats& f) {
    struct Fields {
        // References into the record, so the loop below writes each kind's fields in place.
        int32_t &earned, &used, &other, &balance, &balanceUnpaid;
    };
    const std::array<Fields, kLeaveKinds> fields{{
        {e.SickEarned, e.SickUsed, e.SickUsedOther, e.SickBalance, e.SickBalanceUnpaid},
        {e.VacationEarned, e.VacationUsed, e.VacationUsedOther, e.VacationBalance, e.VacationBalanceUnpaid},
        {e.PersonalEarned, e.PersonalUsed, e.PersonalUsedOther, e.PersonalBalance, e.PersonalBalanceUnpaid},
    }};
    for (size_t k = 0; k < fields.size(); ++k) {
        const LeaveResult& l = r.leave[k];
        const Fields& x = fields[k];
        x.earned = l.earned;
        x.used = l.used;
        // Every kind's other counter is the period's count, as sick's is:
        // left alone, the vacation and personal ones would only ever grow
        // with the entries applied between updates.
        x.other = l.other;
        // The balance lands in the paid or unpaid field by the kind's paid flag, and the other
        // field is set to zero.
        x.balance = l.paid ? l.balance : 0;
        x.balanceUnpaid = l.paid ? 0 : l.balance;
    }
    e.CompEarned = r.compEarned;
    e.CompUsed = r.compUsed;
    // Recomputed from this record's own adjustment, which after saveAccrual's reload may differ
    // from the one CalcSickVac saw.
    e.CompBalance = r.compEarned + e.CompAdjustment - r.compUsed;
    e.AccrualFrom = formatDate(period.first, f.numeric);
    e.AccrualTo = formatDate(period.last, f.numeric);
    // Blank when overtime was included, "no" when only regular time was counted.
    e.AccrualRegularOnly = r.overtimeIncluded ? "" : "no";
    e.AccrualUpdated = formatDate(today, f.numeric);
}

int saveAccrual(const ProgramFolder& folder, EmployeeStore& employees, int slot, const AccrualResult& r,
                const DateRange& period, const Date& today, const DateFormats& f) {
    // Slots run from 1 to kEmployeeSlots; anything else returns EINVAL without touching the store.
    if (slot < 1 || slot > kEmployeeSlots) return EINVAL;
    EmployeeRecord& rec = employees.slots[static_cast<size_t>(slot)];
    // The slot as other stations may have left it since the table was
    // loaded (a punch status, a PIN change, a comp adjustment): only the
    // accrual fields change.
    if (const auto bytes = readRecord(folder.path(names::EmployeeFile), kEmployeeRecordLength, slot)) {
        // When the read fails or the stored slot is not in use, the in-memory record is kept as it
        // is.
        EmployeeRecord onDisk = EmployeeRecord::fromBytes(*bytes);
        if (onDisk.inUse()) {
            codeEmployeeRecord(onDisk, false);
            rec = std::move(onDisk);
        }
    }
    // ENOENT when the slot holds no employee; nothing is written.
    if (!rec.inUse()) return ENOENT;
    applyAccrual(rec, r, period, today, f);
    // The result is whatever SaveEmployeeRecord returns for the slot.
    return employees.SaveEmployeeRecord(slot);
}

void applyCompAdjustment(EmployeeRecord& e, int pendingMinutes) {
    // Both fields move together, so the balance stays earned plus adjustment minus used without
    // another accrual update.
    e.CompAdjustment += pendingMinutes;
    e.CompBalance += pendingMinutes;
}

}  // namespace qvl
