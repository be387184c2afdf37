/*
 * Builds the texts of the accrual section: balance rows, result captions, the stored period, the
 * comp adjustment caption, leave label renaming and formula unit text. Every figure is a minute
 * count from the employee record, formatted by availableText under hrFormat, and dates use the
 * numeric format of DateFormats. No widget is touched and no record is saved here.
 */
#include "admin/accrual_view.h"

#include <cstdio>
#include <cstdlib>

#include "cards/leave_balance.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

// ---- The balance table ------------------------------------------------------------

std::string BalanceRow::line() const {
    std::string s = label;
    for (const std::string& f : figures) s += "\t" + f;
    return s;
}

std::string balanceFigure(int minutes, int hrFormat) { return availableText(minutes, hrFormat); }

std::array<BalanceRow, 4> balanceRows(const EmployeeRecord& e, const Labels& labels, int hrFormat) {
    struct Stored {
        int32_t earned, used, other, balancePaid, balanceUnpaid;
    };
    // Only three kinds are listed and k is cast to LeaveKind, so this order must follow LeaveKind;
    // rows[3] is filled separately as comp time.
    const std::array<Stored, kLeaveKinds> stored{{
        {e.SickEarned, e.SickUsed, e.SickUsedOther, e.SickBalance, e.SickBalanceUnpaid},
        {e.VacationEarned, e.VacationUsed, e.VacationUsedOther, e.VacationBalance, e.VacationBalanceUnpaid},
        {e.PersonalEarned, e.PersonalUsed, e.PersonalUsedOther, e.PersonalBalance, e.PersonalBalanceUnpaid},
    }};
    auto fig = [hrFormat](int m) { return balanceFigure(m, hrFormat); };
    std::array<BalanceRow, 4> rows;
    for (size_t k = 0; k < stored.size(); ++k) {
        const auto kind = static_cast<LeaveKind>(k);
        const Stored& s = stored[k];
        BalanceRow& row = rows[k];
        row.label = shownLeaveLabel(labels, kind);
        const bool paid = leavePaid(e, kind);
        // A paid kind puts earned, used and paid balance in columns 0-2 and the other-entry group
        // in 3-5. An unpaid kind swaps the groups: unpaid sick shows "-------", SickUsedOther,
        // "-------", then earned, used and SickBalanceUnpaid.
        const std::array<std::string, 3> own{fig(s.earned), fig(s.used), fig(paid ? s.balancePaid : s.balanceUnpaid)};
        const std::array<std::string, 3> other{kNoFigure, fig(s.other), kNoFigure};
        const auto& first = paid ? own : other;
        const auto& second = paid ? other : own;
        for (size_t i = 0; i < 3; ++i) {
            row.figures[i] = first[i];
            row.figures[i + 3] = second[i];
        }
    }
    BalanceRow& comp = rows[3];
    comp.label = accrual_text::CompTime;
    // Earned adds the record's own CompAdjustment field, e.g. 600 earned and -30 adjusted shows
    // the figure for 570 minutes.
    comp.figures = {fig(e.CompEarned + e.CompAdjustment), fig(e.CompUsed), fig(e.CompBalance), kNoFigure, kNoFigure,
                    kNoFigure};
    return rows;
}

std::string updateCaption(bool overtimeIncluded, const Date& today, const DateFormats& f) {
    return std::string(overtimeIncluded ? accrual_text::RegularAndOvertime : accrual_text::RegularOnly) +
           accrual_text::Update + formatDate(today, f.numeric);
}

std::string storedCaption(const EmployeeRecord& e, const DateFormats& f) {
    // A trimmed AccrualRegularOnly equal to "no" under iequals selects the regular-only caption;
    // any other value selects the overtime caption.
    const bool regularOnly = iequals(trim(e.AccrualRegularOnly), "no");
    std::string s = regularOnly ? accrual_text::StoredRegularOnly : accrual_text::StoredRegularAndOvertime;
    s += accrual_text::Updated;
    const std::string updated = trim(e.AccrualUpdated);
    // The stored text is shown only when it parses with the numeric format; blank or unreadable
    // text gives "Never".
    s += parseDate(updated, f.numeric) ? updated : std::string(accrual_text::Never);
    return s;
}

DateRange storedPeriod(const EmployeeRecord& e, const Date& today, const DateFormats& f) {
    const auto to = parseDate(trim(e.AccrualTo), f.numeric);
    // An unreadable end gives today..today even when the start is valid. An unreadable start with
    // a valid end collapses the period to the end day.
    if (!to) return {today, today};
    const auto from = parseDate(trim(e.AccrualFrom), f.numeric);
    return {from ? *from : *to, *to};
}

// ---- The comp time adjustment ------------------------------------------------------

std::string CompAdjustment::caption(int hrFormat) const {
    if (total_ == 0) return accrual_text::AdjustCaption;
    const int m = std::abs(total_);
    const char* verb = total_ < 0 ? "Subtract " : "Add ";
    char buf[64];
    // Decimal hours truncate the leftover minutes to hundredths: 75 minutes gives "1.25", 5
    // minutes gives "0.08" (5*100/60 = 8). The other format shows 75 as "1 hrs. 15 mins.".
    if (hrFormat == 1)
        std::snprintf(buf, sizeof buf, "%s%d.%02d hrs.", verb, m / 60, m % 60 * 100 / 60);
    else
        std::snprintf(buf, sizeof buf, "%s%d hrs. %02d mins.", verb, m / 60, m % 60);
    return buf;
}

// ---- Leave labels ------------------------------------------------------------------

std::string shownLeaveLabel(const Labels& labels, LeaveKind kind) {
    // Labels numbers leave names from 1, so the kind at index 0 reads name 1. substr caps the
    // shown text at 9 characters.
    return labels.leaveName(static_cast<int>(kind) + 1).substr(0, 9);
}

std::string renameLabelPrompt(std::string_view current) {
    return "Enter a new name to replace the current name :      \n" + upper(current) +
           "\nWARNING: These changes apply to the entire database.     \n"
           "DO NOT enter 'Accrue' as part of the label.     ";
}

std::string proposedLabel(std::string_view current) {
    // Everything through the first "accrue" that ifind reports is dropped, e.g. "Accrue Sick"
    // becomes "Sick"; otherwise the whole name is only trimmed.
    const size_t at = ifind(current, "accrue");
    return trim(at == std::string_view::npos ? current : current.substr(at + 6));
}

std::optional<std::string> cleanedLabel(std::string_view answer) {
    if (trim(answer).empty()) return std::nullopt;
    // Only trailing blanks go here; leading ones stay until the prefixes are cut.
    const std::string typed = trimRight(answer);
    std::string_view s = typed;
    if (const size_t at = ifind(s, "accrue"); at != std::string_view::npos) s = s.substr(at + 6);
    // The part through the character after "time"; an answer where "time"
    // has nothing after it stays as it is.
    if (const size_t at = ifind(s, "time"); at != std::string_view::npos && at + 5 <= s.size()) s = s.substr(at + 5);
    std::string out = trim(s);
    // Cutting can leave nothing, e.g. "Accrue " becomes "Accrue" and then empty, which is refused
    // like a blank answer. "Comp Time Off" becomes "Off".
    if (out.empty()) return std::nullopt;
    return out;
}

// ---- Units -------------------------------------------------------------------------

bool unitIsHours(std::string_view unit) { return icontains(unit, "hr"); }

std::string formulaUnitText(bool hours, std::string_view amount) {
    // Only an amount trimming to exactly "1" takes the singular; "1.0" or "01" stays plural.
    const bool one = trim(amount) == "1";
    if (hours) return one ? "hr." : "hrs.";
    return one ? "min." : "mins.";
}

}  // namespace qvl
