/*
 * Turns one stored card into everything its window shows: a front with seven day rows, time and
 * compensation cells and totals; a back of priced pay rows; the last day of the previous card and
 * the first day of the next; the project menu; the notes; and the raw totals. `DisplayCardTimes`
 * gets its minutes from `ComputeCardTotals` and then only formats them. The shown project is a
 * record index or `kAllProjects`, and `matchingRecord` pairs it with a record on a neighbouring
 * card by name. `SetCardNote` writes into the record whose index the view reports as `noteRecord`.
 */
#include "cards/card_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "store/files.h"
#include "store/format.h"
#include "store/text.h"
#include "timecalc/hours.h"

namespace qvl {

namespace {

// Two digits at least, rounded ("00").
std::string twoDigits(double v) { return fmt::format("{:02}", static_cast<long long>(std::llround(v))); }

// A number read from a caption, formatted "0.00".
std::string fixed2(double v) { return moneyText(toCents(v)); }

// Miles as written: whole numbers without a point.
std::string milesText(double miles) {
    // A value with no fractional part is printed as an integer, so 12.0 gives "12"; 12.5 keeps its
    // point and gives "12.5".
    if (std::floor(miles) == miles) return fmt::format("{}", static_cast<long long>(miles));
    return fmt::format("{}", miles);
}

// Scans `DayDates` from slot 10 down to `downTo` and returns the first date that can be read. When
// `downTo` is past 10 or no slot can be read, it returns nothing.
std::optional<Date> lastValidDate(const CardRecord& h, const DateFormats& f, int downTo) {
    for (int d = 10; d >= downTo; --d)
        if (auto date = readCardDate(h.DayDates[static_cast<size_t>(d)], f)) return date;
    return std::nullopt;
}

// The record of `other` that holds the shown project's times: the one of
// the same trimmed name (any case); in the all-projects view, record 1.
const CardRecord* matchingRecord(const Card& other, const Card& card, int project) {
    // A neighbouring card with no records offers nothing to show.
    if (other.records.empty()) return nullptr;
    if (project == kAllProjects) return &other.records.front();
    if (project < 0 || project >= card.projectCount()) return nullptr;
    // Matching ignores case and surrounding blanks, so " site a" on this card finds "SITE A" on
    // the other.
    const std::string name = upper(trim(card.records[static_cast<size_t>(project)].ProjectName));
    for (const CardRecord& r : other.records)
        if (upper(trim(r.ProjectName)) == name) return &r;
    return nullptr;
}

// The caption starts with a blank. The tooltip holds the date stored with the entry, and ink
// alternates with the slot position: 0 and 2 are in, 1 and 3 are out.
CellView cellOf(const std::string& entry, const std::string& date, int k) {
    CellView c;
    c.caption = " " + trim(entry);
    c.toolTip = trim(date);
    c.ink = k % 2 == 0 ? kInInk : kOutInk;
    return c;
}

// The twelve cells of card day `day` of a record, line by line.
std::array<CellView, 12> linkCells(const CardRecord& r, int day) {
    std::array<CellView, 12> cells;
    for (int line = 0; line < 3; ++line)
        for (int k = 0; k < 4; ++k) {
            const size_t slot = static_cast<size_t>(timeSlot(line, day, k));
            cells[static_cast<size_t>(4 * line + k)] = cellOf(r.Entries[slot], r.EntryDates[slot], k);
        }
    return cells;
}

std::string upperWeekday(const Date& d) { return upper(formatDate(d, "ddd")); }

// A blank rate is shown and priced as "0.00".
std::string rateOrZero(const std::string& rate) {
    const std::string t = trim(rate);
    return t.empty() ? std::string("0.00") : t;
}

// Sums the priced rows of the back: whole hours and shown parts, and the
// shown amounts.
struct BackSums {
    // Whole hours summed across the priced rows.
    int64_t hours = 0;
    // The leftover parts, in the shown unit: hundredths in fractions format, minutes otherwise.
    // They are carried into hours only when the total is printed.
    int parts = 0;
    int64_t cents = 0;
};

// The rate is read back from the row's own text, so a row's rate must be set before it is priced.
// With `countHours` false the amount still counts toward earnings, but the hours stay out of the
// total hours.
void priceRow(PayRowView& row, int64_t minutes, int hrFormat, BackSums& sums, bool countHours = true) {
    const double rate = val(row.rate);
    const PricedTime p = priceMinutes(minutes, rate, hrFormat);
    row.hours = p.hoursText;
    row.amount = moneyTextNoLeadingZero(p.cents);
    if (countHours) {
        sums.hours += p.hours;
        sums.parts += p.part;
    }
    sums.cents += p.cents;
}

// Shows zero hours and a zero amount and adds nothing to any sum.
void zeroRow(PayRowView& row, int hrFormat) {
    row.hours = priceMinutes(0, 0, hrFormat).hoursText;
    row.amount = moneyTextNoLeadingZero(0);
}

// A negative product shows as zero.
std::string earnedText(double minutes, int hrFormat) {
    // Kept within what a 64-bit count holds: a factor typed as "1e300"
    // would otherwise round to an unspecified value.
    return formatPeriodHours(static_cast<int64_t>(std::llround(std::clamp(minutes, 0.0, 1.0e15))), hrFormat);
}

}  // namespace

// ---------------------------------------------------------------------------

std::string compCellCaption(std::string_view entry, int hrFormat) {
    // A dot is taken as the separator before a colon. The part is the last two characters of the
    // trimmed entry, converted when its separator does not match the format: "2:30" in fractions
    // gives "2.50 ", and "2.50" in minutes gives "2:30 ". An entry with no separator, or a caption
    // of three characters or fewer, gives an empty caption.
    const std::string e = trim(entry);
    const size_t colon = e.find(':');
    const size_t dot = e.find('.');
    const size_t at = dot != std::string::npos ? dot : colon;
    if (at == std::string::npos) return {};
    const std::string head = e.substr(0, at);
    std::string part = e.size() >= 2 ? e.substr(e.size() - 2) : e;
    if (hrFormat == 1 && colon != std::string::npos)
        part = twoDigits(val(part) * 100.0 / 60.0);
    else if (hrFormat != 1 && dot != std::string::npos)
        part = twoDigits(val(part) / 100.0 * 60.0);
    std::string caption = head + (hrFormat == 1 ? '.' : ':') + part + " ";
    if (caption.size() <= 3) return {};
    return caption;
}

void SetCardNote(Card& card, int record, int weekday, bool management, std::string_view text) {
    // An out-of-range record or a weekday outside 1..7 leaves the card unchanged.
    if (record < 0 || record >= card.projectCount() || weekday < 1 || weekday > 7) return;
    CardRecord& r = card.records[static_cast<size_t>(record)];
    std::string& field = (management ? r.CardNotes2 : r.CardNotes)[static_cast<size_t>(weekday)];
    // The management note goes to `CardNotes2`, the employee note to `CardNotes`. The text is cut
    // to 70 characters, then its trailing blanks are removed.
    field = trimRight(text.substr(0, std::min<size_t>(text.size(), 70)));
}

// Looks only at the last day of the previous card. A colon in any of its twelve captions counts as
// a time.
bool dayBeforeHasTimes(const Card& card, int project, const NeighbourCards& neighbours) {
    const LoadedCard* prev = neighbours.previous();
    if (!prev) return false;
    const CardRecord* r = matchingRecord(prev->card, card, project);
    if (!r) return false;
    const auto cells = linkCells(*r, prev->card.dayCount() - 1);
    return std::any_of(cells.begin(), cells.end(), [](const CellView& c) { return c.caption.find(':') != std::string::npos; });
}

// ---------------------------------------------------------------------------
// The view

CardView DisplayCardTimes(const Card& card, int project, const NeighbourCards* neighbours, const Date& today,
                          const Settings& settings, DisplayRequest request) {
    CardView v;
    v.project = project;
    v.request = request;
    // A card with no records yields a view with `hasCard` false and only the project and request
    // set.
    if (card.records.empty()) return v;
    v.hasCard = true;

    const CardRecord& h = card.header();
    const DateFormats& f = settings.dates;
    // Only `hrFormat` 1 selects fractions of an hour. Any other value is treated as minutes, with
    // ':' as the separator.
    const int hr = settings.hrFormat == 1 ? 1 : 0;
    const char sep = hr == 1 ? '.' : ':';
    const bool all = project == kAllProjects;
    const bool known = all || (project >= 0 && project < card.projectCount());
    // No single record is shown in the all-projects view or for an index outside the card.
    const CardRecord* shown = !all && known ? &card.records[static_cast<size_t>(project)] : nullptr;
    const int days = card.dayCount();

    // Dates: the first readable of `DayDates` 1..10; the last, the first
    // readable from 10 down to the one after it (the first date when none).
    std::optional<Date> first;
    int firstIndex = 0;
    for (int d = 1; d <= 10 && !first; ++d)
        if ((first = readCardDate(h.DayDates[static_cast<size_t>(d)], f))) firstIndex = d;
    // The search for the last date stops just after the first, so a card with one readable date
    // falls back to using it for both ends. For example, if only slot 2 is readable, `firstIndex`
    // is 2, slots 10 down to 3 are searched, and `last` ends up equal to `first`.
    std::optional<Date> last = first ? lastValidDate(h, f, firstIndex + 1) : std::nullopt;
    if (!last) last = first;

    const Card* next = neighbours && neighbours->next ? &neighbours->next->card : nullptr;
    // A record the card does not have gives empty totals.
    const CardTotals t = ComputeCardTotals(card, known ? project : card.projectCount(), next, settings);

    // ---- Front -----------------------------------------------------------
    CardFrontView& fr = v.front;
    fr.employeeName = trim(h.EmployeeName);
    fr.employeeNumber = trim(h.EmployeeNumber);
    if (first) fr.firstDate = formatDate(*first, f.cardComma);
    if (last) fr.lastDate = formatDate(*last, f.cardComma);
    fr.projectCaption = all ? std::string(card_text::AllProjects) : shown ? trim(shown->ProjectName) : std::string();
    fr.allProjects = all;
    fr.hoursLegend = hr == 1 ? card_text::HoursInFractions : card_text::HoursInMinutes;
    fr.editLegend = card_text::EditLegend;
    fr.shiftLegend = card_text::ShiftLegend;
    fr.tipsCaption = card_text::DeclaredTips;
    fr.timeCellsDrawn = request == DisplayRequest::Normal || (all && request == DisplayRequest::KeepCells);

    // An adjustment counts only from one minute up. The sign is '+' only when `ShiftAdjustAdd` is
    // 9; every other value shows '-'.
    const bool adjusting = h.ShiftAdjustMinutes >= 1;
    const std::string sign = h.ShiftAdjustAdd == 9 ? "+" : "-";
    for (int d = 0; d < 7; ++d) {
        DayRowView& row = fr.rows[static_cast<size_t>(d)];
        const DayTotals& day = t.days[static_cast<size_t>(d)];
        if (first && d < days) {
            row.shown = true;
            // Weekdays run 1 (Sunday) to 7 (Saturday). A card starting on a Friday (6) gives (6 -
            // 1 + 3) % 7 + 1 = 2, a Monday, for day 3.
            row.weekday = (first->weekday() - 1 + d) % 7 + 1;
            row.weekdayCaption = card_text::Weekdays[static_cast<size_t>(row.weekday)];
            if (auto date = readCardDate(h.DayDates[static_cast<size_t>(d + 1)], f))
                row.date = formatDate(*date, f.dayMonth);
            const size_t w = static_cast<size_t>(row.weekday);
            row.noteWritten = !trim(h.CardNotes[w]).empty() || !trim(h.CardNotes2[w]).empty();
            if (row.weekday == today.weekday()) fr.todayColumn = d;
        }
        if (shown) {
            row.miles = trim(shown->DayMiles[static_cast<size_t>(d)]);
            row.milesNote = trim(shown->DayMilesNote[static_cast<size_t>(d)]);
        } else if (all) {
            // In the all-projects view the miles of every record are summed. The row stays blank
            // when every record's miles field is blank.
            bool any = false;
            double miles = 0;
            for (const CardRecord& r : card.records) {
                const std::string m = trim(r.DayMiles[static_cast<size_t>(d)]);
                any = any || !m.empty();
                miles += val(m);
            }
            if (any) row.miles = milesText(miles);
        }
        row.tip = trim(h.DayTips[static_cast<size_t>(d + 1)]);
        if (all) {
            row.regular = formatPeriodHours(day.regular, hr);
            row.overtime = formatPeriodHours(day.overtime, hr);
        } else {
            // A '+' marks a day whose shift continues onto the next card.
            const std::string marker = day.continuesOnNextCard ? "+" : "";
            row.regular = marker + formatDayHours(day.regular, hr);
            row.overtime = marker + formatDayHours(day.overtime, hr);
        }
        if (adjusting && day.shiftAdjusted) {
            row.shiftAdjusted = true;
            row.shiftMarker = "SA " + sign + " " + std::to_string(h.ShiftAdjustMinutes);
            fr.shiftLegendShown = true;
        }
    }
    fr.todayMarkerShown = !all && fr.todayColumn >= 0;

    // Entries fill the cells only for a single project. In the all-projects view the cells get
    // their ink and nothing else.
    for (int i = 0; i < kCardTimeSlots; ++i) {
        CellView& c = fr.timeCells[static_cast<size_t>(i)];
        if (shown)
            c = cellOf(shown->Entries[static_cast<size_t>(i)], shown->EntryDates[static_cast<size_t>(i)], i % 4);
        else
            c.ink = i % 2 == 0 ? kInInk : kOutInk;
    }
    for (int c = 0; c < 14; ++c)
        fr.compCells[static_cast<size_t>(c)] = compCellCaption(h.Entries[static_cast<size_t>(kFirstCompSlot + c)], hr);

    // In fractions format the totals are summed from the displayed row texts, so they agree with
    // what the rows show. In minutes format they come straight from the computed minutes.
    if (hr == 1) {
        double reg = 0, ot = 0;
        for (const DayRowView& row : fr.rows) {
            reg += val(row.regular);
            ot += val(row.overtime);
        }
        fr.totalRegular = fixed2(reg);
        fr.totalOvertime = fixed2(ot);
    } else {
        fr.totalRegular = formatPeriodHours(t.regular, 0);
        fr.totalOvertime = formatPeriodHours(t.overtime, 0);
    }
    fr.totalOther = formatPeriodHours(t.comp.total(), hr);
    // The total is rounded to whole miles and padded to four digits, so 37.6 miles gives "0038".
    fr.totalMiles = fmt::format("{:04}", static_cast<long long>(std::llround(t.miles)));
    fr.tipsTotal = declaredTipsText(card);

    // ---- Back ------------------------------------------------------------
    CardBackView& b = v.back;
    b.firstDate = fr.firstDate;
    b.lastDate = fr.lastDate;
    b.through = card_text::Through;
    b.employeeName = fr.employeeName;
    b.employeeNumber = fr.employeeNumber;
    b.idCaption = trim(settings.empIdLabel);
    b.idValue = trim(h.SSN);
    b.exemptions = trim(h.Exemptions);
    b.filingCaptions = {card_text::Single, card_text::Married, card_text::HeadOfHousehold, card_text::TaxExempt};
    const std::string filing = trim(h.FilingStatus);
    const char* const codes[4] = {"S", "M", "H", "E"};
    for (size_t i = 0; i < 4; ++i) b.filingTicked[i] = filing == codes[i];
    b.comment = lower(trim(h.EmployeeComment));
    b.tipsCaption = card_text::TipsDeclared;
    b.tips = fr.tipsTotal;
    b.unpaidCaption = card_text::UnpaidHours;
    b.totalHoursCaption = card_text::TotalHours;
    b.earningsCaption = card_text::Earnings;
    b.rateCaption = card_text::PerMile;

    const std::string hourly = rateOrZero(h.HourlyRate);
    b.regular = {card_text::RegularRate, "", hourly, ""};
    b.overtimeA = {card_text::OvertimeRateA, "", rateOrZero(h.OvertimeRateA), ""};
    b.overtimeB = {card_text::OvertimeRateB, "", rateOrZero(h.OvertimeRateB), ""};
    b.sick = {card_text::SickLeave, "", hourly, ""};
    b.vacation = {card_text::VacationTime, "", hourly, ""};
    b.personal = {card_text::PersonalTime, "", hourly, ""};
    b.comp = {card_text::CompTime, "", hourly, ""};
    b.holiday = {card_text::HolidayPay, "", hourly, ""};
    b.birthday = {card_text::BirthdayPay, "", hourly, ""};
    b.rateAdjust1 = {card_text::RateAdjustment1, "", moneyText(h.RateAdjust1Amount), ""};
    b.rateAdjust2 = {card_text::RateAdjustment2, priceMinutes(0, 0, hr).hoursText, "0.00", moneyTextNoLeadingZero(0)};
    b.compEarnedA = {card_text::OvertimeRateAHrs, "", h.OvertimeCompA, ""};
    b.compEarnedB = {card_text::OvertimeRateBHrs, "", h.OvertimeCompB, ""};

    // Mileage: not part of the totals.
    const double mileageRate = val(trim(h.MileageRate));
    // Mileage stays out of `sums`. It is added only to `earningsWithMileage`.
    const int64_t mileageCents = toCents(t.miles * mileageRate);
    b.mileage = {card_text::Mileage, twoDigits(t.miles), trim(h.MileageRate), moneyText(mileageCents)};

    BackSums sums;
    priceRow(b.regular, t.regular, hr, sums);
    priceRow(b.rateAdjust1, t.rateAdjust1Minutes, hr, sums, false);

    // When `OvertimeAsComp` is "1", overtime is not paid: both rows show zero and the earned rows
    // show the minutes times the factor, as hours. Otherwise overtime is priced and the earned
    // rows show zero.
    const bool asComp = trim(h.OvertimeAsComp) == "1";
    if (asComp) {
        zeroRow(b.overtimeA, hr);
        zeroRow(b.overtimeB, hr);
        b.compEarnedA.hours = formatPeriodHours(t.overtimeA, hr);
        b.compEarnedA.amount = earnedText(static_cast<double>(t.overtimeA) * val(h.OvertimeCompA), hr);
        b.compEarnedB.hours = formatPeriodHours(t.overtimeB, hr);
        b.compEarnedB.amount = earnedText(static_cast<double>(t.overtimeB) * val(h.OvertimeCompB), hr);
    } else {
        priceRow(b.overtimeA, t.overtimeA, hr, sums);
        priceRow(b.overtimeB, t.overtimeB, hr, sums);
        b.compEarnedA.hours = b.compEarnedB.hours = priceMinutes(0, 0, hr).hoursText;
        b.compEarnedA.amount = b.compEarnedB.amount = "0.00";
    }
    // These six rows were given the hourly rate above, so each is priced at it.
    priceRow(b.sick, t.comp[CompCode::PSL], hr, sums);
    priceRow(b.vacation, t.comp[CompCode::PVT], hr, sums);
    priceRow(b.personal, t.comp[CompCode::PPT], hr, sums);
    priceRow(b.comp, t.comp[CompCode::PCT], hr, sums);
    priceRow(b.holiday, t.comp[CompCode::PHT], hr, sums);
    priceRow(b.birthday, t.comp[CompCode::PBT], hr, sums);

    const int base = hr == 1 ? 100 : 60;
    // Parts are carried into whole hours. In minutes format, 10 hours and 75 parts give 10 + 1 =
    // 11 and 75 % 60 = 15, so "11:15".
    b.totalHours = fmt::format("{}{}{:02}", sums.hours + sums.parts / base, sep, sums.parts % base);
    b.earnings = moneyTextNoLeadingZero(sums.cents);
    b.earningsWithMileage = moneyText(sums.cents + mileageCents);

    // Unpaid time is shown as hours only. It is neither priced nor summed.
    b.unpaidSick = {card_text::Sick, formatPeriodHours(t.comp[CompCode::SL], hr), "", ""};
    b.unpaidVacation = {card_text::Vacation, formatPeriodHours(t.comp[CompCode::VT], hr), "", ""};
    b.unpaidPersonal = {card_text::Personal, formatPeriodHours(t.comp[CompCode::PT], hr), "", ""};

    if (adjusting) {
        b.shiftAdjustLine = card_text::ShiftAdjustment + sign + " " + std::to_string(h.ShiftAdjustMinutes) +
                            card_text::ShiftAdjustMins;
        b.shiftAdjustShown = true;
    } else {
        b.shiftAdjustLine = "     ";
    }

    // ---- Day before and after ---------------------------------------------
    const LoadedCard* prev = neighbours ? neighbours->previous() : nullptr;
    LinkDayView& before = v.dayBefore;
    // With no previous card, or no matching record on it, the view carries an information message
    // instead of cells. Otherwise it shows the previous card's last day, dated one day before this
    // card's first date.
    if (!prev) {
        before.message = {std::string(card_text::YesterdayNotFound) + "\n\n" + card_text::BelieveErrorNoStop,
                          card_text::ProjectNotFoundTitle, Icon::Information};
    } else if (const CardRecord* r = matchingRecord(prev->card, card, project)) {
        before.available = true;
        if (first) {
            before.weekday = upperWeekday(first->addDays(-1));
            before.date = formatDate(first->addDays(-1), f.dayMonth);
        }
        before.cells = linkCells(*r, prev->card.dayCount() - 1);
    } else {
        before.message = {std::string(card_text::ProjectNotOnPrevious) + "\n\n" + card_text::BelieveErrorNoStop,
                          card_text::ProjectNotFoundTitle, Icon::Information};
    }

    LinkDayView& after = v.dayAfter;
    // Without a readable last date, the message and the day-after caption have no date.
    const std::string afterDate = last ? formatDate(last->addDays(1), f.dayMonth) : std::string();
    const CardRecord* nextRecord = next ? matchingRecord(*next, card, project) : nullptr;
    if (nextRecord) {
        after.available = true;
        after.weekday = last ? upperWeekday(last->addDays(1)) : std::string();
        after.date = afterDate;
        after.cells = linkCells(*nextRecord, 0);
    } else {
        // The wording depends on whether a next card exists that lacks the project, or no next
        // card was found at all.
        after.message = {std::string(next ? card_text::PreviousCardWith : card_text::CardWith) + afterDate +
                             card_text::OnItNotFound + "\n\n" + card_text::BelieveError,
                         card_text::NoDataFoundTitle, Icon::Information};
    }

    // ---- Menus and notes ----------------------------------------------------
    for (int i = 0; i < card.projectCount(); ++i) {
        const std::string name = trim(card.records[static_cast<size_t>(i)].ProjectName);
        // A project with a blank name appears in the menu but cannot be chosen.
        v.projectMenu.push_back({name, i, !name.empty()});
        // "All projects" is offered only when some record after the first has a name.
        if (i > 0 && !name.empty()) v.allProjectsOffered = true;
    }
    v.projectMenu.push_back({card_text::AllProjects, kAllProjects, v.allProjectsOffered});
    v.legendMenu = legendMenuCaptions();

    // Without a single shown record the notes come from the header record. `noteRecord` is then 0,
    // so a later `SetCardNote` writes where these notes were read.
    const CardRecord& notes = shown ? *shown : h;
    v.noteRecord = shown ? project : 0;
    for (size_t w = 1; w <= 7; ++w) {
        v.employeeNotes[w] = trim(notes.CardNotes[w]);
        v.managementNotes[w] = trim(notes.CardNotes2[w]);
    }

    // ---- Results ------------------------------------------------------------
    CardViewResults& res = v.results;
    res.regular = t.regular;
    res.overtime = t.overtime;
    res.overtimeA = t.overtimeA;
    res.overtimeB = t.overtimeB;
    // For `TotalsOnly` the earned compensation is the minutes times the factor, or 0 when overtime
    // is paid. Every other request gets the plain overtime minutes.
    if (request == DisplayRequest::TotalsOnly) {
        res.compEarnedA = asComp ? static_cast<double>(t.overtimeA) * val(h.OvertimeCompA) : 0;
        res.compEarnedB = asComp ? static_cast<double>(t.overtimeB) * val(h.OvertimeCompB) : 0;
    } else {
        res.compEarnedA = static_cast<double>(t.overtimeA);
        res.compEarnedB = static_cast<double>(t.overtimeB);
    }
    res.totals = t;
    return v;
}

}  // namespace qvl
