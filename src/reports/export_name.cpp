/*
 * Checks export and transport names in two stages: a per-character filter for what the name box
 * takes, then a whole-name check that yields the notice. It also builds the fixed folder and file
 * paths on a drive.
 */
#include "reports/export_name.h"

#include <cctype>
#include <string_view>

#include "store/text.h"

namespace qvl {

namespace x = export_name_text;

bool exportNameCharAccepted(char32_t c) {
    if (c == U' ' || (c >= U'0' && c <= U'9')) return true;
    // Everything else from the blank to '?' is refused here, for example '-' and '.'. 'A' lies
    // above '?', so it reaches the list below and is accepted.
    if (c >= U' ' && c <= U'?') return false;
    constexpr std::u32string_view refused = U"~=!@#$%^&*()+{}|:<>,./\\;'[]\"";
    return refused.find(c) == std::u32string_view::npos;
}

std::string filterExportName(std::string_view typed) {
    std::string out;
    for (char c : typed)
        if (exportNameCharAccepted(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::optional<Notice> exportNameNotice(std::string_view name) {
    if (trim(name).empty()) return Notice{x::Invalid, x::InvalidTitle, Icon::Critical};
    if (std::isdigit(static_cast<unsigned char>(name.front())))
        return Notice{std::string(x::Invalid) + "\n\n" + x::LeadingDigit, x::InvalidTitle, Icon::Critical};
    // The name becomes one file name in the export folder: nothing that
    // would lead out of it or that the name box could not have taken.
    bool control = false;
    for (char c : name) control = control || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    if (control || name.find('/') != std::string_view::npos || name == "." || name == "..")
        return Notice{x::Invalid, x::InvalidTitle, Icon::Critical};
    return std::nullopt;
}

std::string exportFolderPath(const std::string& root) {
    std::string base = root;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (base == "/") base.clear();
    return base + "/" + x::Folder;
}

std::string exportFilePath(const std::string& root, std::string_view name) {
    return exportFolderPath(root) + "/" + std::string(name) + ".txt";
}

}  // namespace qvl
