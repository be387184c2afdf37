/*
 * Checks record texts for unprintable bytes by running FindUnprintable over the field lists and
 * stopping at the first key found. A card's project records are searched in order, and only while
 * nothing has been found.
 */
#include "store/record_fields.h"

#include <cstdint>

namespace qvl {

bool printable(std::string_view bytes) {
    for (char ch : bytes) {
        const auto c = static_cast<uint8_t>(ch);
        // C0 controls, DEL and the C1 range fail; 0xA0 and up pass.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    }
    return true;
}

std::string firstUnprintableText(const Card& card) {
    std::string found;
    cardHeaderFields(card.header(), FindUnprintable{found, ""});
    for (size_t i = 0; i < card.records.size() && found.empty(); ++i)
        cardRecordFields(card.records[i], FindUnprintable{found, "records[" + std::to_string(i) + "]."});
    return found;
}

std::string firstUnprintableText(const EmployeeRecord& r) {
    std::string found;
    employeeFields(r, FindUnprintable{found, ""});
    return found;
}

}  // namespace qvl
