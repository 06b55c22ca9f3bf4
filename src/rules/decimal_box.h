#pragma once
// A decimal entry box made whole, as it is when the focus leaves it or Enter computes
// from it: its text normalised, and where its caret and selection stay.
#include <optional>
#include <string>
#include <string_view>

namespace machcalc {

// A selection in a box's text, start to end, in UTF-16 units as every toolkit here
// counts them; an empty one is the caret.
struct TextSelection {
    int start, end;
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

struct WholeText {
    std::string text;
    TextSelection selection;  // start and end each clamped to the new text's length
};

// The box's text made whole (decimal_box_normalised_text), or none where it already is.
std::optional<WholeText> decimal_box_made_whole(std::string_view text, TextSelection selection);

}  // namespace machcalc
