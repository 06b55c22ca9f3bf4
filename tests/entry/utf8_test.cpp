/*
 * Checks first_invalid_utf8, which gives the byte offset of the first byte that starts no
 * well-formed character, and next_code_point, which decodes one character at pos and advances pos
 * past it.
 */
#include "entry/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace machcalc {
namespace {

struct Utf8Case {
    std::string_view text;
    // Counted in bytes: after the three-byte "铜", a lone continuation byte sits at offset 3.
    // nullopt means every byte belongs to a well-formed character.
    std::optional<std::size_t> first_invalid;
    const char* why;
};

TEST(Utf8Test, FindsTheFirstByteThatStartsNoWellFormedCharacter) {
    using namespace std::string_view_literals;
    const Utf8Case cases[] = {
        {"", std::nullopt, "empty"},
        {"a\x00z"sv, std::nullopt, "NUL is a character"},
        {"紫铜 ７．８５ \xF0\x9F\x94\xA9 \xF4\x8F\xBF\xBF", std::nullopt, "two, three and four bytes, U+10FFFF last"},
        {"ab\xC0\xB0", 2, "an overlong \"0\""},
        {"\xC1\xBF", 0, "an overlong two-byte form"},
        {"\xE0\x9F\xBF", 0, "an overlong three-byte form"},
        {"\xF0\x8F\xBF\xBF", 0, "an overlong four-byte form"},
        {"x\xED\xA0\x80", 1, "a surrogate"},
        {"\xF4\x90\x80\x80", 0, "beyond U+10FFFF"},
        {"\xF5\x80\x80\x80", 0, "a lead byte no character has"},
        {"铜\x80", 3, "a continuation byte alone"},
        {"\xE9\x93", 0, "a character cut off at the end"},
        {"\xE9\x93" "a", 0, "a character cut off by another"},
    };
    for (const Utf8Case& c : cases) EXPECT_EQ(first_invalid_utf8(c.text), c.first_invalid) << c.why;
}

TEST(Utf8Test, DecodesWellFormedCharactersAndStepsOverABadByteAsU_FFFD) {
    // The overlong pair in the middle is stepped over one byte at a time, giving two U+FFFD, and
    // pos must end exactly at the text's size.
    const std::string_view text = "a铜\xC0\xB0\xF0\x9F\x94\xA9";
    const char32_t expected[] = {U'a', U'铜', 0xFFFD, 0xFFFD, 0x1F529};
    std::size_t pos = 0;
    for (const char32_t code_point : expected) EXPECT_EQ(next_code_point(text, pos), code_point);
    EXPECT_EQ(pos, text.size());
}

}  // namespace
}  // namespace machcalc
