// Card file names: the dates of a name in each date order, and a name made
// from two dates reads back to them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "store/card.h"
#include "store/format.h"

using namespace qvl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    for (const char code : {'1', '2', '3'}) {
        const DateFormats f = DateFormats::forCode(code);
        const auto dates = cardNameDates(name, f);
        if (!dates) continue;
        (void)periodKey(dates->first, dates->second);
        const std::string made = cardFileName(dates->first, dates->second, f);
        if (cardNameDates(made, f) != dates) std::abort();
    }
    return 0;
}
