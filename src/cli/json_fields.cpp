/*
 * Implements the JSON visitors. FieldsToJson writes floats, FieldsFromJson checks each value's
 * type and range before storing it, and two helpers refuse unknown keys and find the first field
 * that differs. Every rejection throws InputError with the full key path built from the prefix, so
 * the caller can name the exact element at fault. Texts move between UTF-8 in JSON and Latin-1
 * bytes in records, and a missing key reads as zero, blank or 0.0.
 */
#include "cli/json_fields.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "store/text.h"

namespace qvl::cli {

bool utf8ToLatin1(std::string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<uint8_t>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < s.size()) {
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<uint8_t>(s[++i]) & 0x3F));
        } else {
            return false;  // a character beyond U+00FF
        }
    }
    return true;
}


void FieldsToJson::operator()(const char* k, float v) const {
    // The shortest decimal that reads back as the same single (6.01, not
    // 6.010000228881836).
    if (!std::isfinite(v)) {
        // NaN and infinity have no JSON number, so they are written as null, and reading turns
        // null into NaN.
        j[k] = nullptr;
        return;
    }
    j[k] = std::stod(fmt::format("{}", v));
}

const Json* FieldsFromJson::array(const char* k, size_t max) const {
    const auto it = j.find(k);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) throw InputError(key(k), "must be an array");
    if (it->size() > max)
        throw InputError(key(k), "has " + std::to_string(it->size()) + " elements, at most " + std::to_string(max));
    return &*it;
}

std::string FieldsFromJson::text(const Json& v, const std::string& key) {
    if (!v.is_string()) throw InputError(key, "must be a text");
    std::string out;
    if (!utf8ToLatin1(v.get_ref<const std::string&>(), out))
        throw InputError(key, "holds a character that a record cannot store (only Latin-1)");
    // Trailing blanks are dropped after conversion, so "Ann  " is read as "Ann".
    return trimRight(out);
}

int64_t FieldsFromJson::integer(const Json& v, const std::string& key, int64_t lo, int64_t hi) {
    const std::string range = " (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
    if (!v.is_number_integer()) throw InputError(key, "must be a whole number" + range);
    // Values above INT64_MAX arrive as unsigned. Comparing them as uint64_t before any signed cast
    // keeps a value such as 2^63 from wrapping to a negative number that would pass.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi) || static_cast<int64_t>(u) < lo) throw InputError(key, "is out of range" + range);
        return static_cast<int64_t>(u);
    }
    const auto n = v.get<int64_t>();
    if (n < lo || n > hi) throw InputError(key, "is out of range" + range);
    return n;
}

void FieldsFromJson::operator()(const char* k, std::string& s) const {
    const auto it = j.find(k);
    s = it == j.end() ? std::string() : text(*it, key(k));
}

void FieldsFromJson::operator()(const char* k, int16_t& v) const {
    const auto it = j.find(k);
    // The range check against the int16 limits makes the narrowing cast exact.
    v = it == j.end() ? 0
                      : static_cast<int16_t>(integer(*it, key(k), std::numeric_limits<int16_t>::min(),
                                                     std::numeric_limits<int16_t>::max()));
}

void FieldsFromJson::operator()(const char* k, int32_t& v) const {
    const auto it = j.find(k);
    v = it == j.end() ? 0
                      : static_cast<int32_t>(integer(*it, key(k), std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

void FieldsFromJson::operator()(const char* k, uint8_t& v) const {
    const auto it = j.find(k);
    v = it == j.end() ? 0 : static_cast<uint8_t>(integer(*it, key(k), 0, 255));
}

void FieldsFromJson::operator()(const char* k, float& v) const {
    const auto it = j.find(k);
    if (it == j.end()) {
        v = 0.0f;
        return;
    }
    if (it->is_null()) {
        v = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    if (!it->is_number()) throw InputError(key(k), "must be a number");
    const double d = it->get<double>();
    // A double beyond the float range would overflow the cast, so it is refused; smaller values
    // are rounded to float precision.
    if (std::fabs(d) > std::numeric_limits<float>::max()) throw InputError(key(k), "is out of range");
    v = static_cast<float>(d);
}

void refuseUnknownKeys(const Json& obj, const std::set<std::string>& known, const std::string& prefix) {
    for (const auto& [k, v] : obj.items())
        if (!known.count(k)) throw InputError(prefix + k, "is not a field of this record");
}

std::string firstDifference(const Json& a, const Json& b, const std::string& prefix) {
    for (const auto& [k, va] : a.items()) {
        const auto it = b.find(k);
        if (it == b.end() || *it == va) continue;
        // Arrays of equal length are narrowed down to their first differing element, as in
        // "Entries[4]"; any other difference names the key alone.
        if (va.is_array() && it->is_array() && va.size() == it->size()) {
            for (size_t i = 0; i < va.size(); ++i)
                if (va[i] != (*it)[i]) return prefix + k + "[" + std::to_string(i) + "]";
        }
        return prefix + k;
    }
    return {};
}

}  // namespace qvl::cli
