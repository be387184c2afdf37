// The card creation settings ("NCards.TXT") as one JSON object: each number
// of the record under its field name, and "holidays" with the 19 holiday
// entries as objects of "name", "text", "checked" and "exempt" (seven
// values, Sunday first: 5 not credited on that weekday, 0 credited).
#pragma once

#include "cards/card_settings.h"
#include "cli/json_fields.h"

namespace qvl::cli {

Json cardSettingsToJson(const CardCreationSettings& s);
// Applies the keys of `j` to `s`; what `j` does not name (a key, a later
// holiday entry, a later weekday) keeps its value. Throws InputError naming
// the key of an unknown key, a value of the wrong type or out of its range,
// a text longer than its field, or a holiday text the program cannot read;
// `s` is then unchanged.
void cardSettingsFromJson(const Json& j, CardCreationSettings& s);

}  // namespace qvl::cli
