/*
 * Parses an INI file into a flat map keyed "section/key", so the station's per-user choices can be
 * looked up without the window toolkit. The constructor reads the whole file once, and read() only
 * looks up the map. Keys that come before any section header land under the empty section, as
 * "/key".
 */
#include "cli/ini_settings.h"


#include "store/files.h"
#include "store/text.h"
#include "store/user_config.h"

namespace qvl::cli {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Keys are stored with "%XX" in place of blanks and other special bytes.
std::string unescapeKey(std::string_view k) {
    std::string out;
    for (size_t i = 0; i < k.size(); ++i) {
        // A '%' counts as an escape only when two hex digits follow it; otherwise it is kept
        // literally, so "%20" gives a blank but "a%2" stays as it is.
        if (k[i] == '%' && i + 2 < k.size() && hexDigit(k[i + 1]) >= 0 && hexDigit(k[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(k[i + 1]) * 16 + hexDigit(k[i + 2]));
            i += 2;
        } else {
            out += k[i];
        }
    }
    return out;
}

// Values may be quoted, with backslash escapes inside.
std::string unquoteValue(std::string_view v) {
    const std::string t = trim(v);
    if (t.size() < 2 || t.front() != '"' || t.back() != '"') return t;
    std::string out;
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        if (t[i] == '\\' && i + 2 < t.size()) ++i;
        out += t[i];
    }
    return out;
}

}  // namespace

IniSettingsStore::IniSettingsStore(const std::string& path) {
    const auto text = readWholeFile(path);
    if (!text) return;
    std::string section;
    size_t pos = 0;
    // The test uses <= so that a last line without a trailing newline is still parsed.
    while (pos <= text->size()) {
        size_t end = text->find('\n', pos);
        if (end == std::string::npos) end = text->size();
        std::string line = trim(std::string_view(*text).substr(pos, end - pos));
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = unescapeKey(line.substr(1, line.size() - 2));
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Only the first '=' splits the line, so a value may contain '='. A repeated key keeps the
        // last value.
        values_[section + "/" + unescapeKey(trim(line.substr(0, eq)))] = unquoteValue(line.substr(eq + 1));
    }
}

std::optional<std::string> IniSettingsStore::read(std::string_view section, std::string_view key) const {
    const auto it = values_.find(std::string(section) + "/" + std::string(key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string userSettingsPath() {
    const std::string base = userConfigFolder();
    return base.empty() ? std::string() : base + "/Quorvel Basic/Quorvel Basic.ini";
}

}  // namespace qvl::cli
