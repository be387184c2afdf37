// The JSON of `qvl card-settings import`: read as the command reads it,
// and settings read from JSON come back unchanged through their JSON and
// the file "NCards.TXT".
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "cards/card_settings.h"
#include "cli/card_settings_json.h"
#include "fuzz/scratch_folder.h"

using namespace qvl;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const cli::Json j = cli::Json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    CardCreationSettings s;
    try {
        cli::cardSettingsFromJson(j, s);
    } catch (const cli::InputError&) {
        return 0;
    }
    const cli::Json shown = cli::cardSettingsToJson(s);
    CardCreationSettings again;
    cli::cardSettingsFromJson(shown, again);
    if (cli::cardSettingsToJson(again) != shown) std::abort();

    static const ProgramFolder folder(fuzz::scratchFolder(), "FUZZ");
    if (writeCardCreationSettings(folder, s) != 0) std::abort();
    if (cli::cardSettingsToJson(readCardCreationSettings(folder)) != shown) std::abort();
    return 0;
}
