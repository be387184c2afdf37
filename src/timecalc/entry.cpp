/*
 * Writes punches as card entries and reads them back. Marks are peeled from the front in a fixed
 * order, the rest is the time text, and the date comes from the parallel date slot. Compensation
 * entries are read into a code and minutes, the nine codes map to texts and meanings through
 * arrays indexed by the enum, and the legend captions are reformatted for the menu.
 */
#include "timecalc/entry.h"

#include <cmath>

#include "store/text.h"

namespace qvl {

namespace {

// A prefix longer than the text never matches, so the substr never reaches past the end.
bool startsWithI(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && iequals(s.substr(0, prefix.size()), prefix);
}

// Both arrays follow the CompCode declaration order, which compCodeText and compCodeMeaning rely
// on when they index by the enum's value.
constexpr std::array<const char*, kCompCodeCount> kCompTexts = {"PSL", "SL", "PVT", "VT", "PPT",
                                                                "PT",  "PCT", "PHT", "PBT"};
constexpr std::array<const char*, kCompCodeCount> kCompMeanings = {
    "Paid Sick Leave",      "Unpaid Sick Leave", "Paid Vacation Time", "Unpaid Vacation Time",
    "Paid Personal Time",   "Unpaid Personal Time", "Paid Comp. Time",  "Paid Holiday Time",
    "Paid Birthday"};

// Each caption packs its mark into the first three characters, padded with blanks where shorter;
// reformatLegendCaption splits on exactly that width.
constexpr std::array<const char*, kLegendCount> kLegend = {
    "*  Management Edited Time",
    "** Employee Edited Time",
    "PSLPaid Sick Leave",
    "SL Unpaid Sick Leave",
    "PVTPaid Vacation Time",
    "VT Unpaid Vacation Time",
    "PPTPaid Personal Time",
    "PT Unpaid Personal Time",
    "PCTPaid Comp. Time",
    "PHTPaid Holiday Time",
    "PBTPaid Birthday",
    "B  Break Time",
    "C  Carried Over To Yesterday's Shift",
    "+  Shift Carried Over To Next Time Card",
    "SA Shift Adjustment",
    "AC Automatically Clocked Out",
};

}  // namespace

const char* editMarkText(EditMark mark) {
    switch (mark) {
        case EditMark::Management: return "*";
        case EditMark::Employee: return "**";
        case EditMark::AutoClockOut: return "ac";
        case EditMark::None: break;
    }
    return "";
}

std::string formatPunch(const DateTime& time, bool carried, bool breakPunch, EditMark mark,
                        std::string_view timeDisplayFormat) {
    std::string out = editMarkText(mark);
    if (carried) out += 'c';
    if (breakPunch) out += 'b';
    out += formatDateTime(time, timeDisplayFormat);
    // Lowering the whole text keeps marks and time in one case: Employee, carried and a time shown
    // as "10:12 AM" give "**c10:12 am".
    return lower(out);
}

EntryParts readEntry(std::string_view entry) {
    EntryParts p;
    std::string_view s = entry;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    // "**" is tested before "*" so the first star of an employee mark is not read as a management
    // mark.
    if (startsWithI(s, "**")) {
        p.mark = EditMark::Employee;
        s.remove_prefix(2);
    } else if (startsWithI(s, "ac")) {
        p.mark = EditMark::AutoClockOut;
        s.remove_prefix(2);
    }
    if (startsWithI(s, "*")) {
        // A star after "**" or "ac" is consumed but keeps the earlier mark: "ac*10:12" stays
        // AutoClockOut.
        if (p.mark == EditMark::None) p.mark = EditMark::Management;
        s.remove_prefix(1);
    }
    if (startsWithI(s, "c")) {
        p.carried = true;
        s.remove_prefix(1);
    }
    if (startsWithI(s, "b")) {
        p.breakMark = true;
        s.remove_prefix(1);
    }
    // "**cb 10:12 am" gives Employee, carried, break and the time "10:12 am".
    p.time = trim(s);
    return p;
}

std::optional<DateTime> entryDateTime(std::string_view dateText, std::string_view entry, const DateFormats& f) {
    const auto d = readCardDate(dateText, f);
    if (!d) return std::nullopt;
    const auto s = parseTime(readEntry(entry).time);
    if (!s) return std::nullopt;
    return DateTime{*d, *s};
}

std::string entryClockTime(std::string_view entry) {
    const size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return {};
    std::string out;
    // Only digits before the colon are kept, so marks vanish: "ac 9:05 pm " gives "9:05 pm" after
    // the right trim.
    for (char c : entry.substr(0, colon))
        if (c >= '0' && c <= '9') out += c;
    out += entry.substr(colon);
    return trimRight(out);
}

bool entryHasMark(std::string_view entry, std::string_view mark) { return icontains(entry, mark); }

bool entryIsCarried(std::string_view entry, bool breakToo) {
    std::string_view s = entry;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    // Only a leading "ac" is set aside: "acc10:12" counts as carried, "ac10:12" does not.
    if (startsWithI(s, "ac")) s.remove_prefix(2);
    return icontains(s, breakToo ? "cb" : "c");
}

const char* compCodeText(CompCode c) { return kCompTexts[static_cast<size_t>(c)]; }
const char* compCodeMeaning(CompCode c) { return kCompMeanings[static_cast<size_t>(c)]; }

std::optional<CompCode> compCodeFromText(std::string_view text) {
    const std::string t = trim(text);
    // The first case-insensitive match among the nine codes wins.
    for (CompCode c : kCompCodes)
        if (iequals(t, compCodeText(c))) return c;
    return std::nullopt;
}

std::optional<CompEntry> readCompEntry(std::string_view raw) {
    const std::string e = trim(raw);
    CompEntry out;
    // The separator is the last "." or ":" of the entry, so a code that
    // holds a full stop ("Comp. 08:00") does not take the hours apart.
    const size_t sep = e.find_last_of(".:");
    if (sep == std::string::npos) return std::nullopt;
    out.separator = e[sep];
    const std::string_view s = e;
    // The part is always the last two characters, wherever the separator falls; an entry under two
    // characters uses all of it.
    const std::string_view part = s.size() >= 2 ? s.substr(s.size() - 2) : s;
    const size_t hoursAt = sep >= 2 ? sep - 2 : 0;
    const std::string_view hours = s.substr(hoursAt, sep - hoursAt);
    double partValue = val(trim(part));
    // "PSL 07.50" gives separator '.', part "50" turned into round(50 ÷ 100 × 60) = 30, hours
    // "07", so 450 minutes and code "PSL".
    if (out.separator == '.') partValue = std::round(partValue / 100.0 * 60.0);
    out.minutes = static_cast<int>(val(trim(hours))) * 60 + static_cast<int>(partValue);
    // For "Comp. 08:00" the code is "Comp.", which matches no code, so kind stays empty while
    // minutes are still 480.
    out.code = trim(s.substr(0, hoursAt));
    out.kind = compCodeFromText(out.code);
    return out;
}

int CompSums::total() const {
    int t = 0;
    for (int m : minutes) t += m;
    return t;
}

const std::array<const char*, kLegendCount>& legendCaptions() { return kLegend; }

// "SL Unpaid Sick Leave" becomes "SL", a tab and "Unpaid Sick Leave"; a caption under three
// characters keeps an empty rest.
std::string reformatLegendCaption(std::string_view caption) {
    const std::string_view head = caption.substr(0, std::min<size_t>(3, caption.size()));
    const std::string_view rest = caption.size() > 3 ? caption.substr(3) : std::string_view{};
    return trimRight(head) + '\t' + std::string(rest);
}

std::array<std::string, kLegendCount> legendMenuCaptions() {
    std::array<std::string, kLegendCount> out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = reformatLegendCaption(kLegend[i]);
    return out;
}

}  // namespace qvl
