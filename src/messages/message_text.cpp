#include "messages/message_text.h"

namespace qvl {

std::string codeTextField(std::string_view plain, size_t width, unsigned shift) {
    std::string out(width, ' ');
    for (size_t i = 0; i < width; ++i) {
        const unsigned char c = i < plain.size() ? static_cast<unsigned char>(plain[i]) : ' ';
        out[i] = static_cast<char>((c + shift) & 0xFF);
    }
    return out;
}

std::string decodeTextField(std::string_view coded, unsigned shift) {
    std::string out(coded.size(), ' ');
    for (size_t i = 0; i < coded.size(); ++i)
        out[i] = static_cast<char>((static_cast<unsigned char>(coded[i]) + 256 - (shift & 0xFF)) & 0xFF);
    return trimRight(out);
}

TypedText storedFromTyped(std::string_view utf8) { return latin1FromTyped(utf8); }

}  // namespace qvl
