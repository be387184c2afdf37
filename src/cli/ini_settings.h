// The station's per-user settings as the program keeps them (an INI file),
// read without the window toolkit so that qvl follows the same choices
// (date order, hour format) as the program on this computer.
#pragma once

#include <string>

#include "store/settings.h"

namespace qvl::cli {

// Read-only: qvl never changes the station's settings.
class IniSettingsStore final : public SettingsStore {
public:
    // Reads `path`; a missing file is an empty store.
    explicit IniSettingsStore(const std::string& path);
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    void write(std::string_view, std::string_view, std::string_view) override {}
    void remove(std::string_view, std::string_view) override {}

private:
    std::map<std::string, std::string> values_;  // "section/key" -> value
};

// "$XDG_CONFIG_HOME/Quorvel Basic/Quorvel Basic.ini", or under
// "$HOME/.config" when XDG_CONFIG_HOME is not set.
std::string userSettingsPath();

}  // namespace qvl::cli
