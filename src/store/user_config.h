// This user's configuration folder: $XDG_CONFIG_HOME when it is an
// absolute path (a relative one is ignored, as the desktop and Qt's own
// settings ignore it), else $HOME/.config. Empty when neither is set to an
// absolute path, so callers can refuse rather than write to a guessed place.
#pragma once

#include <string>

namespace qvl {

std::string userConfigFolder();

}  // namespace qvl
