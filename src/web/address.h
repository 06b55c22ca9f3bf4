#pragma once
// The window's state kept in the page's address, after the "#", which never reaches a
// server: a page the phone discarded, a reload or a link sent to a colleague opens with
// the same entries, choices and page (rules/window_state_text.h has its form). The
// address is replaced, not added to, so that Back does not step through keystrokes. A
// value longer than the text keeps (kLongestValue) is left out.
#include <optional>

namespace machcalc::web {

class WebWindow;

// Restores what the address holds into the window just built; the page to show, if any.
std::optional<int> restore_from_address(WebWindow& window);

// Typing changes the state with every key: its writes are spread out (browsers limit how
// often a page may replace its address), the last state always written once it pauses.
enum class AddressWrite { Now, WhileTyping };

// After an event: the address follows the window's state where it changed.
void keep_in_address(const WebWindow& window, AddressWrite when);

// The address changed under the page (a link to it opened in the same tab, or the
// fragment edited by hand), which a browser does without loading the page again: the
// page loads again, so that it opens what the new address holds and nothing of before.
void follow_address(const WebWindow& window);

}  // namespace machcalc::web
