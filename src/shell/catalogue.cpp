/*
 * Expands the catalogue macro into one constant ControlSpec table and looks rows up in it.
 */
#include "shell/catalogue.h"

#include <array>

namespace machcalc {
namespace {

#define MACHCALC_SPEC_ROW(name, kind, page, parent, x, y, w, h, text, font) \
    ControlSpec{Control::name, #name, ControlKind::kind, page, Control::parent, x, y, w, h, text, FontRole::font},
constexpr std::array kRows{MACHCALC_CATALOGUE(MACHCALC_SPEC_ROW)};
#undef MACHCALC_SPEC_ROW

}  // namespace

std::span<const ControlSpec> catalogue() { return kRows; }

// Indexes by the enumerator's value, so this is correct only while the rows follow the
// enumerators' order.
const ControlSpec& spec_of(Control id) { return kRows[static_cast<std::size_t>(id)]; }

}  // namespace machcalc
