#include "messages/message_text.h"

namespace qvl {

std::string codeTextField(std::string_view plain, size_t width, unsigned shift) {
    std::string out(width, ' ');
    for (size_t i = 0; i < width; ++i) {
        const unsigned c = i < plain.size() ? static_cast<unsigned char>(plain[i]) : unsigned{' '};
        out[i] = static_cast<char>((c + shift) & 0xFFu);
    }
    return out;
}

std::string decodeTextField(std::string_view coded, unsigned shift) {
    // Bare blanks at the end are padding nobody coded: a coded blank is
    // never a blank, and the byte that codes to one is a control character
    // no stored text holds.
    while (!coded.empty() && coded.back() == ' ') coded.remove_suffix(1);
    std::string out(coded.size(), ' ');
    for (size_t i = 0; i < coded.size(); ++i)
        out[i] = static_cast<char>((static_cast<unsigned char>(coded[i]) + 256u - (shift & 0xFFu)) & 0xFFu);
    return trimRight(out);
}

namespace {

// Characters (not bytes) of UTF-8 text: every byte that does not continue
// a sequence starts one. Invalid bytes count one each, as the line coding
// counts them.
size_t characters(std::string_view utf8) {
    size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++n;
    return n;
}

}  // namespace

TypedText storedFromTyped(std::string_view utf8) {
    TypedText all;
    size_t offset = 0;  // characters of the typed text before the line
    size_t at = 0;
    while (true) {
        const size_t end = utf8.find_first_of("\r\n", at);
        const std::string_view line = utf8.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        TypedText t = latin1FromTyped(line);
        all.bytes += t.bytes;
        for (RefusedCharacter r : t.refused) {
            r.position += offset;
            all.refused.push_back(r);
        }
        offset += characters(line);
        if (end == std::string_view::npos) break;
        const size_t breakLength = utf8.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        offset += breakLength;
        at = end + breakLength;
        all.bytes += "\r\n";
    }
    return all;
}

}  // namespace qvl
