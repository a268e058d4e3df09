#include "text/quote.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "tests/unquote.hpp"
#include "text/printable.hpp"

namespace {

using namespace std::string_literals;

struct QuoteCase {
    const char* what;
    std::string text;
    std::string shown;  // without the surrounding quotes
};

TEST(Quote, ShowsEachKindOfCharacterAsTheRulesSay) {
    const QuoteCase cases[] = {
        {"empty", "", ""},
        {"plain ASCII with space and tilde", "one two~", "one two~"},
        {"quote", "a\"b", "a\\\"b"},
        {"backslash", "a\\b", "a\\\\b"},
        {"short escapes", "\a\b\f\n\r\t\v", "\\a\\b\\f\\n\\r\\t\\v"},
        {"tab between letters", "a\tb", "a\\tb"},
        {"NUL", "\0"s, "\\x00"},
        {"other controls", "\x01\x1b\x1f", "\\x01\\x1b\\x1f"},
        {"DEL", "\x7f", "\\u007f"},
        {"U+0080 control", "\xc2\x80", "\\u0080"},
        {"no-break space", "\xc2\xa0", "\\u00a0"},
        {"soft hyphen", "\xc2\xad", "\\u00ad"},
        {"zero width joiner", "\xe2\x80\x8d", "\\u200d"},
        {"byte order mark", "\xef\xbb\xbf", "\\ufeff"},
        {"unassigned U+0378", "\xcd\xb8", "\\u0378"},
        {"noncharacter U+FFFF", "\xef\xbf\xbf", "\\uffff"},
        {"private use U+E000", "\xee\x80\x80", "\\ue000"},
        {"private use plane 15", "\xf3\xb0\x80\x80", "\\U000f0000"},
        {"format character above the BMP", "\xf3\xa0\x80\x81", "\\U000e0001"},
        {"last code point", "\xf4\x8f\xbf\xbf", "\\U0010ffff"},
        {"accented letter", "\xc3\xa9", "\xc3\xa9"},
        {"replacement character", "\xef\xbf\xbd", "\xef\xbf\xbd"},
        {"emoji", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"emoji joined by ZWJ", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9",
         "\xf0\x9f\x91\xa8\\u200d\xf0\x9f\x91\xa9"},
        {"CJK addition of 13.0", "\xf0\xb1\x8d\x8a", "\xf0\xb1\x8d\x8a"},
        {"variation selector", "\xf3\xa0\x84\x80", "\xf3\xa0\x84\x80"},
        {"Arabic letter mark, added in 14.0", "\xd8\x9d", "\\u061d"},
        {"Arabic letter, added in 14.0", "\xe0\xa1\xb0", "\\u0870"},
        {"emoji added in 14.0", "\xf0\x9f\xab\xa0", "\\U0001fae0"},
        {"byte FF", "\xff", "\\xff"},
        {"byte FE between letters",
         "a\xfe"
         "b",
         "a\\xfeb"},
        {"stray continuation", "\x80", "\\x80"},
        {"truncated 3-byte sequence", "\xe4\xb8", "\\xe4\\xb8"},
        {"truncated sequence before ASCII", "\xe4\xb8z", "\\xe4\\xb8z"},
        {"truncated 4-byte sequence", "\xf0\x9f\x98", "\\xf0\\x9f\\x98"},
        {"lead byte before a lead byte", "\xc3\xc3\xa9", "\\xc3\xc3\xa9"},
        {"overlong 2-byte", "\xc0\xaf", "\\xc0\\xaf"},
        {"overlong 2-byte with C1", "\xc1\xbf", "\\xc1\\xbf"},
        {"overlong 3-byte", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"overlong 4-byte", "\xf0\x80\x80\xaf", "\\xf0\\x80\\x80\\xaf"},
        {"encoded surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"last encoded surrogate", "\xed\xbf\xbf", "\\xed\\xbf\\xbf"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"lead byte F5", "\xf5\x80\x80\x80", "\\xf5\\x80\\x80\\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::quoted(c.text), "\"" + c.shown + "\"") << c.what;
    }
}

// The word-at-a-time scan must stop exactly at a byte that needs care,
// wherever in or across a word that byte stands.
TEST(Quote, FindsAByteThatNeedsCareAtEveryPosition) {
    const std::pair<std::string, std::string> needsCare[] = {
        {"\"", "\\\""},      {"\\", "\\\\"},    {"\x1f", "\\x1f"},        {"\t", "\\t"},
        {"\x7f", "\\u007f"}, {"\x80", "\\x80"}, {"\xc3\xa9", "\xc3\xa9"},
    };
    for (const auto& [raw, shown] : needsCare) {
        for (std::size_t position = 0; position <= 24; ++position) {
            const std::string before(position, 'a');
            const std::string after(24 - position, '~');
            EXPECT_EQ(text::quoted(before + raw + after), "\"" + before + shown + after + "\"")
                << "at " << position;
        }
    }
}

// Random names drawn from the bytes that matter: each must read back from
// its quoted form, and the form must keep every promise it makes.
TEST(Quote, ReadsBackAsTheNameForRandomNames) {
    const std::string pieces[] = {"a",           "\"",       "\\",           "\t",
                                  "\x01",        "\x7f",     "\x80",         "\xbf",
                                  "\xc0",        "\xc3",     "\xe0",         "\xed",
                                  "\xf0",        "\xf4",     "\xff",         "\xa9",
                                  "\x8d",        "\xc3\xa9", "\xe2\x80\x8d", "\xf0\x9f\x98\x80",
                                  "\xef\xbf\xbd"};
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int round = 0; round < 5000; ++round) {
        std::string name;
        for (std::size_t n = length(random); n > 0; --n) name += pieces[pick(random)];
        std::string problem;
        const auto readBack = check::unquote(text::quoted(name), problem);
        ASSERT_TRUE(readBack.has_value()) << problem << " in " << text::quoted(name);
        ASSERT_TRUE(*readBack == name) << text::quoted(name);
    }
}

// Long names are quoted a block at a time: runs and escapes must carry
// across block boundaries wherever they fall.
TEST(Quote, QuotesLongNamesWhole) {
    const std::pair<std::string, std::string> pieces[] = {
        {"a\x01", "a\\x01"},
        {"abc\xff", "abc\\xff"},
        {"\xc3\xa9\t", "\xc3\xa9\\t"},
        {"\x7f", "\\u007f"},
        {"\xf0\x9f\x98\x80\xe2\x80\x8d", "\xf0\x9f\x98\x80\\u200d"},
        {std::string(5000, 'n') + "\"", std::string(5000, 'n') + "\\\""},
    };
    for (const auto& [raw, shown] : pieces) {
        std::string name;
        std::string expected = "\"";
        while (name.size() < 20000) {
            name += raw;
            expected += shown;
        }
        expected += "\"";
        EXPECT_TRUE(text::quoted(name) == expected) << shown;
    }
}

TEST(Quote, StaysWithinItsSizeLimit) {
    const std::string worst(1000, '\x7f');
    EXPECT_EQ(text::quoted(worst).size(), text::quotedSizeLimit(worst.size()));
}

TEST(Printable, FollowsUnicode13) {
    const std::pair<char32_t, bool> cases[] = {
        {0x1F, false},     {0x20, true},        {0x7E, true},     {0x7F, false},
        {0x9F, false},     {0xA0, false},       {0xA1, true},     {0xAD, false},
        {0x061C, false},   {0x061D, false},     {0x0870, false},  {0x2028, false},
        {0x3000, false},   {0x4E2D, true},      {0xD800, false},  {0xFFFD, true},
        {0x1F600, true},   {0x1FAE0, false},    {0x3134A, true},  {0x3134B, false},
        {0xE0100, true},   {0xE01EF, true},     {0xE01F0, false}, {0x10FFFF, false},
        {0x110000, false}, {0xFFFFFFFF, false},
    };
    for (const auto& [codePoint, printable] : cases) {
        EXPECT_EQ(text::isPrintable(codePoint), printable)
            << std::hex << "U+" << static_cast<std::uint32_t>(codePoint);
    }
}

// The per-block shortcut must agree with a plain search of the table.
TEST(Printable, AgreesWithTheTableForEveryCodePoint) {
    const auto& ranges = text::printableRanges;
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        const auto range = std::lower_bound(ranges.begin(), ranges.end(), codePoint,
                                            [](const auto& r, char32_t c) { return r.last < c; });
        const bool inTable = range != ranges.end() && range->first <= codePoint;
        ASSERT_EQ(text::isPrintable(codePoint), inTable)
            << std::hex << "U+" << static_cast<std::uint32_t>(codePoint);
    }
}

}  // namespace
