/*
 * Turns listed time cards into timeclock text. Each readable card is read together with its next
 * card, so a carried shift can close. Its records' worked pairs are gathered by card folder,
 * clashing names get employee numbers, and each folder's pairs are written in time order while
 * pairs and minutes are summed. timeclockAccountPart makes names and projects fit for an account,
 * and leftOutText words the pairs that were not written.
 */
#include "reports/timeclock_export.h"

#include <algorithm>
#include <map>
#include <utility>

#include "store/card_batch.h"
#include "store/format.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr const char* kStamp = "yyyy/mm/dd hh:nn:ss";

bool isOpening(char c) { return c == '(' || c == '['; }
bool isClosing(char c) { return c == ')' || c == ']'; }

std::string stamp(const DateTime& t) { return formatDateTime(t, kStamp); }

// One employee of the export: the card folder is who it is.
struct Person {
    std::string name;    // the account part
    std::string number;  // the employee number on the card, trimmed
};

struct Punches {
    std::string account;
    WorkedPair pair;
};

// An unreadable time, or any reason the switch does not return on, falls through to the last line,
// which names only the day.
std::string leftOutText(const std::string& where, const LeftOutPunch& p, const std::string& day) {
    switch (p.why) {
    case PairGap::NoOut:
        return where + ": " + (p.in ? "IN " + stamp(*p.in) : "a punch on " + day) +
               " has no OUT after it; left out";
    case PairGap::OutBeforeIn:
        return where + ": OUT " + stamp(*p.out) + " lies before its IN " + stamp(*p.in) + "; left out";
    case PairGap::Unreadable: break;
    }
    return where + ": a time on " + day + " does not read as a date and time; its pair is left out";
}

}  // namespace

std::string timeclockAccountPart(std::string_view text, std::string_view fallback) {
    std::string s;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up pass unchanged, so multi-byte UTF-8 letters survive; only ASCII
        // control bytes and DEL become blanks.
        if (c < 0x20 || c == 0x7F || ch == ':')
            s += ' ';
        else if (ch == ';')
            s += ',';
        else
            s += ch;
    }
    const std::string trimmed = trim(s);
    // The test reads the trimmed text but erases from the untrimmed one, and it removes every
    // bracket: "Job (A)" ends with ')' and becomes "Job A".
    if (!trimmed.empty() && (isOpening(trimmed.front()) || isClosing(trimmed.back())))
        std::erase_if(s, [](char c) { return isOpening(c) || isClosing(c); });
    std::string out;
    for (const char ch : s) {
        // Leading blanks and repeated blanks are dropped, and a ',' removes the blank before it: "
        // Smith ; Jo " maps to " Smith , Jo " and leaves this loop as "Smith, Jo ", whose last
        // blank is cut below.
        if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
        if (ch == ',' && !out.empty() && out.back() == ' ') out.pop_back();
        out += ch;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out.empty() ? std::string(fallback) : out;
}

TimeclockExport exportTimeclock(const std::string& cardsRoot, const std::vector<ListedCard>& cards,
                                const std::optional<DateRange>& range, const Settings& settings) {
    TimeclockExport out;
    CardBatchReader reader(settings.dates);
    std::vector<std::string> order;                   // card folders, in the order first listed
    std::map<std::string, Person> people;             // by card folder
    std::map<std::string, std::vector<Punches>> punches;  // by card folder

    for (const ListedCard& listed : cards) {
        const std::string where = latin1ToUtf8(std::string(names::Cards) + "/" + listed.relativePath);
        const CardReadResult r = reader.read(cardsRoot + "/" + listed.relativePath);
        if (!r.card) {
            out.problems.push_back(where + ": cannot be read as a card; left out");
            continue;
        }
        const Card& card = *r.card;
        // The folder is the path part before the first '/'; a path without '/' is its own key.
        const std::string key = listed.relativePath.substr(0, listed.relativePath.find('/'));
        // Name and number come from the folder's first readable card; later cards do not change
        // them.
        if (!people.count(key)) {
            order.push_back(key);
            people[key] = {timeclockAccountPart(latin1ToUtf8(card.header().EmployeeName), kTimeclockNoName),
                           latin1ToUtf8(trim(card.header().EmployeeNumber))};
        }
        for (int p = 0; p < card.projectCount(); ++p) {
            const std::string project = latin1ToUtf8(card.records[static_cast<size_t>(p)].ProjectName);
            // reader.next() is the card after the one just read, where a shift begun on this card
            // can end.
            const RecordPairs rp = recordWorkedPairs(card, p, reader.next(), settings, range);
            for (const WorkedPair& pair : rp.pairs)
                punches[key].push_back({timeclockAccountPart(project, kTimeclockNoProject), pair});
            const std::string at = card.projectCount() > 1 ? where + " (" + trim(project) + ")" : where;
            for (const LeftOutPunch& lp : rp.leftOut) {
                const std::string day = trim(card.header().DayDates[static_cast<size_t>(lp.day + 1)]);
                (lp.why == PairGap::NoOut ? out.notices : out.problems).push_back(leftOutText(at, lp, day));
            }
        }
    }

    // Employees whose names meet get their numbers, so that their hours stay apart.
    std::map<std::string, int> nameUse;
    for (const auto& [key, person] : people) ++nameUse[person.name];
    // Two folders named "Adams, Ann Q" with numbers 101 and 102 become "Adams, Ann Q 101" and
    // "Adams, Ann Q 102"; a clashing employee without a number keeps the bare name and shares the
    // account.
    for (auto& [key, person] : people)
        if (nameUse[person.name] > 1 && !person.number.empty())
            person.name = timeclockAccountPart(person.name + " " + person.number, kTimeclockNoName);

    for (const std::string& key : order) {
        std::vector<Punches>& list = punches[key];
        // The sort is stable, so equal pairs keep the order of their cards and records, and
        // different projects interleave by time.
        std::stable_sort(list.begin(), list.end(), [](const Punches& a, const Punches& b) {
            return std::pair(a.pair.in, a.pair.out) < std::pair(b.pair.in, b.pair.out);
        });
        const std::string& name = people[key].name;
        for (const Punches& p : list) {
            out.text += "i " + stamp(p.pair.in) + " " + name + ":" + p.account + "\n";
            out.text += "o " + stamp(p.pair.out) + "\n";
            ++out.pairs;
            // Each time is cut to its whole minute first: IN 22:00:30 (1320) and OUT 06:00 the
            // next day (360) give 1440 + 360 − 1320 = 480.
            out.minutes += (p.pair.out.date.serial() - p.pair.in.date.serial()) * 1440 +
                           p.pair.out.seconds / 60 - p.pair.in.seconds / 60;
        }
    }
    return out;
}

}  // namespace qvl
