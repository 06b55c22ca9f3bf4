#include "rules/reading_order.h"

#include <algorithm>
#include <map>
#include <optional>

#include "rules/accessible_names.h"
#include "rules/keyboard.h"

namespace machcalc {
namespace {

// A control's place in the reading order: stops at odd places 1, 3, 5, ... in Tab
// order, what goes right before or after one a fraction away.
using Place = double;

class Places {
public:
    Places() {
        const std::span<const Control> order = tab_order();
        for (std::size_t i = 0; i < order.size(); ++i) places_[order[i]] = 2.0 * static_cast<double>(i) + 1;
        for (const ControlSpec& row : catalogue())
            if (const auto caption = caption_of(row.id); caption && places_.contains(row.id))
                places_[*caption] = places_[row.id] - 0.5;
        for (const ControlSpec& row : catalogue())
            if (const auto button = shows_result(row.id) ? compute_button_in(row.page, row.parent) : std::nullopt)
                places_[row.id] = places_.at(*button) + 0.5;
        // Group boxes hold only stops, captions and results, placed above.
        for (const ControlSpec& row : catalogue())
            if (row.kind == ControlKind::GroupBox) places_[row.id] = first_within(row.id);
        const auto rows = catalogue();
        for (std::size_t i = rows.size(); i-- > 0;) {
            const ControlSpec& row = rows[i];
            if (row.id == Control::选择夹 || places_.contains(row.id)) continue;
            places_[row.id] = next_sibling_place(i) - 0.25;
        }
    }

    Place of(Control id) const { return places_.at(id); }

private:
    Place first_within(Control group) const {
        Place first = 1e9;
        for (const ControlSpec& row : catalogue())
            if (row.parent == group && row.page == spec_of(group).page && places_.contains(row.id))
                first = std::min(first, places_.at(row.id));
        return first;
    }

    // The place of the next row of the catalogue in the same parent that has one, a
    // result aside (it stays right after its button); past every place when there is none.
    Place next_sibling_place(std::size_t index) const {
        const auto rows = catalogue();
        const ControlSpec& row = rows[index];
        for (std::size_t j = index + 1; j < rows.size(); ++j)
            if (rows[j].parent == row.parent && rows[j].page == row.page && !shows_result(rows[j].id) &&
                places_.contains(rows[j].id))
                return places_.at(rows[j].id);
        return 1e9;
    }

    std::map<Control, Place> places_;
};

}  // namespace

std::vector<Control> reading_order() {
    const Places places;
    std::vector<Control> order;
    for (const ControlSpec& row : catalogue())
        if (row.id != Control::选择夹) order.push_back(row.id);
    // Stable, and a group box takes its first control's place: the group box, earlier
    // in the catalogue than what it holds, stays before it.
    std::stable_sort(order.begin(), order.end(), [&](Control a, Control b) { return places.of(a) < places.of(b); });
    return order;
}

}  // namespace machcalc
