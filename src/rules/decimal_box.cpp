/*
 * Normalises a decimal box's text. Only when that changes the text does it return the new text,
 * with the old selection clamped to the new length in UTF-16 units.
 */
#include "rules/decimal_box.h"

#include <algorithm>

#include "entry/decimal_entry_box.h"
#include "entry/utf8.h"

namespace machcalc {
namespace {

int utf16_length(std::string_view text) {
    int length = 0;
    // next_code_point advances pos. A code point above 0xFFFF needs a surrogate pair, so "a😀"
    // counts 3.
    for (std::size_t pos = 0; pos < text.size();) length += next_code_point(text, pos) > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace

std::optional<WholeText> decimal_box_made_whole(std::string_view text, TextSelection selection) {
    std::string whole = decimal_box_normalised_text(text);
    if (whole == text) return std::nullopt;
    const int length = utf16_length(whole);
    return WholeText{std::move(whole), {std::min(selection.start, length), std::min(selection.end, length)}};
}

}  // namespace machcalc
