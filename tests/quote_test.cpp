/*
 * Checks how a name is shown in quotes: printable UTF-8 stays as it is, control and other
 * unprintable characters become escapes, and ill-formed input is escaped byte by byte. Expected
 * forms come from written tables, from texts built around a chosen position or length, and from
 * random names that check::unquote must turn back into the original. Because that reader acts as a
 * judge, its refusals are tested too. The closing tests hold text::isPrintable to chosen code
 * points and to a search of its own range table.
 */
#include "text/quote.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/quoted.hpp"
#include "tests/unquote.hpp"
#include "text/printable.hpp"

namespace {

using namespace std::string_literals;

// Quotes `text` from a heap buffer of exactly its size, so that the
// sanitizer build sees any read past its end.
std::string quotedFromExactBuffer(std::string_view text) {
    // The buffer has no terminating NUL, so a quoter that looks for one reads past the end. An
    // empty text works too: new of a zero-length array gives a valid pointer that is not read.
    const auto buffer = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), buffer.get());
    return check::quoted(std::string_view(buffer.get(), text.size()));
}

std::string hexEscape(unsigned char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    // The parameter must be unsigned: 0xc3 gives the digits 12 and 3, so \xc3, while as a negative
    // char the shift would yield a negative index.
    return {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
}

struct QuoteCase {
    const char* what;
    // A std::string keeps its length, so "\0"s is one NUL byte; as a plain C string it would be
    // empty.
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
        // The first and last character of each lead byte's range, and the
        // ill-formed sequence just outside it.
        {"last 2-byte character U+07FF", "\xdf\xbf", "\xdf\xbf"},
        {"2-byte with ASCII second", "\xc2\x7f", "\\xc2\\u007f"},
        {"2-byte with second above range", "\xdf\xc0", "\\xdf\\xc0"},
        {"first 3-byte character U+0800", "\xe0\xa0\x80", "\xe0\xa0\x80"},
        {"overlong just below U+0800", "\xe0\x9f\xbf", "\\xe0\\x9f\\xbf"},
        {"last E0 character U+0FFF", "\xe0\xbf\xbf", "\\u0fff"},
        {"E0 with second above range", "\xe0\xc0\x80", "\\xe0\\xc0\\x80"},
        {"first E1 character U+1000", "\xe1\x80\x80", "\xe1\x80\x80"},
        {"E1 with ASCII second", "\xe1\x7f\x80", "\\xe1\\u007f\\x80"},
        {"E1 with ASCII third", "\xe1\x80\x7f", "\\xe1\\x80\\u007f"},
        {"E1 with third above range", "\xe1\x80\xc0", "\\xe1\\x80\\xc0"},
        {"last EC character U+CFFF", "\xec\xbf\xbf", "\xec\xbf\xbf"},
        {"EC with second above range", "\xec\xc0\x80", "\\xec\\xc0\\x80"},
        {"first ED character U+D000", "\xed\x80\x80", "\xed\x80\x80"},
        {"ED with ASCII second", "\xed\x7f\x80", "\\xed\\u007f\\x80"},
        {"last before the surrogates U+D7FF", "\xed\x9f\xbf", "\\ud7ff"},
        {"EF with second above range", "\xef\xc0\x80", "\\xef\\xc0\\x80"},
        {"first 4-byte character U+10000", "\xf0\x90\x80\x80", "\xf0\x90\x80\x80"},
        {"overlong just below U+10000", "\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf"},
        {"last F0 character U+3FFFF", "\xf0\xbf\xbf\xbf", "\\U0003ffff"},
        {"F0 with second above range", "\xf0\xc0\x80\x80", "\\xf0\\xc0\\x80\\x80"},
        {"first F1 character U+40000", "\xf1\x80\x80\x80", "\\U00040000"},
        {"F1 with ASCII second", "\xf1\x7f\x80\x80", "\\xf1\\u007f\\x80\\x80"},
        {"F1 with fourth above range", "\xf1\x80\x80\xc0", "\\xf1\\x80\\x80\\xc0"},
        {"last F3 character U+FFFFF", "\xf3\xbf\xbf\xbf", "\\U000fffff"},
        {"F3 with second above range", "\xf3\xc0\x80\x80", "\\xf3\\xc0\\x80\\x80"},
        {"first F4 character U+100000", "\xf4\x80\x80\x80", "\\U00100000"},
        {"F4 with ASCII second", "\xf4\x7f\x80\x80", "\\xf4\\u007f\\x80\\x80"},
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
        EXPECT_EQ(quotedFromExactBuffer(c.text), "\"" + c.shown + "\"") << c.what;
    }
}

// A sequence cut short by the end of the name is shown a byte at a time,
// and nothing past the end is read: not in a buffer that ends there, and
// not from the bytes that would have completed it.
TEST(Quote, ShowsASequenceCutShortByTheEndByteByByte) {
    const std::string_view whole[] = {
        "\xc3\xa9",         "\xdf\xbf",         "\xe0\xa0\x80",     "\xe4\xb8\xad",
        "\xed\x9f\xbf",     "\xef\xbf\xbd",     "\xf0\x90\x80\x80", "\xf0\x9f\x98\x80",
        "\xf3\xa0\x84\x80", "\xf4\x8f\xbf\xbf",
    };
    for (const std::string_view sequence : whole) {
        // Each cut leaves a non-empty, incomplete prefix, so a four-byte sequence is tried with 1,
        // 2 and 3 bytes.
        for (std::size_t cut = 1; cut < sequence.size(); ++cut) {
            for (const std::string_view before : {"", "ab", "\xc3\xa9"}) {
                const std::string name = std::string(before) + std::string(sequence);
                // The view ends inside the sequence while name still holds the missing bytes right
                // behind it.
                const std::string_view cutName(name.data(), before.size() + cut);
                std::string shown = "\"";
                shown.append(before);
                for (const char byte : sequence.substr(0, cut)) {
                    shown += hexEscape(static_cast<unsigned char>(byte));
                }
                shown += "\"";
                // The two checks complement each other. The first relies on a sanitizer to report
                // a read past the heap buffer; the second fails in any build, since reading on
                // would find a complete character and show that instead of single bytes.
                EXPECT_EQ(quotedFromExactBuffer(cutName), shown);
                EXPECT_EQ(check::quoted(cutName), shown) << "read the bytes after the end";
            }
        }
    }
}

// The word-at-a-time scan must stop exactly at a byte that needs care,
// wherever in or across a word that byte stands, the last byte included.
TEST(Quote, FindsAByteThatNeedsCareAtEveryPosition) {
    std::vector<std::pair<std::string, std::string>> needsCare = {
        {"\"", "\\\""},
        {"\\", "\\\\"},
        {"\0"s, "\\x00"},
        {"\x1f", "\\x1f"},
        {"\t", "\\t"},
        {"\x7f", "\\u007f"},
        {"\xc3\xa9", "\xc3\xa9"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    };
    // Alone between ASCII characters, each of these bytes is ill-formed: 0x80 to 0xBF continue
    // nothing, and a lead byte from 0xC0 up finds no continuation after it.
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        needsCare.emplace_back(std::string(1, static_cast<char>(byte)),
                               hexEscape(static_cast<unsigned char>(byte)));
    }
    constexpr std::size_t positions = 40;  // five words and their edges
    for (const auto& [raw, shown] : needsCare) {
        for (std::size_t position = 0; position < positions; ++position) {
            const std::string before(position, 'a');
            // The first tail pads the text to 40 bytes plus the raw ones, so something follows the
            // byte at every position; the empty tail makes it the last. '~' is 0x7E, just below
            // DEL, and catches a comparison that is off by one.
            for (const std::string& after : {std::string(positions - position, '~'), ""s}) {
                EXPECT_EQ(quotedFromExactBuffer(before + raw + after),
                          "\"" + before + shown + after + "\"")
                    << shown << " at " << position << " followed by " << after.size();
            }
        }
    }
}

// Random names drawn from the bytes that matter: each must read back from
// its quoted form, and the form must keep every promise it makes.
TEST(Quote, ReadsBackAsTheNameForRandomNames) {
    // Neighbouring pieces can combine: "\xc3" followed by "\xa9" makes a whole character, while
    // "\xc3" before "a" stays a bad byte. Random joins therefore give both well-formed and broken
    // sequences.
    const std::string pieces[] = {"a",           "\"",       "\\",           "\t",
                                  "\x01",        "\x7f",     "\x80",         "\xbf",
                                  "\xc0",        "\xc3",     "\xe0",         "\xed",
                                  "\xf0",        "\xf4",     "\xff",         "\xa9",
                                  "\x8d",        "\xc3\xa9", "\xe2\x80\x8d", "\xf0\x9f\x98\x80",
                                  "\xef\xbf\xbd"};
    // The fixed seed repeats the same names on every run with one standard library; another
    // library's distributions may draw different ones.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    // Zero is a possible length, so the empty name can occur.
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int round = 0; round < 5000; ++round) {
        std::string name;
        for (std::size_t n = length(random); n > 0; --n) name += pieces[pick(random)];
        std::string problem;
        const auto readBack = check::unquote(check::quoted(name), problem);
        // This has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(readBack.has_value()) << problem << " in " << check::quoted(name);
        // Comparing inside ASSERT_TRUE keeps the raw bytes out of the failure message, which shows
        // the quoted form instead.
        ASSERT_TRUE(*readBack == name) << check::quoted(name);
    }
}

// The reader above judges the quoting, in this test and in the fuzzer, so
// it must refuse every form the rules never write.
TEST(Quote, ReaderRefusesWhatTheQuotingNeverWrites) {
    // Every name has one quoted form, so a second spelling of the same character must be refused.
    // U+0800 is printable and has to stand as itself, which rules out its three bytes as \x
    // escapes; a tab has to be \t, which rules out \x09.
    const std::pair<const char*, std::string_view> refused[] = {
        {"well-formed U+0800 as bytes", "\"\\xe0\\xa0\\x80\""},
        {"well-formed U+10000 as bytes", "\"\\xf0\\x90\\x80\\x80\""},
        {"well-formed unprintable as bytes", "\"\\xc2\\x80\""},
        {"tab as a hex escape", "\"\\x09\""},
        {"printable ASCII as a hex escape", "\"\\x41\""},
        {"printable as a \\u escape", "\"\\u00e9\""},
        {"BMP character in eight digits", "\"\\U0000200d\""},
        {"upper-case digits", "\"\\u200D\""},
        {"raw tab", "\"\t\""},
        {"raw unprintable", "\"\xe2\x80\x8d\""},
        {"raw ill-formed byte", "\"\xff\""},
        {"unescaped quote", "\"\"\""},
    };
    for (const auto& [what, quotedForm] : refused) {
        std::string problem;
        EXPECT_FALSE(check::unquote(quotedForm, problem).has_value()) << what;
    }
    std::string problem;
    // A reader that refused everything would pass the loop above, so this form must be accepted.
    // It holds an overlong sequence as bytes, then an escaped c3 directly before a raw accented
    // letter, which the reader must not merge, and last a control.
    EXPECT_EQ(check::unquote("\"\\xe0\\x9f\\xbf\\xc3\xc3\xa9\\x01\"", problem),
              "\xe0\x9f\xbf\xc3\xc3\xa9\x01")
        << problem;
}

// Long names are quoted whole, however their runs and escapes alternate.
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
        // Whole pieces are added until the name has at least 20,000 bytes; the 5,001-byte piece is
        // added four times and gives 20,004.
        while (name.size() < 20000) {
            name += raw;
            expected += shown;
        }
        expected += "\"";
        // EXPECT_TRUE on the comparison avoids printing both long strings when they differ.
        EXPECT_TRUE(check::quoted(name) == expected) << shown;
    }
}

// A run of every length, and a series of escapes of every length, is
// copied whole, with the widest escape right after it and at the end.
TEST(Quote, CarriesRunsAndEscapesAcrossEveryOffset) {
    // Four bytes become the ten characters \U000e0001, the longest escape for a single character.
    const std::string widest = "\xf3\xa0\x80\x81";
    const std::string widestShown = "\\U000e0001";
    std::string run;
    std::string escapes;
    std::string escapesShown;
    // At the top of each round run holds n letters. Every fourth round also tests n / 4 escapes of
    // four characters each, so both texts put the wide escape at output offset n: at n = 8 after
    // eight letters, or after two \x01 escapes.
    for (std::size_t n = 0; n < 9000; ++n) {
        const std::string tail = widest + "z" + widest;
        const std::string tailShown = widestShown + "z" + widestShown;
        ASSERT_EQ(quotedFromExactBuffer(run + tail), "\"" + run + tailShown + "\"")
            << "after a run of " << n;
        if (n % 4 == 0) {
            ASSERT_EQ(quotedFromExactBuffer(escapes + tail), "\"" + escapesShown + tailShown + "\"")
                << "after " << n / 4 << " escapes";
            escapes += '\x01';
            escapesShown += "\\x01";
        }
        run += 'a';
    }
}

TEST(Quote, StaysWithinItsSizeLimit) {
    const std::string worst(1000, '\x7f');
    EXPECT_EQ(check::quoted(worst).size(), text::quotedSizeLimit(worst.size()));
}

TEST(Printable, FollowsUnicode13) {
    // Many entries sit on both sides of a range's edge, such as U+08B4, U+08B5 and U+08B6. U+061D,
    // U+0870 and U+1FAE0 were assigned in Unicode 14.0 and so count as unprintable here. The last
    // two values lie beyond U+10FFFF and must give false, not an index outside the table.
    const std::pair<char32_t, bool> cases[] = {
        {0x1F, false},       {0x20, true},     {0x7E, true},      {0x7F, false},
        {0x9F, false},       {0xA0, false},    {0xA1, true},      {0xAD, false},
        {0x061C, false},     {0x061D, false},  {0x0870, false},   {0x2028, false},
        {0x07FA, true},      {0x07FB, false},  {0x07FD, true},    {0x07FF, true},
        {0x0800, true},      {0x089F, false},  {0x08A0, true},    {0x08B4, true},
        {0x08B5, false},     {0x08B6, true},   {0x08C7, true},    {0x08C8, false},
        {0xD7A3, true},      {0xD7A4, false},  {0x10000, true},   {0x1F6D7, true},
        {0x1F6D8, false},    {0x1F6DF, false}, {0x1F6E0, true},   {0x3000, false},
        {0x4E2D, true},      {0xD800, false},  {0xFFFD, true},    {0x1F600, true},
        {0x1FAE0, false},    {0x3134A, true},  {0x3134B, false},  {0xE0100, true},
        {0xE01EF, true},     {0xE01F0, false}, {0x10FFFF, false}, {0x110000, false},
        {0xFFFFFFFF, false},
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
        // The ranges must be sorted and have inclusive ends. The search finds the first range that
        // ends at or after the code point, which is inside if that range also starts no later. For
        // U+08B5 it passes the range ending at U+08B4 and lands on one that starts later, so the
        // result is false.
        const auto range = std::lower_bound(ranges.begin(), ranges.end(), codePoint,
                                            [](const auto& r, char32_t c) { return r.last < c; });
        const bool inTable = range != ranges.end() && range->first <= codePoint;
        ASSERT_EQ(text::isPrintable(codePoint), inTable)
            << std::hex << "U+" << static_cast<std::uint32_t>(codePoint);
    }
}

}  // namespace
