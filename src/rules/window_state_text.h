#pragma once
// The window's state as text, for the web page's address: what a user has entered and
// chosen, so that a page the phone discarded or a link sent to a colleague opens as it
// was. Results are no part of it: the receiver computes.
//
// The text is "v=1" followed by "&key=value" pairs, each key and value percent-encoded
// as UTF-8 (every byte but A-Z, a-z, 0-9, "-", ".", "_" and "~"):
//   page           weight, ramp, triangle or about
//   shape          cylinder, block or hexagon
//   core           solid or hollow (the cylinder's 实心 and 空心)
//   arc            none, 2R or 4R
//   find           a, b, c, alpha or beta; absent while no target is checked
//   FORM.KEY       a box's text, by the forms' names and keys (window/forms.h):
//                  block.length, cylinder.bore, triangle.alpha, ...; absent while empty
//   FORM.material  the item picked from the form's material box, by its name
//   FORM.density   the text typed into it, empty where the user emptied it; neither
//                  while the box is untouched, as at start
// Reading it, a pair that does not parse (no "=", a bad escape, not UTF-8, a control
// character, an unknown key or choice, a value longer than kLongestValue bytes) is left
// out and the others are restored; a text whose first pair is not "v=1" restores nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "window/toolkit.h"

namespace machcalc {

// The longest value, in bytes, that the text holds: a longer one is left out both when
// the text is written and when it is read, so that what a reload restores is what the
// address showed.
inline constexpr std::size_t kLongestValue = 1000;

std::string window_state_text(const Toolkit& window);

// A material box's state is the user's, not the handlers': a pick from its list, or
// text typed into it. Restoring it takes the window's own ways of doing both.
struct MaterialEntry {
    std::function<void(Control box, int position)> pick;
    std::function<void(Control box, std::string_view text)> type;
};

// Restores the state into a window just created: each decimal box as if the text were
// pasted and the box then left, other boxes as typed; each radio button checked with its
// handler run for the layout, no diagram window opened; the materials through
// MaterialEntry. Returns the page to show, for the caller to show it by its own rule.
std::optional<int> restore_window_state(Toolkit& window, const MaterialEntry& material, std::string_view text);

}  // namespace machcalc
