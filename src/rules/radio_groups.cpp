/*
 * Treats every radio button sharing a page and a parent as one group. radio_group lists a group in
 * catalogue order, the given member included.
 */
#include "rules/radio_groups.h"

namespace machcalc {

bool in_same_radio_group(Control a, Control b) {
    const ControlSpec& first = spec_of(a);
    const ControlSpec& second = spec_of(b);
    // A control that is no radio button is in no group, not even with itself.
    return first.kind == ControlKind::RadioButton && second.kind == ControlKind::RadioButton &&
           first.page == second.page && first.parent == second.parent;
}

std::vector<Control> radio_group(Control member) {
    std::vector<Control> group;
    for (const ControlSpec& row : catalogue())
        if (in_same_radio_group(row.id, member)) group.push_back(row.id);
    return group;
}

}  // namespace machcalc
