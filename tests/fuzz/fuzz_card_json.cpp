// The JSON of `qvl card import`: read into a card, and a card read from
// JSON must come back unchanged through its own JSON and, but for the outer
// blanks of texts, through the card file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/card_json.h"
#include "store/card.h"
#include "store/text.h"

using namespace qvl;

namespace {

// The card file keeps scrambled texts trimmed, so texts are compared
// without their outer blanks.
cli::Json trimmed(cli::Json j) {
    if (j.is_string()) return trim(j.get<std::string>());
    if (!j.is_structured()) return j;
    for (auto& v : j) v = trimmed(v);
    return j;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const cli::Json j = cli::Json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    Card card;
    try {
        card = cli::cardFromJson(j);
    } catch (const cli::InputError&) {
        return 0;
    }
    const cli::Json shown = cli::cardToJson(card);
    if (cli::cardToJson(cli::cardFromJson(shown)) != shown) std::abort();

    // Through the file's bytes, as `card import` writes it and `card show`
    // reads it back (scrambled when every record has a project name).
    Card written = card;
    const bool scrambled = ScrambleEntries(written, true);
    std::string file;
    for (const CardRecord& r : written.records) file += r.toBytes();
    const CardReadResult back = cardFromBytes(file);
    if (!back.card) std::abort();
    if (scrambled && trimmed(cli::cardToJson(*back.card)) != trimmed(shown)) std::abort();
    return 0;
}
