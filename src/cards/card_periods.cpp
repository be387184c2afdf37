#include "cards/card_periods.h"

#include <algorithm>

#include "store/card.h"
#include "store/files.h"

namespace qvl {

namespace {

struct KindInfo {
    const char* caption;
    int maxSets;
};

// In the order of PayPeriodKind.
constexpr KindInfo kKinds[kPayPeriodKinds] = {
    {"1 Week", 26}, {"2 Week", 13}, {"Bi-Monthly", 6}, {"1 Day", 180}, {"2 Day", 90},
    {"3 Day", 60},  {"4 Day", 45},  {"5 Day", 35},     {"6 Day", 30},  {"Monthly", 6},
};

// A kind read from a file or a command line may be any number; anything
// unknown is taken as "1 Week", as the settings reader does.
const KindInfo& info(PayPeriodKind kind) {
    const int k = static_cast<int>(kind);
    return kKinds[k >= 0 && k < kPayPeriodKinds ? k : 0];
}

constexpr int kDaysOfMonthList = 31;
constexpr int kCardDays = 7;

// Day `day` of a month, or the month's last day when the month is shorter.
Date beginIn(int year, int month, int day) {
    return Date{year, month, std::clamp(day, 1, daysInMonth(year, month))};
}

// The month `k` months after year/month.
std::pair<int, int> monthAfter(int year, int month, int k) {
    const int index = year * 12 + (month - 1) + k;
    return {index / 12, index % 12 + 1};
}

// Cards of `days` days each, `count` of them, from `first` on.
void fixedCards(std::vector<CardRange>& out, Date first, int days, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back({first, first.addDays(days - 1)});
        first = first.addDays(days);
    }
}

// One period first .. last as cards of seven days and a last card of the
// days left, so that no card is longer than a card can hold.
void cutPeriod(std::vector<CardRange>& out, Date first, Date last) {
    while (first <= last) {
        const Date end = std::min(first.addDays(kCardDays - 1), last);
        out.push_back({first, end});
        first = end.addDays(1);
    }
}

// The first `count` begin dates strictly after `start`: in every month the
// days of `beginDays` (each clamped to the month's length), in date order.
std::vector<Date> beginsAfter(const Date& start, std::vector<int> beginDays, int count) {
    std::sort(beginDays.begin(), beginDays.end());
    std::vector<Date> out;
    for (int k = 0; static_cast<int>(out.size()) < count; ++k) {
        const auto [y, m] = monthAfter(start.year, start.month, k);
        for (int day : beginDays) {
            const Date d = beginIn(y, m, day);
            // Two begin days clamped to the same last day give one boundary.
            if (d > start && (out.empty() || d > out.back()) && static_cast<int>(out.size()) < count)
                out.push_back(d);
        }
    }
    return out;
}

// The periods from `start` up to the boundaries, each cut into cards.
std::vector<CardRange> cutBetween(const Date& start, const std::vector<Date>& boundaries) {
    std::vector<CardRange> out;
    Date first = start;
    for (const Date& next : boundaries) {
        cutPeriod(out, first, next.addDays(-1));
        first = next;
    }
    return out;
}

int kindDays(PayPeriodKind kind) {
    switch (kind) {
        case PayPeriodKind::OneDay: return 1;
        case PayPeriodKind::TwoDay: return 2;
        case PayPeriodKind::ThreeDay: return 3;
        case PayPeriodKind::FourDay: return 4;
        case PayPeriodKind::FiveDay: return 5;
        case PayPeriodKind::SixDay: return 6;
        default: return kCardDays;
    }
}

}  // namespace

int maxSets(PayPeriodKind kind) { return info(kind).maxSets; }

const char* kindCaption(PayPeriodKind kind) { return info(kind).caption; }

std::string dayLabel(int day) {
    const char* suffix = "th";
    if (day % 100 < 11 || day % 100 > 13) {
        switch (day % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
            default: break;
        }
    }
    return std::to_string(day) + suffix;
}

std::vector<int> period2Days(int period1Day) {
    period1Day = std::clamp(period1Day, 1, kLastPeriod1Day);
    std::vector<int> days;
    for (int after = 13; after <= 23; ++after) {
        const int d = period1Day + after;
        days.push_back(d > kDaysOfMonthList ? d - kDaysOfMonthList : d);
    }
    return days;
}

std::vector<CardRange> cutPeriods(const PeriodRequest& request) {
    const PayPeriodKind kind = static_cast<int>(request.kind) >= 0 && static_cast<int>(request.kind) < kPayPeriodKinds
                                   ? request.kind
                                   : PayPeriodKind::OneWeek;
    // A run never makes more than the kind's maximum, whatever the caller asks.
    const int sets = std::clamp(request.sets, 0, maxSets(kind));
    std::vector<CardRange> out;
    switch (kind) {
        case PayPeriodKind::TwoWeek:
            fixedCards(out, request.start, kCardDays, 2 * sets);
            break;
        case PayPeriodKind::Monthly:
            out = cutBetween(request.start, beginsAfter(request.start, {request.monthDay}, sets));
            break;
        case PayPeriodKind::BiMonthly:
            // Two halves a month: Period 1 to the day before Period 2, and
            // Period 2 to the day before the next Period 1. A Period 2 day
            // not after Period 1 falls in the following month, which the
            // order of the begin dates gives by itself.
            out = cutBetween(request.start,
                             beginsAfter(request.start, {request.period1Day, request.period2Day}, 2 * sets));
            break;
        default:
            fixedCards(out, request.start, kindDays(kind), sets);
            break;
    }
    return out;
}

std::optional<Notice> startDayMismatch(const PeriodRequest& request) {
    const bool bi = request.kind == PayPeriodKind::BiMonthly;
    if (!bi && request.kind != PayPeriodKind::Monthly) return std::nullopt;
    const int day = bi ? request.period1Day : request.monthDay;
    // A begin day beyond the month's length is the month's last day, so a
    // run for the 31st may start on the last day of a shorter month.
    if (request.start.day == beginIn(request.start.year, request.start.month, day).day) return std::nullopt;
    std::string text = bi ? "You are creating Bi-Monthly time cards." : "You are creating Monthly time cards.";
    text += "\n\n";
    text += bi ? "Period 1 Begins is set to the " : "Month Begins is set to the ";
    text += dayLabel(day) + " of the month.";
    text += "\n\nThe START DATE must be set to match.";
    return Notice{text, "Invalid Date", Icon::Information};
}

std::optional<CardRange> payPeriodHolding(const CardCreationSettings& settings, const Date& day,
                                          const std::optional<CardRange>& card) {
    const PayPeriodKind kind = settings.payPeriodKind();
    if (kind == PayPeriodKind::Monthly || kind == PayPeriodKind::BiMonthly) {
        std::vector<int> beginDays{settings.monthBegins + 1};
        if (kind == PayPeriodKind::BiMonthly) {
            const int first = std::clamp(settings.period1Begins + 1, 1, kLastPeriod1Day);
            const std::vector<int> seconds = period2Days(first);
            beginDays = {first, seconds[static_cast<size_t>(std::clamp<int>(settings.period2Begins, 0,
                                                                              static_cast<int>(seconds.size()) - 1))]};
        }
        // The begin days from two months back: the last one not after
        // `day` starts the period, the next one ends it.
        const auto [y, m] = monthAfter(day.year, day.month, -2);
        const std::vector<Date> begins = beginsAfter(Date{y, m, 1}.addDays(-1), beginDays, 12);
        for (size_t i = 0; i + 1 < begins.size(); ++i)
            if (begins[i] <= day && day < begins[i + 1]) return CardRange{begins[i], begins[i + 1].addDays(-1)};
        return std::nullopt;
    }
    if (kind == PayPeriodKind::TwoWeek || !card) return std::nullopt;
    return card;
}

std::optional<CardRange> cardNamedOver(const std::string& cardFolder, const Date& day, const DateFormats& f) {
    std::vector<std::string> names = listMatching(resolveCase(cardFolder), "*.Crd");
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const auto dates = cardNameDates(name, f);
        if (dates && dates->first <= day && day <= dates->second) return CardRange{dates->first, dates->second};
    }
    return std::nullopt;
}

}  // namespace qvl
