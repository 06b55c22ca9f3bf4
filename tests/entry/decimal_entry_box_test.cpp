/*
 * Tests the decimal entry box's character filter and text normaliser, each from a table of named
 * rows. decimal_box_typed maps one typed character to the character the box keeps, or to nothing
 * when the box drops it. decimal_box_typed_text applies that mapping to every character of UTF-8
 * text. decimal_box_normalised_text rewrites the text as the number it starts with. In every suite
 * the last argument of INSTANTIATE_TEST_SUITE_P turns a row's name into its test's name, so a
 * failure names the row.
 */
#include "entry/decimal_entry_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace machcalc {
namespace {

// One row: the typed character, and what the box turns it into, where std::nullopt means the
// character is dropped.
struct TypedCharacter {
    const char* name;
    char32_t typed;
    std::optional<char32_t> kept;
};

class DecimalBoxTypingTest : public ::testing::TestWithParam<TypedCharacter> {};

// Full-width digits, minus and point, and the ideographic full stop, become their ASCII forms.
// Backspace, Ctrl+V and delete pass unchanged. Every other character is dropped, including the
// exponent letter, plus, comma, spaces, a lone surrogate half and a character beyond the Basic
// Multilingual Plane.
TEST_P(DecimalBoxTypingTest, TakesNumberCharactersAndDropsTheRest) {
    EXPECT_EQ(decimal_box_typed(GetParam().typed), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, DecimalBoxTypingTest,
    ::testing::Values(TypedCharacter{"Zero", U'0', U'0'}, TypedCharacter{"Nine", U'9', U'9'},
                      TypedCharacter{"Minus", U'-', U'-'}, TypedCharacter{"Point", U'.', U'.'},
                      TypedCharacter{"FullWidthZero", U'\uFF10', U'0'}, TypedCharacter{"FullWidthNine", U'\uFF19', U'9'},
                      TypedCharacter{"FullWidthMinus", U'\uFF0D', U'-'},
                      TypedCharacter{"FullWidthPoint", U'\uFF0E', U'.'},
                      TypedCharacter{"IdeographicFullStop", U'\u3002', U'.'},
                      TypedCharacter{"Backspace", U'\b', U'\b'}, TypedCharacter{"CtrlV", U'\x16', U'\x16'},
                      TypedCharacter{"Delete", U'\x7F', U'\x7F'}, TypedCharacter{"Letter", U'a', std::nullopt},
                      TypedCharacter{"ExponentLetter", U'e', std::nullopt},
                      TypedCharacter{"Plus", U'+', std::nullopt}, TypedCharacter{"Space", U' ', std::nullopt},
                      TypedCharacter{"Comma", U',', std::nullopt},
                      TypedCharacter{"FullWidthPlus", U'\uFF0B', std::nullopt},
                      TypedCharacter{"FullWidthLetter", U'\uFF41', std::nullopt},
                      TypedCharacter{"IdeographicSpace", U'\u3000', std::nullopt},
                      TypedCharacter{"IdeographicComma", U'\u3001', std::nullopt},
                      TypedCharacter{"Hanzi", U'\u4E00', std::nullopt},
                      TypedCharacter{"SurrogateHalf", char32_t{0xD83D}, std::nullopt},
                      TypedCharacter{"BeyondTheBmp", U'\U0001D7CE', std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A text row: the input text and the expected output, both as narrow UTF-8 strings.
struct TextCase {
    const char* name;
    const char* text;
    const char* result;
};

class DecimalBoxTypedTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DecimalBoxTypedTextTest, KeepsWhatEachCharacterBecomes) {
    EXPECT_EQ(decimal_box_typed_text(GetParam().text), GetParam().result);
}

// The malformed-byte input is written as two literals because "\xff2" would be read as a single
// hex escape that swallows the 2.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalBoxTypedTextTest,
                         ::testing::Values(TextCase{"Ascii", "-12.5", "-12.5"},
                                           TextCase{"ChineseDecimalPoint", "12。5", "12.5"},
                                           TextCase{"FullWidth", "－１２．５", "-12.5"},
                                           TextCase{"LettersDroppedFullWidthDigitsKept", "1２a3", "123"},
                                           TextCase{"MalformedByteDropped", "1\xff" "2", "12"},
                                           TextCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

class DecimalBoxNormalisedTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DecimalBoxNormalisedTextTest, ShowsTheNumberTheTextStartsWith) {
    EXPECT_EQ(decimal_box_normalised_text(GetParam().text), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalBoxNormalisedTextTest,
    ::testing::Values(TextCase{"Unchanged", "12.5", "12.5"}, TextCase{"TrailingZero", "12.50", "12.5"},
                      TextCase{"SixSignificantDigits", "123.45678", "123.457"},
                      TextCase{"TrailingPoint", "7.", "7"}, TextCase{"LeadingPoint", ".5", "0.5"},
                      TextCase{"TrailingLettersCut", "25mm", "25"}, TextCase{"ChineseDecimalPoint", "12。5", "12.5"},
                      TextCase{"FullWidthNotRead", "１２", ""}, TextCase{"ZeroEmpties", "0", ""},
                      TextCase{"NegativeZeroEmpties", "-0", ""}, TextCase{"LoneMinusEmpties", "-", ""},
                      TextCase{"NoNumberEmpties", "abc", ""}, TextCase{"Negative", "-3", "-3"},
                      TextCase{"Exponent", "1e3", "1000"}, TextCase{"LargeInScientific", "1e7", "1e+007"},
                      TextCase{"BelowASingleEmpties", "1e-50", ""},
                      TextCase{"BeyondASingleKept", "1e39", "1e39"},
                      TextCase{"BeyondASingleKeptAsTyped", "-1e39kg", "-1e39kg"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace machcalc
