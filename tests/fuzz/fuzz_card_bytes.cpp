// A card file's bytes through everything that reads a card: the reader,
// the JSON of `qvl card show`, the totals of each record and of all of
// them (with the card as its own next card), the card view, `qvl card
// totals` and the folder check.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cards/card_view.h"
#include "cli/card_json.h"
#include "cli/check.h"
#include "cli/totals.h"
#include "fuzz/scratch_folder.h"
#include "store/card.h"
#include "store/record_fields.h"
#include "timecalc/totals.h"

using namespace qvl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CardReadResult read = cardFromBytes(bytes);
    if (!read.card) return 0;
    const Card& card = *read.card;
    const Settings settings;

    (void)cli::cardToJson(card).dump(2);
    (void)firstUnprintableText(card);
    for (int p = kAllProjects; p < card.projectCount(); ++p) {
        (void)ComputeCardTotals(card, p, &card, settings);
        (void)DisplayCardTimes(card, p, nullptr, Date{2026, 3, 4}, settings);
    }

    // The same file on disk, as `qvl check` and `qvl card totals` find it.
    const std::string path = fuzz::putFile("QVLCards/Doe, Jane 1/Mar 01 2026 - Mar 07 2026.Crd", bytes);
    cli::TotalsRequest request;
    request.project = 0;
    (void)cli::cardTotalsText(path, card, request, settings);
    (void)cli::checkFolder(ProgramFolder(fuzz::scratchFolder(), "FUZZ"), settings, DateTime::make(Date{2026, 3, 4}, 12, 0));
    return 0;
}
