#pragma once
// The rules of a decimal entry box, the edit box for lengths: what typing puts into it,
// and the text it shows for what it holds once the focus leaves it. Each window
// system's box only maps them onto its own key, input-method and focus events.
#include <optional>
#include <string>
#include <string_view>

namespace machcalc {

// What the box makes of one typed character (a code point). A digit, "-" or "." is
// taken as it is, and so are the forms a Chinese input method types for them, as their
// ASCII characters: the full-width digits, "－", "．" and "。" (its "." key in Chinese
// punctuation mode). A control character (backspace, a Ctrl shortcut) is a key rather
// than text and comes back unchanged. Anything else gives nullopt: the box drops it.
std::optional<char32_t> decimal_box_typed(char32_t typed);

// Typed or committed text (UTF-8) through decimal_box_typed, character by character:
// what the box inserts, all ASCII.
std::string decimal_box_typed_text(std::string_view typed);

// The text the box shows for the text it holds once the focus leaves it: the number
// the text starts with (decimal_box_number) as number_text writes its single, empty for
// zero, or the text itself where that single is not finite, so that it still reads as
// the value typed (as "inf" it would read as 0).
std::string decimal_box_normalised_text(std::string_view text);

}  // namespace machcalc
