// The parsers of typed and stored texts: time entries with their marks,
// compensation entries, dates in every pattern of the three date orders,
// times of day, and employee date numbers. Input: a date text, a newline,
// an entry text. A date that reads must read again from its own text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/employee.h"
#include "store/format.h"
#include "timecalc/entry.h"

using namespace qvl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string_view dateText = input.substr(0, newline);
    const std::string_view entry = newline == std::string_view::npos ? input : input.substr(newline + 1);

    (void)readEntry(entry);
    (void)entryClockTime(entry);
    (void)entryIsCarried(entry, true);
    (void)entryHasMark(entry, "cb");
    (void)parseTime(entry);
    (void)dateNumberFromText(entry);
    if (const auto comp = readCompEntry(entry)) (void)comp->kind;

    for (const char code : {'1', '2', '3'}) {
        const DateFormats f = DateFormats::forCode(code);
        if (const auto when = entryDateTime(dateText, entry, f)) {
            (void)when->stamp();
            (void)formatPunch(*when, true, true, EditMark::Management, "Medium Time");
        }
        for (const std::string* pattern : {&f.numeric, &f.shortNumeric, &f.compact, &f.card, &f.cardComma,
                                           &f.longDate, &f.dashed}) {
            const auto d = parseDate(dateText, *pattern);
            if (!d) continue;
            (void)d->weekday();
            // Two-digit years fold into one century, so only the patterns
            // with the whole year must read back to the same day.
            const std::string again = formatDate(*d, *pattern);
            if (pattern->find("yyyy") != std::string::npos && parseDate(again, *pattern) != d) std::abort();
        }
        if (const auto d = readCardDate(dateText, f)) (void)d->addDays(-1);
    }
    return 0;
}
