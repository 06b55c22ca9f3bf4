// Writes the window tables the page tests take from the shared C++ tables, as one JSON
// object, so that the browser tests restate no row:
//   page_rows FILE
// "page_sizes": kPageSizeCases (the radio buttons clicked, the page shown, the window's
// size); "pages_at_start": kPagesAtStart; "tab_orders": kTabOrderCases whose steps are
// page clicks and radio clicks; controls by their catalogue names.
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "support/keyboard_cases.h"
#include "support/widget_cases.h"

namespace machcalc::testing {
namespace {

using Json = nlohmann::ordered_json;

Json names(std::span<const Control> controls) {
    Json list = Json::array();
    for (const Control c : controls) list.push_back(std::string(spec_of(c).name));
    return list;
}

// A step as the browser test performs it: {"tab": page} or {"click": name}.
Json steps(std::span<const UserStep> user_steps) {
    Json list = Json::array();
    for (const UserStep& s : user_steps) {
        if (s.step == Step::ClickTab)
            list.push_back({{"tab", s.number}});
        else
            list.push_back({{"click", std::string(spec_of(s.control).name)}});
    }
    return list;
}

Json page_sizes() {
    Json rows = Json::array();
    for (const PageSizeCase& c : kPageSizeCases)
        rows.push_back({{"name", std::string(c.name)},
                        {"radios", names(c.radios)},
                        {"page", c.page},
                        {"width", c.width},
                        {"height", c.height}});
    return rows;
}

Json pages_at_start() {
    Json rows = Json::array();
    for (const PageShown& p : kPagesAtStart)
        rows.push_back({{"width", p.width}, {"height", p.height}, {"first", std::string(spec_of(p.first_control).name)}});
    return rows;
}

Json tab_order_rows() {
    Json rows = Json::array();
    for (const TabOrderCase& c : kTabOrderCases)
        rows.push_back({{"name", std::string(c.name)}, {"steps", steps(c.steps)}, {"order", names(c.order)}});
    return rows;
}

}  // namespace
}  // namespace machcalc::testing

int main(int argc, char** argv) {
    using namespace machcalc::testing;
    if (argc != 2) return 2;
    const Json all = {{"page_sizes", page_sizes()}, {"pages_at_start", pages_at_start()}, {"tab_orders", tab_order_rows()}};
    std::ofstream out(argv[1], std::ios::binary);
    out << all.dump(1) << '\n';
    return out ? 0 : 1;
}
