#include "timecalc/hours.h"

#include <cstdio>
#include <cstdlib>

namespace qvl {

std::string formatHours(int minutes, int hrFormat, int fractionDigits) {
    const bool negative = minutes < 0;
    const long long m = std::llabs(static_cast<long long>(minutes));
    const long long h = m / 60;
    const long long rest = m % 60;
    char buf[48];
    if (hrFormat == 1) {
        const int digits = fractionDigits < 1 ? 1 : fractionDigits > 6 ? 6 : fractionDigits;
        long long scale = 1;
        for (int i = 0; i < digits; ++i) scale *= 10;
        // rest × scale ÷ 60 to the nearest integer (halves up; with two or
        // three digits there are no halves).
        long long part = (rest * scale * 2 + 60) / 120;
        long long hours = h;
        if (part == scale) {
            ++hours;
            part = 0;
        }
        std::snprintf(buf, sizeof buf, "%s%lld.%0*lld", negative ? "-" : "", hours, digits, part);
    } else {
        std::snprintf(buf, sizeof buf, "%s%lld:%02lld", negative ? "-" : "", h, rest);
    }
    return buf;
}

}  // namespace qvl
