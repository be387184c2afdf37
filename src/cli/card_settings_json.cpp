/*
 * Converts the card creation settings to and from JSON. The numbers come from the
 * kCardSettingNumbers table through pointers to members, and the holidays from the settings' fixed
 * list of entries. Reading checks for unknown keys, then fills a copy entry by entry and assigns
 * it back only at the end, so a thrown InputError leaves the caller's settings as they were.
 */
#include "cli/card_settings_json.h"

#include <set>

#include "cards/holidays.h"
#include "store/record_fields.h"

namespace qvl::cli {

namespace {

constexpr const char* kHolidays = "holidays";
constexpr const char* kName = "name";
constexpr const char* kText = "text";

int16_t number(const Json& v, const CardSettingNumber& n, const std::string& key) {
    // FieldsFromJson::integer first holds the value to n.lo..n.hi, then n.allows may still refuse
    // a value inside that range. The message for that refusal names 0 and n.hi.
    const auto value = static_cast<int16_t>(FieldsFromJson::integer(v, key, n.lo, n.hi));
    if (!n.allows(value)) throw InputError(key, "must be 0 or " + std::to_string(n.hi));
    return value;
}

// A holiday name or text: Latin-1, printable, within its field.
std::string holidayString(const Json& v, const std::string& key, size_t width) {
    std::string s = FieldsFromJson::text(v, key);
    // Printability is checked before width, so a long text with a bad character is refused for the
    // character.
    if (!printable(s)) throw InputError(key, "holds a character that is not printable");
    if (s.size() > width) throw InputError(key, "is longer than its field (" + std::to_string(width) + " characters)");
    return s;
}

void holidayFromJson(const Json& j, const std::string& prefix, HolidayEntry& e) {
    if (!j.is_object()) throw InputError(prefix.substr(0, prefix.size() - 1), "must be an object");
    refuseUnknownKeys(j, {kName, kText, kHolidayChecked.name, kHolidayExemption.name}, prefix);
    if (const auto it = j.find(kName); it != j.end()) e.name = holidayString(*it, prefix + kName, kHolidayNameWidth);
    if (const auto it = j.find(kText); it != j.end()) {
        e.text = holidayString(*it, prefix + kText, kHolidayTextWidth);
        // A text the card creation cannot read would credit nothing, silently.
        if (!e.text.empty() && (!parseHolidayText(e.text, '1') || !holidayCredit(e.text)))
            throw InputError(prefix + kText, "is not a holiday text such as \"01/01  -  8 Hrs.\"");
    }
    if (const auto it = j.find(kHolidayChecked.name); it != j.end())
        e.checked = number(*it, kHolidayChecked, prefix + kHolidayChecked.name);
    const FieldsFromJson reader{j, prefix};
    // reader.array is passed e.exempt.size(), and only the weekdays the array gives are
    // overwritten, counting from Sunday.
    if (const Json* days = reader.array(kHolidayExemption.name, e.exempt.size()))
        for (size_t w = 0; w < days->size(); ++w)
            e.exempt[w] = number((*days)[w], kHolidayExemption, reader.element(kHolidayExemption.name, w));
}

}  // namespace

Json cardSettingsToJson(const CardCreationSettings& s) {
    Json j = Json::object();
    // s.*n.field reads the member each table row points to, so a new row needs no code here.
    for (const CardSettingNumber& n : kCardSettingNumbers) j[n.name] = s.*n.field;
    Json holidays = Json::array();
    for (const HolidayEntry& e : s.holidays) {
        Json h = Json::object();
        h[kName] = latin1ToUtf8(e.name);
        h[kText] = latin1ToUtf8(e.text);
        h[kHolidayChecked.name] = e.checked;
        h[kHolidayExemption.name] = e.exempt;
        holidays.push_back(std::move(h));
    }
    j[kHolidays] = std::move(holidays);
    return j;
}

void cardSettingsFromJson(const Json& j, CardCreationSettings& s) {
    if (!j.is_object()) throw InputError("", "the card creation settings must be a JSON object");
    std::set<std::string> known{kHolidays};
    for (const CardSettingNumber& n : kCardSettingNumbers) known.insert(n.name);
    refuseUnknownKeys(j, known, "");

    CardCreationSettings out = s;
    for (const CardSettingNumber& n : kCardSettingNumbers)
        if (const auto it = j.find(n.name); it != j.end()) out.*n.field = number(*it, n, n.name);
    const FieldsFromJson reader{j, ""};
    // Holidays are matched to entries by position, and entry h is named with reader.element plus a
    // dot so that its keys carry its position.
    if (const Json* holidays = reader.array(kHolidays, out.holidays.size()))
        for (size_t h = 0; h < holidays->size(); ++h)
            holidayFromJson((*holidays)[h], reader.element(kHolidays, h) + ".", out.holidays[h]);
    s = std::move(out);
}

}  // namespace qvl::cli
