/*
 * Maps each typed code point to its ASCII form or drops it. It also rewrites the box's text by
 * reading it with decimal_box_number, narrowing that to a single and writing the single back with
 * number_text.
 */
#include "entry/decimal_entry_box.h"

#include <cmath>

#include "entry/number_reading.h"
#include "entry/number_text.h"
#include "entry/rounding.h"
#include "entry/utf8.h"

namespace machcalc {

std::optional<char32_t> decimal_box_typed(char32_t typed) {
    if (typed < 0x20 || typed == 0x7F) return typed;
    if ((typed >= U'0' && typed <= U'9') || typed == U'-' || typed == U'.') return typed;
    // Full-width digits U+FF10..U+FF19 shift down onto '0'..'9', so U+FF15 gives '5'.
    if (typed >= U'\uFF10' && typed <= U'\uFF19') return typed - (U'\uFF10' - U'0');
    if (typed == U'\uFF0D') return U'-';
    if (typed == U'\uFF0E' || typed == U'\u3002') return U'.';
    return std::nullopt;
}

std::string decimal_box_typed_text(std::string_view typed) {
    std::string kept;
    // next_code_point advances pos itself, so the loop has no increment.
    for (std::size_t pos = 0; pos < typed.size();)
        if (const auto c = decimal_box_typed(next_code_point(typed, pos))) kept.push_back(static_cast<char>(*c));
    return kept;
}

std::string decimal_box_normalised_text(std::string_view text) {
    const float value = to_single(decimal_box_number(text));
    if (!std::isfinite(value)) return std::string(text);
    std::string shown = number_text(value);
    // Both "0.000" and "-0" read as zero, which number_text writes as "0", so the box shows them
    // empty.
    return shown == "0" ? std::string() : shown;
}

}  // namespace machcalc
