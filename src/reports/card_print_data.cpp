/*
 * Copies one view of a card, as DisplayCardTimes computes it, into a CardPrintData, trimming cells
 * and captions on the way. projectsToPrint turns the print window's project choice into a list of
 * views, and cardPrintViews calls cardPrintData once for each, in that order. blank and splitHours
 * read the finished figures back.
 */
#include "reports/card_print_data.h"

#include "store/format.h"
#include "store/text.h"
#include "timecalc/totals.h"

namespace qvl {

namespace {

PrintedRow row(const PayRowView& v) { return {v.caption, trim(v.hours), trim(v.rate), trim(v.amount)}; }

// A time text read as zero: "0:00", "0.00", "00:00", blank.
bool zeroHours(std::string_view hours) {
    // Any character other than '0', ':', '.' or a space makes the text non-zero, so "0:30" fails
    // at the '3' and an empty text counts as zero.
    for (char c : hours)
        if (c != '0' && c != ':' && c != '.' && c != ' ') return false;
    return true;
}

}  // namespace

std::vector<int> projectsToPrint(const Card& card, ProjectChoice choice, std::string_view displayedProject) {
    const int n = card.projectCount();
    switch (choice) {
    case ProjectChoice::TotalHours:
        // A card with more than one record prints the combined view; otherwise record 0 is printed
        // as itself.
        return {n > 1 ? kAllProjects : 0};
    case ProjectChoice::DisplayedProject: {
        const std::string wanted = trim(displayedProject);
        if (iequals(wanted, card_text::AllProjects)) return {n > 1 ? kAllProjects : 0};
        for (int i = 0; i < n; ++i)
            if (iequals(trim(card.records[static_cast<size_t>(i)].ProjectName), wanted)) return {i};
        return {};
    }
    case ProjectChoice::AllProjects: {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(i);
        // The combined view follows the records only when there are two or more: three records
        // give {0, 1, 2, kAllProjects}, one record gives {0}.
        if (n > 1) out.push_back(kAllProjects);
        return out;
    }
    }
    return {};
}

bool CardPrintData::blank() const {
    for (const PrintedRow& r : unpaid)
        if (!zeroHours(r.hours)) return false;
    // Any unpaid row with hours makes the card non-blank; after that the total hours must read as
    // zero and the tips total must not read above zero.
    return zeroHours(totals.hours) && !(val(tips) > 0);
}

std::pair<std::string, std::string> splitHours(std::string_view hours) {
    const std::string t = trim(hours);
    const size_t colon = t.find(':');
    // Only a colon splits: "1.50" has none and gives "0" and "00", while " 12:05 " is trimmed
    // first and gives "12" and "05".
    if (colon == std::string::npos) return {"0", "00"};
    return {t.substr(0, colon), t.substr(colon + 1)};
}

CardPrintData cardPrintData(const Card& card, int project, const Settings& settings, const Date& today) {
    const CardView v = DisplayCardTimes(card, project, nullptr, today, settings);
    const CardFrontView& f = v.front;
    const CardBackView& b = v.back;
    const CardRecord& h = card.header();

    CardPrintData d;
    d.employeeName = f.employeeName;
    d.secondName = f.employeeNumber;
    d.project = trim(f.projectCaption);
    d.idLabel = b.idCaption;
    d.idNumber = b.idValue;
    d.exemptions = b.exemptions;
    d.filingCaptions = b.filingCaptions;
    d.filingTicked = b.filingTicked;
    // The loop keeps the last ticked caption, so with two ticked the higher index wins; none
    // ticked leaves the status blank.
    for (size_t i = 0; i < 4; ++i)
        if (b.filingTicked[i]) d.filingStatus = b.filingCaptions[i];
    if (b.shiftAdjustShown) d.shiftAdjustLine = b.shiftAdjustLine;
    d.companyName = trim(settings.companyName);
    d.currency = settings.currency;
    d.hrFormat = settings.hrFormat;
    d.timeSeparator = settings.timeSeparator();

    d.firstDate = f.firstDate;
    d.lastDate = f.lastDate;
    // The first valid date of the card and the last one, as the display
    // reads them, in the two-digit-year pattern.
    std::optional<Date> first, last;
    // Slots 1 to 10 of the header's day dates are read; unreadable ones are passed over, and with
    // none readable both short dates stay empty.
    for (size_t i = 1; i <= 10; ++i) {
        const auto date = readCardDate(h.DayDates[i], settings.dates);
        if (!date) continue;
        if (!first) first = date;
        last = date;
    }
    if (first) d.firstShort = formatDate(*first, settings.dates.shortNumeric);
    if (last) d.lastShort = formatDate(*last, settings.dates.shortNumeric);

    for (int day = 0; day < 7; ++day) {
        const DayRowView& r = f.rows[static_cast<size_t>(day)];
        // Hidden day rows are dropped, so a day's place in `days` need not match its weekday
        // index.
        if (!r.shown) continue;
        PrintedDay p;
        p.weekday = weekdayAbbrev(r.weekday);
        p.date = r.date;
        // Entry e comes from bank e / 4 at position e % 4 of this day: e = 6 reads bank 1,
        // position 2.
        for (int e = 0; e < 12; ++e)
            p.entries[static_cast<size_t>(e)] =
                trim(f.timeCells[static_cast<size_t>(timeSlot(e / 4, day, e % 4))].caption);
        p.regular = r.regular;
        p.overtime = r.overtime;
        if (r.shiftAdjusted) p.shiftMarker = r.shiftMarker;
        // Each day owns two compensation cells side by side: day 3 uses cells 6 and 7.
        p.other = {trim(f.compCells[static_cast<size_t>(2 * day)]),
                   trim(f.compCells[static_cast<size_t>(2 * day + 1)])};
        p.tip = r.tip;
        d.days.push_back(std::move(p));
    }

    d.totalRegular = f.totalRegular;
    d.totalOvertime = f.totalOvertime;
    d.totalOther = f.totalOther;
    d.tips = f.tipsTotal;
    d.hoursLegend = f.hoursLegend;
    d.note = b.comment;

    d.paid = {row(b.regular), row(b.overtimeA), row(b.overtimeB), row(b.sick),    row(b.vacation),
              row(b.personal), row(b.comp),     row(b.holiday),   row(b.birthday)};
    d.totals = {b.totalHoursCaption, trim(b.totalHours), "", trim(b.earnings)};
    d.unpaid = {row(b.unpaidSick), row(b.unpaidVacation), row(b.unpaidPersonal)};
    d.compEarned = {row(b.compEarnedA), row(b.compEarnedB)};
    d.mileage = row(b.mileage);
    return d;
}

std::vector<CardPrintData> cardPrintViews(const Card& card, ProjectChoice choice, std::string_view displayedProject,
                                          const Settings& settings, const Date& today) {
    std::vector<CardPrintData> out;
    for (int project : projectsToPrint(card, choice, displayedProject))
        out.push_back(cardPrintData(card, project, settings, today));
    return out;
}

}  // namespace qvl
