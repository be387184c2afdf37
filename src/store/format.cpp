/*
 * Formats and parses dates and times against pattern strings. tokenize splits a pattern into
 * tokens once, and tokensOf keeps them in a per-thread cache; formatDateTime walks those tokens to
 * build text and parseDate walks them to consume text, so both read a pattern the same way.
 * parseTypedDate and parseTime read free-typed input without patterns. readCardDate tries the card
 * pattern of each date order behind a small per-thread cache, and dateOrderFromShortDateFormat
 * picks the order code that DateFormats::forCode turns into patterns.
 */
#include "store/format.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <deque>
#include <vector>

#include "store/text.h"

namespace qvl {

namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

enum class Tok {
    Literal, Year4, Year2, MonthName, MonthAbbr, Month2, Month1, Minute2, Minute1,
    DayName, DayAbbr, Day2, Day1, Hour2, Hour1, Second2, Second1, AmPm, AmPmSlash, AP,
};

struct Token {
    Tok kind;
    std::string text;  // literal text, or the token as written
};

// The bound check comes first, so a match never reaches past the end of s.
bool startsWithI(std::string_view s, size_t i, std::string_view w) {
    return i + w.size() <= s.size() && iequals(s.substr(i, w.size()), w);
}

// `| 0x20` folds ASCII capitals, so with c = 'y' the text "YYyy" gives 4; c must be passed in
// lower case.
size_t runOf(std::string_view s, size_t i, char c) {
    size_t n = 0;
    while (i + n < s.size() && (s[i + n] | 0x20) == c) ++n;
    return n;
}

// Runs longer than a token are split: "mmmmm" is capped at four and becomes MonthName followed by
// Month1 for the fifth letter.
std::vector<Token> tokenize(std::string_view p) {
    std::vector<Token> out;
    // Joins a piece onto a preceding Literal token, so consecutive literal characters form one
    // token whose text parseDate matches character by character.
    auto literal = [&](std::string_view t) {
        if (!out.empty() && out.back().kind == Tok::Literal)
            out.back().text += t;
        else
            out.push_back({Tok::Literal, std::string(t)});
    };
    size_t i = 0;
    while (i < p.size()) {
        const char c = p[i];
        const char lc = static_cast<char>(c | 0x20);
        if (c == '"') {
            const size_t end = p.find('"', i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            literal(p.substr(i + 1, (end == std::string_view::npos ? p.size() : end) - i - 1));
            i = end == std::string_view::npos ? p.size() : end + 1;
        } else if (c == '\\' && i + 1 < p.size()) {
            literal(p.substr(i + 1, 1));
            i += 2;
        } else if (startsWithI(p, i, "am/pm")) {
            out.push_back({Tok::AmPmSlash, std::string(p.substr(i, 5))});
            i += 5;
        } else if (startsWithI(p, i, "ampm")) {
            out.push_back({Tok::AmPm, std::string(p.substr(i, 4))});
            i += 4;
        } else if (startsWithI(p, i, "a/p")) {
            out.push_back({Tok::AP, std::string(p.substr(i, 3))});
            i += 3;
        } else if (lc == 'y') {
            const size_t n = runOf(p, i, 'y');
            // Three or more y's mean a four-digit year, so "yyy" prints like "yyyy".
            out.push_back({n >= 3 ? Tok::Year4 : Tok::Year2, std::string(p.substr(i, n))});
            i += n;
        } else if (lc == 'm') {
            const size_t n = std::min<size_t>(runOf(p, i, 'm'), 4);
            const Tok k = n == 4 ? Tok::MonthName : n == 3 ? Tok::MonthAbbr : n == 2 ? Tok::Month2 : Tok::Month1;
            out.push_back({k, std::string(p.substr(i, n))});
            i += n;
        } else if (lc == 'd') {
            const size_t n = std::min<size_t>(runOf(p, i, 'd'), 4);
            const Tok k = n == 4 ? Tok::DayName : n == 3 ? Tok::DayAbbr : n == 2 ? Tok::Day2 : Tok::Day1;
            out.push_back({k, std::string(p.substr(i, n))});
            i += n;
        } else if (lc == 'h') {
            const size_t n = std::min<size_t>(runOf(p, i, 'h'), 2);
            out.push_back({n == 2 ? Tok::Hour2 : Tok::Hour1, std::string(p.substr(i, n))});
            i += n;
        } else if (lc == 'n') {
            const size_t n = std::min<size_t>(runOf(p, i, 'n'), 2);
            out.push_back({n == 2 ? Tok::Minute2 : Tok::Minute1, std::string(p.substr(i, n))});
            i += n;
        } else if (lc == 's') {
            const size_t n = std::min<size_t>(runOf(p, i, 's'), 2);
            out.push_back({n == 2 ? Tok::Second2 : Tok::Second1, std::string(p.substr(i, n))});
            i += n;
        } else {
            literal(p.substr(i, 1));
            ++i;
        }
    }
    // "m" and "mm" mean minutes right after an hour or right before seconds.
    for (size_t k = 0; k < out.size(); ++k) {
        if (out[k].kind != Tok::Month2 && out[k].kind != Tok::Month1) continue;
        bool minute = false;
        // Looks back past literals to the nearest real token; `j-- > 0` counts k-1 down to 0
        // without wrapping the unsigned index. In "hh:mm" the Month2 is preceded by Hour2 across
        // ":" and becomes Minute2; in "mm/dd" it stays a month.
        for (size_t j = k; j-- > 0;) {
            if (out[j].kind == Tok::Literal) continue;
            minute = out[j].kind == Tok::Hour1 || out[j].kind == Tok::Hour2;
            break;
        }
        // Only consulted when the backward look did not already decide: "mm:ss" becomes minutes
        // through the following seconds token.
        for (size_t j = k + 1; !minute && j < out.size(); ++j) {
            if (out[j].kind == Tok::Literal) continue;
            minute = out[j].kind == Tok::Second1 || out[j].kind == Tok::Second2;
            break;
        }
        if (minute) out[k].kind = out[k].kind == Tok::Month2 ? Tok::Minute2 : Tok::Minute1;
    }
    return out;
}

// The tokens of a pattern, tokenised once: a program uses a handful of
// patterns and formats or parses dates with them many thousand times.
// A deque keeps the tokens of every pattern where they are while more are
// added; patterns come from the program's own short list.
const std::vector<Token>& tokensOf(std::string_view pattern) {
    // Per thread, so concurrent callers need no lock; lookup compares the pattern against every
    // cached one in turn.
    thread_local std::deque<std::pair<std::string, std::vector<Token>>> cache;
    for (const auto& [p, toks] : cache)
        if (p == pattern) return toks;
    cache.emplace_back(std::string(pattern), tokenize(pattern));
    return cache.back().second;
}

std::string two(int v) {
    char b[16];
    // Pads to at least two digits: 5 gives "05", while 123 prints in full.
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// The output case follows the first letter of the token as written: "am/pm" gives "pm", while
// "AM/PM" or "Am/pm" gives "PM".
bool lowerToken(const std::string& t) { return !t.empty() && t[0] >= 'a' && t[0] <= 'z'; }

}  // namespace

// Out-of-range numbers give an empty string, so a bad month formats as nothing instead of indexing
// outside the table.
const char* monthName(int m) { return (m >= 1 && m <= 12) ? kMonths[m - 1] : ""; }
const char* monthAbbrev(int m) {
    static const char* const ab[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return (m >= 1 && m <= 12) ? ab[m - 1] : "";
}
const char* weekdayName(int w) { return (w >= 1 && w <= 7) ? kWeekdays[w - 1] : ""; }
const char* weekdayAbbrev(int w) {
    static const char* const ab[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return (w >= 1 && w <= 7) ? ab[w - 1] : "";
}

std::string formatDateTime(const DateTime& t, std::string_view pattern) {
    if (iequals(pattern, "Medium Time")) return formatDateTime(t, "hh:mm am/pm");
    if (iequals(pattern, "Short Time")) return formatDateTime(t, "hh:mm");
    const std::vector<Token>& toks = tokensOf(pattern);
    // One am/pm token anywhere switches every hour token in the pattern to the 12-hour clock.
    bool twelve = false;
    for (const Token& k : toks)
        if (k.kind == Tok::AmPm || k.kind == Tok::AmPmSlash || k.kind == Tok::AP) twelve = true;
    const Date& d = t.date;
    int h = t.hour();
    if (twelve) {
        // Hour 0 becomes 12 and 13 becomes 1. pm is taken from the unadjusted hour, so 12:xx shows
        // PM and 0:xx shows AM.
        h %= 12;
        if (h == 0) h = 12;
    }
    const bool pm = t.hour() >= 12;
    std::string out;
    for (const Token& k : toks) {
        switch (k.kind) {
            case Tok::Literal: out += k.text; break;
            case Tok::Year4: {
                char b[16];
                std::snprintf(b, sizeof b, "%04d", d.year);
                out += b;
                break;
            }
            // Adding 100 before the second modulo keeps the result in 0..99 for negative years: -5
            // gives 95, while 2026 gives 26.
            case Tok::Year2: out += two(((d.year % 100) + 100) % 100); break;
            case Tok::MonthName: out += monthName(d.month); break;
            case Tok::MonthAbbr: out += monthAbbrev(d.month); break;
            case Tok::Month2: out += two(d.month); break;
            case Tok::Month1: out += std::to_string(d.month); break;
            case Tok::Minute2: out += two(t.minute()); break;
            case Tok::Minute1: out += std::to_string(t.minute()); break;
            case Tok::DayName: out += weekdayName(d.weekday()); break;
            case Tok::DayAbbr: out += weekdayAbbrev(d.weekday()); break;
            case Tok::Day2: out += two(d.day); break;
            case Tok::Day1: out += std::to_string(d.day); break;
            case Tok::Hour2: out += two(h); break;
            case Tok::Hour1: out += std::to_string(h); break;
            case Tok::Second2: out += two(t.second()); break;
            case Tok::Second1: out += std::to_string(t.second()); break;
            case Tok::AmPm:
            case Tok::AmPmSlash: out += lowerToken(k.text) ? (pm ? "pm" : "am") : (pm ? "PM" : "AM"); break;
            case Tok::AP: out += lowerToken(k.text) ? (pm ? "p" : "a") : (pm ? "P" : "A"); break;
        }
    }
    return out;
}

namespace {

// The year of a typed two- or four-digit year.
int typedYear(int value, size_t digits) {
    // Two-digit years pivot at 30: 29 gives 2029, and 30 gives 1930.
    if (digits == 4) return value;
    return value + (value < 30 ? 2000 : 1900);
}

std::optional<Date> typedDate(int month, int day, int year) {
    // The day is checked against daysInMonth for that year and month, so the date is refused
    // before a Date is built.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    return Date{year, month, day};
}

}  // namespace

std::optional<Date> parseTypedDate(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    auto digitsOnly = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    auto value = [](std::string_view s) {
        int v = 0;
        for (char c : s) v = v * 10 + (c - '0');
        return v;
    };
    // Digits alone: the first two are the month, the next two the day, and the rest the year.
    // "120126" gives 12/01/2026, and "12312026" gives 12/31/2026 with its four-digit year taken as
    // is.
    if (digitsOnly(typed)) {
        if (typed.size() != 6 && typed.size() != 8) return std::nullopt;
        return typedDate(value(typed.substr(0, 2)), value(typed.substr(2, 2)),
                         typedYear(value(typed.substr(4)), typed.size() - 4));
    }
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs to i == size so the final part is pushed too; any of / - . separates, so "12-1/2026"
    // also splits into three parts.
    for (size_t i = 0; i <= typed.size(); ++i) {
        if (i < typed.size() && typed[i] != '/' && typed[i] != '-' && typed[i] != '.') continue;
        parts.push_back(typed.substr(start, i - start));
        start = i + 1;
    }
    // Empty parts, as in "12//2026", fail digitsOnly and reject the text.
    if (parts.size() != 3 || !std::all_of(parts.begin(), parts.end(), digitsOnly)) return std::nullopt;
    if (parts[0].size() > 2 || parts[1].size() > 2 || (parts[2].size() != 2 && parts[2].size() != 4))
        return std::nullopt;
    return typedDate(value(parts[0]), value(parts[1]), typedYear(value(parts[2]), parts[2].size()));
}

std::optional<Date> parseDate(std::string_view text, std::string_view pattern) {
    const std::vector<Token>& toks = tokensOf(pattern);
    size_t i = 0;
    int year = -1, month = -1, day = -1;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    // Skips blanks, then reads at most maxDigits digits, returning false when none is there. With
    // at most four digits the value stays below 10000 and cannot overflow.
    auto number = [&](size_t maxDigits, int& into, size_t& digits) {
        skipBlanks();
        digits = 0;
        int v = 0;
        while (i < text.size() && digits < maxDigits && text[i] >= '0' && text[i] <= '9') {
            v = v * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        into = v;
        return digits > 0;
    };
    for (const Token& k : toks) {
        size_t digits = 0;
        switch (k.kind) {
            // A pattern blank matches any run of blanks, including none. Blanks in the text are
            // also skipped before every other literal character, so "12 /30" matches "mm/dd".
            case Tok::Literal:
                for (char c : k.text) {
                    if (c == ' ') {
                        skipBlanks();
                        continue;
                    }
                    skipBlanks();
                    if (i >= text.size() || text[i] != c) return std::nullopt;
                    ++i;
                }
                break;
            case Tok::Year4:
                // Exactly four digits are required, so "26" fails here.
                if (!number(4, year, digits) || digits != 4) return std::nullopt;
                break;
            case Tok::Year2:
                // Accepts up to four digits: with one or two the pivot applies (29 → 2029, 45 →
                // 1945), and with three or four the number is the year.
                if (!number(4, year, digits)) return std::nullopt;
                if (digits <= 2) year += year < 30 ? 2000 : 1900;
                break;
            case Tok::MonthName:
            case Tok::MonthAbbr: {
                skipBlanks();
                int found = -1;
                // Full names are tried before abbreviations, so "March" consumes five characters
                // instead of three, which would leave "ch" unmatched.
                for (int m = 1; m <= 12 && found < 0; ++m) {
                    const std::string_view full = monthName(m);
                    if (startsWithI(text, i, full)) {
                        found = m;
                        i += full.size();
                    }
                }
                for (int m = 1; m <= 12 && found < 0; ++m) {
                    if (startsWithI(text, i, monthAbbrev(m))) {
                        found = m;
                        i += 3;
                    }
                }
                if (found < 0) return std::nullopt;
                month = found;
                break;
            }
            case Tok::Month2:
            case Tok::Month1:
                if (!number(2, month, digits)) return std::nullopt;
                break;
            case Tok::Day2:
            case Tok::Day1:
                if (!number(2, day, digits)) return std::nullopt;
                break;
            // Weekday names are skipped as any run of letters and are not checked against the
            // date.
            case Tok::DayName:
            case Tok::DayAbbr:
                skipBlanks();
                while (i < text.size() && ((text[i] | 0x20) >= 'a' && (text[i] | 0x20) <= 'z')) ++i;
                break;
            default:
                break;  // time tokens are not read here
        }
    }
    skipBlanks();
    // All the text must be used apart from trailing blanks, and year, month and day must each have
    // been read; -1 marks one that was not.
    if (i != text.size() || year < 0 || month < 0 || day < 0) return std::nullopt;
    return Date::make(year, month, day);
}

std::optional<int> parseTime(std::string_view raw) {
    // Reads up to three colon-separated numbers of at most three digits each. For "12:30 pm" the
    // hour 12 becomes 0 and then 12, giving 12*3600 + 30*60 = 45000; "12:05 am" gives 300.
    const std::string t = trim(raw);
    size_t i = 0;
    int parts[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        size_t digits = 0;
        int v = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9' && digits < 3) {
            v = v * 10 + (t[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        parts[count++] = v;
        if (i < t.size() && t[i] == ':') {
            ++i;
            continue;
        }
        break;
    }
    // Hours and minutes are both required, so "9" alone is refused.
    if (count < 2) return std::nullopt;
    while (i < t.size() && t[i] == ' ') ++i;
    const std::string rest = lower(t.substr(i));
    int h = parts[0];
    // Without a suffix the hour is on the 24-hour clock, 0..23; with a, am, p or pm it must be
    // 0..12.
    if (rest.empty()) {
        if (h > 23) return std::nullopt;
    } else if (rest == "am" || rest == "a" || rest == "pm" || rest == "p") {
        if (h > 12) return std::nullopt;
        if (h == 12) h = 0;
        if (rest[0] == 'p') h += 12;
    } else {
        return std::nullopt;
    }
    // Seconds stay 0 when absent; minutes or seconds above 59 are refused.
    if (parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return h * 3600 + parts[1] * 60 + parts[2];
}

std::optional<DateTime> parseDateTime(std::string_view dateText, std::string_view timeText,
                                      std::string_view datePattern) {
    // Only the date text is trimmed here, because parseTime trims its own input.
    const auto d = parseDate(trim(dateText), datePattern);
    const auto s = parseTime(timeText);
    if (!d || !s) return std::nullopt;
    return DateTime{*d, *s};
}

DateFormats DateFormats::forCode(char code) {
    DateFormats f;
    // Any code other than '2' or '3' falls to month-first, and the result's code is then '1', not
    // the code passed in.
    switch (code) {
        case '2':
            f = {'2', "dd/mm/yyyy", "dd/mm/yy", "ddmmyy", "dd mmm yyyy", "dd mmm yyyy", "dd mmmm yyyy",
                 "dd-mm-yy", "dd mmm"};
            break;
        case '3':
            f = {'3', "yyyy/mm/dd", "yy/mm/dd", "yymmdd", "yyyy mmm dd", "yyyy mmm dd", "yyyy mmmm dd",
                 "yy-mm-dd", "mmm dd"};
            break;
        default:
            f = {'1', "mm/dd/yyyy", "mm/dd/yy", "mmddyy", "mmm dd yyyy", "mmm dd, yyyy", "mmmm dd, yyyy",
                 "mm-dd-yy", "mmm dd"};
            break;
    }
    return f;
}

char dateOrderFromShortDateFormat(std::string_view fmt) {
    const std::string f(fmt);
    // strftime returns 0 when the text does not fit in 128 bytes or is empty; the empty string
    // that results leads to code '1'.
    auto render = [&](int y, int m, int d) {
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = m - 1;
        tm.tm_mday = d;
        char buf[128] = {};
        if (std::strftime(buf, sizeof buf, f.c_str(), &tm) == 0) return std::string();
        return std::string(buf);
    };
    const std::string first = render(2000, 12, 30);
    const std::string second = render(1999, 12, 1);
    // rfind(x, 0) == 0 tests for a prefix. "%d/%m/%y" gives "30/12/00" → '2', and "%m/%d/%y" gives
    // "12/30/00" → '1'. "%Y-%m-%d" gives "1999-12-01" as its second text, so it becomes '3'.
    char code = first.rfind("30", 0) == 0 ? '2' : '1';
    if (second.rfind("1999", 0) == 0 || second.rfind("99", 0) == 0) code = '3';
    return code;
}

char dateOrderFromLocale() {
    // Read the user's LC_TIME without changing this process's locale.
    locale_t loc = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return dateOrderFromShortDateFormat("%m/%d/%y");
    const char* fmt = nl_langinfo_l(D_FMT, loc);
    // Copied before freelocale, because the text returned by nl_langinfo_l belongs to the locale
    // object.
    const std::string copy = fmt ? fmt : "%m/%d/%y";
    freelocale(loc);
    return dateOrderFromShortDateFormat(copy);
}

namespace {
// Blank text is refused before any pattern is tried. The other orders' card patterns follow in the
// fixed order 1, 2, 3, skipping f's own.
std::optional<Date> readCardDateUncached(std::string_view text, const DateFormats& f) {
    const std::string t = trim(text);
    if (t.empty()) return std::nullopt;
    if (auto d = parseDate(t, f.card)) return d;
    for (char code : {'1', '2', '3'}) {
        if (code == f.code) continue;
        if (auto d = parseDate(t, DateFormats::forCode(code).card)) return d;
    }
    return std::nullopt;
}
}  // namespace

// A card holds a handful of distinct date texts, each read for every entry
// of its day: the last ones read are kept, a few per thread.
std::optional<Date> readCardDate(std::string_view text, const DateFormats& f) {
    struct Seen {
        char code = 0;
        std::string text;
        std::optional<Date> date;
    };
    // Sixteen slots filled round-robin, so each miss overwrites the oldest slot. Failed reads are
    // stored too. The key is the order code with the text, so the same text under another order is
    // read anew.
    thread_local std::array<Seen, 16> seen;
    thread_local size_t nextSlot = 0;
    for (const Seen& s : seen)
        if (s.code == f.code && s.text == text) return s.date;
    Seen& s = seen[nextSlot];
    nextSlot = (nextSlot + 1) % seen.size();
    s.code = f.code;
    s.text.assign(text);
    s.date = readCardDateUncached(text, f);
    return s.date;
}

}  // namespace qvl
