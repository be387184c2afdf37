#include "cards/card_settings.h"

namespace qvl {

// Placeholder until the record layout is written.
CardCreationSettings CardCreationSettings::defaults() { return {}; }
CardCreationSettings CardCreationSettings::fromBytes(std::string_view) { return defaults(); }
std::string CardCreationSettings::toBytes() const { return std::string(kCardCreationLength, ' '); }
CardCreationSettings readCardCreationSettings(const ProgramFolder&) { return CardCreationSettings::defaults(); }
int writeCardCreationSettings(const ProgramFolder&, const CardCreationSettings&) { return 0; }

}  // namespace qvl
