// A time card as one JSON object: the header fields of record 1 at the top
// level under the card file's field names, and "records" with one object
// per project record.
#pragma once

#include "cli/json_fields.h"
#include "store/card.h"

namespace qvl::cli {

Json cardToJson(const Card& card);
// The card such an object describes; ProjectCount follows the number of
// records. Throws InputError naming the key of an unknown key, a value of
// the wrong type, or a text longer than its field.
Card cardFromJson(const Json& j);

}  // namespace qvl::cli
