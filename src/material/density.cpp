/*
 * Maps a material box to a density: a selected list item gives its table density, otherwise the
 * box's typed text is read as a number.
 */
#include "material/density.h"

#include "entry/number_reading.h"
#include "entry/rounding.h"

namespace machcalc {

std::optional<int> material_position(std::string_view name) {
    for (std::size_t i = 0; i < DENSITY_TABLE.size(); ++i)
        if (DENSITY_TABLE[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

float material_density(const Toolkit& toolkit, Control material_box) {
    const int selection = toolkit.list_selection(material_box);
    // Any selection outside the table, such as -1 after typing, falls back to the text.
    if (selection < 0 || selection >= static_cast<int>(DENSITY_TABLE.size()))
        return to_single(text_to_number(toolkit.text(material_box)));
    return DENSITY_TABLE[selection].density;
}

}  // namespace machcalc
