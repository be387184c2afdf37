#include "store/text.h"

#include <cctype>
#include <cstdlib>

#include <fmt/format.h>

namespace qvl {

namespace {
unsigned char lowerByte(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
unsigned char upperByte(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
}  // namespace

std::string trimRight(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string trimLeft(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string trim(std::string_view s) { return trimLeft(trimRight(s)); }

std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(upperByte(static_cast<unsigned char>(c)));
    return r;
}

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(lowerByte(static_cast<unsigned char>(c)));
    return r;
}

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerByte(static_cast<unsigned char>(a[i])) != lowerByte(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

size_t ifind(std::string_view hay, std::string_view needle, size_t from) {
    if (needle.empty()) return from <= hay.size() ? from : std::string_view::npos;
    for (size_t i = from; i + needle.size() <= hay.size(); ++i)
        if (iequals(hay.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

bool icontains(std::string_view hay, std::string_view needle) {
    return ifind(hay, needle) != std::string_view::npos;
}

std::string padRight(std::string_view s, size_t width) {
    std::string r(s.substr(0, width));
    r.resize(width, ' ');
    return r;
}

std::optional<long long> parseInt(std::string_view s) {
    std::string t = trim(s);
    if (t.empty() || t.size() > 18) return std::nullopt;
    size_t i = 0;
    bool neg = false;
    if (t[0] == '-' || t[0] == '+') {
        neg = t[0] == '-';
        i = 1;
    }
    if (i >= t.size()) return std::nullopt;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        v = v * 10 + (t[i] - '0');
    }
    return neg ? -v : v;
}

double val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::string num;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) num += s[i++];
    bool dot = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            num += c;
        } else if (c == '.' && !dot) {
            dot = true;
            num += c;
        } else if (c == ' ') {
            continue;  // Val() skips blanks inside numbers
        } else {
            break;
        }
    }
    if (num.empty() || num == "-" || num == "+" || num == "." || num == "-." || num == "+.") return 0.0;
    return std::strtod(num.c_str(), nullptr);
}

// ---- Typed text ------------------------------------------------------------

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One character of UTF-8 at `i`: its code and length, or, for a byte that
// starts no well-formed sequence (overlong forms and surrogates included),
// that one byte marked invalid.
struct Utf8Char {
    char32_t code = 0;
    size_t length = 1;
    bool valid = false;
};

Utf8Char decodeAt(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return {b0, 1, true};
    size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, code = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, code = b0 & 0x0F, least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, code = b0 & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (i + length > s.size()) return {};
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length, true};
}

// The plain stand-in of a typographic character, or nullptr when the
// character stays as it is. An empty stand-in drops the character.
const char* plainStandIn(char32_t c) {
    switch (c) {
    case 0x2010:  // hyphen
    case 0x2011:  // non-breaking hyphen
    case 0x2012:  // figure dash
    case 0x2013:  // en dash
    case 0x2014:  // em dash
    case 0x2015:  // horizontal bar
    case 0x2212:  // minus sign
    case 0xFE58:  // small em dash
    case 0xFE63:  // small hyphen-minus
    case 0xFF0D:  // fullwidth hyphen-minus
        return "-";
    case 0x2018:  // left single quote
    case 0x2019:  // right single quote, the typographic apostrophe
    case 0x201A:  // low single quote
    case 0x201B:  // reversed single quote
    case 0x2032:  // prime
    case 0x2035:  // reversed prime
    case 0x02BC:  // modifier letter apostrophe
    case 0xFF07:  // fullwidth apostrophe
        return "'";
    case 0x201C:  // left double quote
    case 0x201D:  // right double quote
    case 0x201E:  // low double quote
    case 0x201F:  // reversed double quote
    case 0x2033:  // double prime
    case 0x2036:  // reversed double prime
    case 0xFF02:  // fullwidth quotation mark
        return "\"";
    case 0x2026:  // ellipsis
        return "...";
    case 0x09:    // tab: exported cards are tab-delimited
    case 0x202F:  // narrow no-break space
    case 0x205F:  // medium mathematical space
    case 0x3000:  // ideographic space
        return " ";
    case 0x200B:  // zero-width space
    case 0x200C:  // zero-width non-joiner
    case 0x200D:  // zero-width joiner
    case 0x2060:  // word joiner
    case 0xFEFF:  // zero-width no-break space (byte order mark)
        return "";
    default:
        // En quad .. hair space.
        if (c >= 0x2000 && c <= 0x200A) return " ";
        return nullptr;
    }
}

// A record holds printable Latin-1 only: no control characters.
bool storable(char32_t c) { return c <= 0xFF && c >= 0x20 && !(c >= 0x7F && c <= 0x9F); }

// The most characters the notice names one by one.
constexpr size_t kNamedAtMost = 6;

}  // namespace

std::string plainPunctuation(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Utf8Char c = decodeAt(utf8, i);
        const char* standIn = c.valid ? plainStandIn(c.code) : nullptr;
        if (standIn)
            out += standIn;
        else
            out.append(utf8.substr(i, c.length));
        i += c.length;
    }
    return out;
}

TypedText latin1FromTyped(std::string_view utf8) {
    TypedText t;
    t.bytes.reserve(utf8.size());
    size_t position = 0;
    for (size_t i = 0; i < utf8.size(); i += decodeAt(utf8, i).length, ++position) {
        const Utf8Char c = decodeAt(utf8, i);
        if (!c.valid) {
            t.refused.push_back({kReplacement, position});
        } else if (const char* standIn = plainStandIn(c.code)) {
            t.bytes += standIn;
        } else if (storable(c.code)) {
            t.bytes += static_cast<char>(c.code);
        } else {
            t.refused.push_back({c.code, position});
        }
    }
    return t;
}

Notice refusedCharactersNotice(const std::vector<RefusedCharacter>& refused) {
    std::vector<RefusedCharacter> distinct;
    for (const RefusedCharacter& r : refused) {
        bool seen = false;
        for (const RefusedCharacter& d : distinct) seen = seen || d.code == r.code;
        if (!seen) distinct.push_back(r);
    }
    std::string text =
        "The time card can only hold Western European letters, digits and punctuation.\n\n"
        "These characters of your text cannot be stored:\n";
    for (size_t k = 0; k < distinct.size() && k < kNamedAtMost; ++k)
        text += fmt::format("   character {} (U+{:04X})\n", distinct[k].position + 1,
                            static_cast<unsigned>(distinct[k].code));
    if (distinct.size() > kNamedAtMost) text += fmt::format("   and {} more\n", distinct.size() - kNamedAtMost);
    text += "\nPlease remove or replace them and try again.";
    return {text, typed_text::RefusedTitle, Icon::Exclamation};
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace qvl
