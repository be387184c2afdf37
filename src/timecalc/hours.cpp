#include "timecalc/hours.h"

#include <cstdio>
#include <cstdlib>

namespace qvl {

std::string formatHours(int64_t minutes, int hrFormat, int fractionDigits) {
    const bool negative = minutes < 0;
    // The magnitude unsigned, so that even the most negative count has one.
    const unsigned long long m =
        negative ? 0ULL - static_cast<unsigned long long>(minutes) : static_cast<unsigned long long>(minutes);
    const unsigned long long h = m / 60;
    const unsigned long long rest = m % 60;
    char buf[48];
    if (hrFormat == 1) {
        const int digits = fractionDigits < 1 ? 1 : fractionDigits > 6 ? 6 : fractionDigits;
        unsigned long long scale = 1;
        for (int i = 0; i < digits; ++i) scale *= 10;
        // rest × scale ÷ 60 to the nearest integer (halves up; with two or
        // three digits there are no halves).
        unsigned long long part = (rest * scale * 2 + 60) / 120;
        unsigned long long hours = h;
        if (part == scale) {
            ++hours;
            part = 0;
        }
        std::snprintf(buf, sizeof buf, "%s%llu.%0*llu", negative ? "-" : "", hours, digits, part);
    } else {
        std::snprintf(buf, sizeof buf, "%s%llu:%02llu", negative ? "-" : "", h, rest);
    }
    return buf;
}

}  // namespace qvl
