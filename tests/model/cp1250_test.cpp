#include "model/cp1250.h"

#include <gtest/gtest.h>

namespace tabulon::testy {
namespace {

struct ZnakPripad {
    const char* utf8;
    unsigned char cp;
};

// The bytes every Czech file depends on.
TEST(Cp1250, CzechLettersBothDirections) {
    const ZnakPripad pripady[] = {
        {"ř", 0xF8}, {"ž", 0x9E}, {"Ť", 0x8D}, {"ě", 0xEC}, {"–", 0x96}, {"š", 0x9A},
        {"Š", 0x8A}, {"č", 0xE8}, {"Č", 0xC8}, {"ů", 0xF9}, {"Ů", 0xD9}, {"ú", 0xFA},
        {"á", 0xE1}, {"í", 0xED}, {"é", 0xE9}, {"ý", 0xFD}, {"ň", 0xF2}, {"ď", 0xEF},
        {"Ž", 0x8E}, {"€", 0x80}, {"\xC2\xA0", 0xA0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.utf8);
        const std::string cp(1, static_cast<char>(p.cp));
        EXPECT_EQ(Utf8NaCp1250(p.utf8), cp);
        EXPECT_EQ(Cp1250NaUtf8(cp), p.utf8);
    }
}

// Undefined bytes included: a file read and written again keeps every byte.
TEST(Cp1250, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const std::string cp(1, static_cast<char>(b));
        EXPECT_EQ(Utf8NaCp1250(Cp1250NaUtf8(cp)), cp) << "byte " << b;
    }
}

TEST(Cp1250, UnmappableAndBrokenInputBecomesQuestionMark) {
    EXPECT_EQ(Utf8NaCp1250("a\xE2\x82\xBD" "b"), "a?b");         // rouble sign
    EXPECT_EQ(Utf8NaCp1250("\xF0\x9F\x98\x80"), "?");            // emoji
    EXPECT_EQ(Utf8NaCp1250("x\xC5"), "x?");                      // cut sequence
    EXPECT_EQ(Utf8NaCp1250("\xFFz"), "?z");                      // not UTF-8 at all
    EXPECT_EQ(Utf8NaCp1250(std::string_view("a\xC0\x80" "b", 4)), "a?b");  // overlong NUL
    EXPECT_EQ(Utf8NaCp1250("\xC1\xBC"), "?");                    // overlong '|'
    EXPECT_EQ(Utf8NaCp1250("\xE0\x80\xA0"), "?");                // overlong blank
    EXPECT_EQ(Cp1250NaUtf8("\x81\x98"), "\xC2\x81\xC2\x98");     // undefined bytes: C1 controls
    EXPECT_EQ(Utf8NaCp1250("\xEF\xBF\xBD"), "?");                  // replacement character
}

TEST(Cp1250, LowerCaseIncludesCzechLetters) {
    EXPECT_EQ(Cp1250NaUtf8(MalaPismenaCp1250(Utf8NaCp1250("ČTVRTEK Úterý ŘÍJEN ŠŤÁVA Ž Ů Ď Ň"))),
              "čtvrtek úterý říjen šťáva ž ů ď ň");
    EXPECT_EQ(MalaPismenaCp1250("\xD7"), "\xD7");  // multiplication sign stays
}

TEST(Cp1250, UpperCaseIncludesCzechLettersAndInvertsLowerCase) {
    EXPECT_EQ(Cp1250NaUtf8(VelkaPismenaCp1250(Utf8NaCp1250("čtvrtek Úterý říjen šťáva ž ů ď ň ľ ź ą ł 1.a"))),
              "ČTVRTEK ÚTERÝ ŘÍJEN ŠŤÁVA Ž Ů Ď Ň Ľ Ź Ą Ł 1.A");
    for (const char* zustava : {"\xF7", "\xDF", "\xFF", "\xB5"})  // division sign, sharp s, dot above, micro
        EXPECT_EQ(VelkaPismenaCp1250(zustava), zustava);
    // Every byte that lower-cases to something else upper-cases back to itself.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const char m = MalePismenoCp1250(c);
        if (m != c) {
            EXPECT_EQ(VelkePismenoCp1250(m), c) << "byte " << b;
        }
    }
}

// Names in memory are UTF-8: casing them must give what casing their file
// bytes gives, for every character a file can hold.
TEST(Cp1250, Utf8CasingMatchesTheCp1250Tables) {
    for (int b = 1; b < 256; ++b) {
        const std::string cp(1, static_cast<char>(b));
        const std::string utf8 = Cp1250NaUtf8(cp);
        EXPECT_EQ(MalaPismena(utf8), Cp1250NaUtf8(MalaPismenaCp1250(cp))) << "byte " << b;
        EXPECT_EQ(VelkaPismena(utf8), Cp1250NaUtf8(VelkaPismenaCp1250(cp))) << "byte " << b;
    }
    EXPECT_EQ(MalaPismena("ŽLUŤOUČKÝ Kůň"), "žluťoučký kůň");
    EXPECT_EQ(VelkaPismena("žluťoučký kůň"), "ŽLUŤOUČKÝ KŮŇ");
}

}  // namespace
}  // namespace tabulon::testy
