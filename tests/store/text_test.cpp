// Typed text to the one-byte-a-character text the files store: typographic
// punctuation made plain, everything else kept or refused, never turned
// into "?".
#include <gtest/gtest.h>

#include "store/text.h"

using namespace qvl;

namespace {

struct Storable {
    const char* name;
    const char* typed;   // UTF-8
    const char* stored;  // Latin-1 bytes
};

class TypedTextStored : public testing::TestWithParam<Storable> {};

TEST_P(TypedTextStored, BecomesTheseBytes) {
    const TypedText t = latin1FromTyped(GetParam().typed);
    EXPECT_TRUE(t.ok()) << "refused " << t.refused.size();
    EXPECT_EQ(t.bytes, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedTextStored,
    testing::Values(
        Storable{"Ascii", "Left early, back at 3:15", "Left early, back at 3:15"},
        Storable{"WesternLettersAreOneByteEach", "Caf\u00e9 Gr\u00fc\u00dfe \u00bfs\u00ed? \u00bd", "Caf\xe9 Gr\xfc\xdf" "e \xbfs\xed? \xbd"},
        Storable{"Dashes", "9\u20135 \u2014 shift \u2212 1 non\u2011stop \u2010 \u2012 \u2015", "9-5 - shift - 1 non-stop - - -"},
        Storable{"SingleQuotesAndApostrophe", "\u2018Jo\u2019s\u2019 \u201aa\u201b \u02bcb", "'Jo's' 'a' 'b"},
        Storable{"DoubleQuotes", "\u201cdock 2\u201d \u201elow\u201f", "\"dock 2\" \"low\""},
        Storable{"EllipsisIsThreeDots", "back soon\u2026", "back soon..."},
        Storable{"SpecialSpacesAndTabAreBlanks", "a\u2003b\u202fc\u3000d\te", "a b c d e"},
        Storable{"NoBreakSpaceIsLatin1", "a\u00a0b", "a\xa0" "b"},
        Storable{"ZeroWidthCharactersAreDropped", "\ufeffab\u200bc\u200d", "abc"},
        Storable{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypedText, CharactersOutsideLatin1AreRefusedWithTheirPlace) {
    // Positions count characters of what was typed, the ellipsis and a
    // two-byte letter included.
    const TypedText t = latin1FromTyped("\u2026\u00e9 \u20ac5 \u4e2d\U0001F600\u2603\u2603");
    EXPECT_FALSE(t.ok());
    const std::vector<RefusedCharacter> expected{
        {0x20AC, 3}, {0x4E2D, 6}, {0x1F600, 7}, {0x2603, 8}, {0x2603, 9}};
    EXPECT_EQ(t.refused, expected);
}

TEST(TypedText, ControlCharactersAndBrokenUtf8AreRefused) {
    struct Case {
        std::string typed;
        std::vector<RefusedCharacter> refused;
    };
    const Case cases[] = {
        {"a\nb\rc", {{'\n', 1}, {'\r', 3}}},
        {"a\xc2\x85" "b\x7f", {{0x85, 1}, {0x7F, 3}}},  // C1 control NEL, DEL
        {"a\xe9" "b", {{0xFFFD, 1}}},                   // Latin-1 typed where UTF-8 is due
        {"\xc0\xaf", {{0xFFFD, 0}, {0xFFFD, 1}}},        // overlong "/"
        {"\xed\xa0\x80", {{0xFFFD, 0}, {0xFFFD, 1}, {0xFFFD, 2}}},  // a surrogate
        {"ok\xe2\x80", {{0xFFFD, 2}, {0xFFFD, 3}}},      // cut short
    };
    for (const Case& c : cases) {
        const TypedText t = latin1FromTyped(c.typed);
        EXPECT_EQ(t.refused, c.refused) << c.typed;
    }
}

TEST(TypedText, PlainPunctuationKeepsWhatItCannotStore) {
    // The typed text with plain punctuation, still UTF-8: a text box can
    // show it while it keeps the characters to be refused.
    EXPECT_EQ(plainPunctuation("\u201cOK\u201d \u2014 \u2603\u2026 caf\u00e9\u200b"), "\"OK\" - \u2603... caf\u00e9");
    EXPECT_EQ(plainPunctuation("a\xff" "b"), "a\xff" "b");
}

TEST(TypedText, TheNoticeNamesEachRefusedCharacterOnce) {
    const Notice n = refusedCharactersNotice({{0x2603, 4}, {0x4E2D, 9}, {0x2603, 12}});
    EXPECT_EQ(n.title, "Character Not Allowed");
    EXPECT_EQ(n.icon, Icon::Exclamation);
    EXPECT_EQ(n.text,
              "The time card can only hold Western European letters, digits and punctuation.\n\n"
              "These characters of your text cannot be stored:\n"
              "   character 5 (U+2603)\n"
              "   character 10 (U+4E2D)\n\n"
              "Please remove or replace them and try again.");

    std::vector<RefusedCharacter> many;
    for (char32_t c = 0x4E00; c < 0x4E09; ++c) many.push_back({c, static_cast<size_t>(c - 0x4E00)});
    const Notice m = refusedCharactersNotice(many);
    EXPECT_NE(m.text.find("   character 6 (U+4E05)\n   and 3 more\n"), std::string::npos) << m.text;
    EXPECT_EQ(m.text.find("U+4E06"), std::string::npos);
}

}  // namespace
