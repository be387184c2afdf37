/*
 * Picks the configuration base from XDG_CONFIG_HOME, else HOME plus "/.config", accepting only
 * absolute values, then strips trailing slashes but keeps a lone "/".
 */
#include "store/user_config.h"

#include <cstdlib>

namespace qvl {

std::string userConfigFolder() {
    std::string base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && x[0] == '/') {
        base = x;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        base = std::string(home) + "/.config";
    } else {
        return {};
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace qvl
