#pragma once
// A material box's list on the page, as the web's editable combobox with a list box
// (WAI-ARIA): Alt+Down or Down opens it with the box's current item highlighted; Up and
// Down move the highlight (aria-activedescendant, aria-selected); Enter picks the
// highlighted item and closes it; Esc, Tab, a click elsewhere and a page change close
// it. The desktop builds keep their own convention, where Down in a closed box picks
// the next item.
#include <optional>

#include "window/catalogue.h"

namespace machcalc::web {

class WebWindow;

bool list_open(const WebWindow& window, Control box);
void open_list(WebWindow& window, Control box);
void close_lists(WebWindow& window);
// The highlight step items on (+1 down, -1 up), stopping at the list's ends.
void move_highlight(WebWindow& window, Control box, int step);
// Picks the highlighted item, as a click on it does, and closes the list.
void pick_highlighted(WebWindow& window, Control box);

}  // namespace machcalc::web
