// Writes every window table of tests/support/widget_cases.h and keyboard_cases.h as one
// JSON object, so that the browser tests run the same rows and restate none:
//   page_rows FILE
// Controls by their catalogue names, keys by their names in the Key enum, a user's
// steps as {"tab": page}, {"click": name}, {"type": name, "text": …},
// {"input_method": name, "text": …} or {"pick": name, "item": position}. The web page's
// own expectation stands beside the desktop's where a row carries one. Beside the tables,
// the longest value the page's address keeps.
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "rules/window_state_text.h"
#include "support/keyboard_cases.h"
#include "support/widget_cases.h"

namespace machcalc::testing {
namespace {

using Json = nlohmann::ordered_json;

// Copies the name of spec_of's entry into a std::string, so the JSON holds its own text.
std::string name_of(Control c) { return std::string(spec_of(c).name); }

Json names(std::span<const Control> controls) {
    // Starting from Json::array() makes an empty span write [] rather than null. For example, the
    // page-size rows with {} radios write "radios": [].
    Json list = Json::array();
    for (const Control c : controls) list.push_back(name_of(c));
    return list;
}

// Spells each key exactly as its enumerator, because the browser tests look keys up by these
// names.
std::string key_name(Key key) {
    switch (key) {
        case Key::Tab: return "Tab";
        case Key::ShiftTab: return "ShiftTab";
        case Key::CtrlTab: return "CtrlTab";
        case Key::CtrlShiftTab: return "CtrlShiftTab";
        case Key::CtrlPageDown: return "CtrlPageDown";
        case Key::CtrlPageUp: return "CtrlPageUp";
        case Key::AltPageDown: return "AltPageDown";
        case Key::AltPageUp: return "AltPageUp";
        case Key::Enter: return "Enter";
        case Key::KeypadEnter: return "KeypadEnter";
        case Key::Left: return "Left";
        case Key::Right: return "Right";
        case Key::Up: return "Up";
        case Key::Down: return "Down";
        case Key::CtrlC: return "CtrlC";
        case Key::Home: return "Home";
        case Key::End: return "End";
        case Key::ShiftRight: return "ShiftRight";
        case Key::CtrlEnter: return "CtrlEnter";
        case Key::ShiftEnter: return "ShiftEnter";
        case Key::AltEnter: return "AltEnter";
        case Key::CtrlShiftPageDown: return "CtrlShiftPageDown";
        case Key::CtrlShiftPageUp: return "CtrlShiftPageUp";
        case Key::AltShiftPageDown: return "AltShiftPageDown";
        case Key::AltShiftPageUp: return "AltShiftPageUp";
    }
    // Reached only by a Key value outside the listed cases. Such a value would be written as an
    // empty string, so a new enumerator needs its own case here.
    return "";
}

Json keys(std::span<const Key> pressed) {
    // As in names, an empty span writes [] rather than null.
    Json list = Json::array();
    for (const Key k : pressed) list.push_back(key_name(k));
    return list;
}

// Each step becomes a one-member object whose key names its kind. The number field is written as
// "tab" for ClickTab and as "item" for Pick. For example, {Pick, 圆柱比重组合框, {}, 1} becomes {"pick":
// name, "item": 1}.
Json steps(std::span<const UserStep> user_steps) {
    Json list = Json::array();
    for (const UserStep& s : user_steps) {
        switch (s.step) {
            // nlohmann turns a braced list of string-keyed pairs into an object, so {{"tab", n}}
            // is an object rather than a nested array.
            case Step::ClickTab: list.push_back({{"tab", s.number}}); break;
            case Step::Click: list.push_back({{"click", name_of(s.control)}}); break;
            // The text is written only for typing steps; other steps carry no text member.
            case Step::Type: list.push_back({{"type", name_of(s.control)}, {"text", std::string(s.text)}}); break;
            case Step::TypeThroughInputMethod:
                list.push_back({{"input_method", name_of(s.control)}, {"text", std::string(s.text)}});
                break;
            case Step::Pick: list.push_back({{"pick", name_of(s.control)}, {"item", s.number}}); break;
        }
    }
    return list;
}

// Serves the typing, input-method and paste tables alike, since all three share DecimalTypingCase.
// after_focus_loss is written as "after".
Json typing(std::span<const DecimalTypingCase> cases) {
    Json rows = Json::array();
    for (const DecimalTypingCase& c : cases)
        rows.push_back({{"name", std::string(c.name)}, {"typed", std::string(c.typed)},
                        {"after", std::string(c.after_focus_loss)}});
    return rows;
}

Json all_tables() {
    // ordered_json keeps insertion order, so the file lists the tables and each row's members in
    // the order this function writes them.
    Json tables;
    tables["longest_address_value"] = kLongestValue;
    tables["decimal_typing"] = typing(kDecimalTypingCases);
    tables["decimal_input_method"] = typing(kDecimalInputMethodCases);
    tables["decimal_paste"] = typing(kDecimalPasteCases);
    // push_back on a null member turns it into an array, so each table is created by its first
    // row.
    for (const RejectedKeyCase& c : kRejectedKeyCases)
        tables["rejected_keys"].push_back({{"name", std::string(c.name)}, {"text", std::string(c.text)},
                                           {"start", c.selection_start}, {"end", c.selection_end},
                                           {"key", std::string(1, c.key)}});
    for (const PageSizeCase& c : kPageSizeCases)
        tables["page_sizes"].push_back({{"name", std::string(c.name)}, {"radios", names(c.radios)}, {"page", c.page},
                                        {"width", c.width}, {"height", c.height}});
    for (const EndToEndCase& c : kEndToEndCases)
        tables["end_to_end"].push_back({{"name", std::string(c.name)}, {"steps", steps(c.steps)},
                                        {"label", name_of(c.label)}, {"line", std::string(c.line)},
                                        {"notice", std::string(c.notice)}});
    for (const PageShown& p : kPagesAtStart)
        tables["pages_at_start"].push_back({{"width", p.width}, {"height", p.height}, {"first", name_of(p.first_control)}});
    for (const FirstFocusCase& c : kFirstFocusCases)
        tables["first_focus"].push_back({{"name", std::string(c.name)}, {"steps", steps(c.steps)},
                                         {"focused", name_of(c.focused)},
                                         {"touch", c.layout == Layout::Touch}});
    for (const TabOrderCase& c : kTabOrderCases)
        tables["tab_orders"].push_back({{"name", std::string(c.name)}, {"steps", steps(c.steps)}, {"order", names(c.order)}});
    for (const TypeAfterKeyCase& c : kTypeAfterKeyCases)
        tables["type_after_key"].push_back({{"name", std::string(c.name)}, {"steps", steps(c.steps)},
                                            {"from", name_of(c.from)}, {"web_key", key_name(c.web_key)},
                                            {"box", name_of(c.box)}, {"typed", std::string(c.typed)},
                                            {"replaces", c.replaces}});
    for (const TypeAfterNoticeCase& c : kTypeAfterNoticeCases)
        tables["type_after_notice"].push_back({{"name", std::string(c.name)}, {"steps", steps(c.steps)},
                                               {"box", name_of(c.box)}, {"notice", std::string(c.notice)},
                                               {"typed", std::string(c.typed)},
                                               {"box_after", std::string(c.box_after)}});
    for (const ResultTabCase& c : kResultTabCases)
        tables["result_tab"].push_back({{"name", std::string(c.name)}, {"steps", steps(c.steps)},
                                        {"result", name_of(c.result)}, {"key", key_name(c.key)},
                                        {"focused", name_of(c.focused)}});
    for (const PageKeyCase& c : kPageKeyCases) {
        Json pages = Json::array();
        // The page list is copied element by element into its own JSON array.
        for (const int page : c.pages) pages.push_back(page);
        tables["page_keys"].push_back({{"name", std::string(c.name)}, {"key", key_name(c.key)},
                                       {"web_key", key_name(c.web_key)}, {"on_the_strip", c.on_the_strip},
                                       {"pages", pages}});
    }
    for (const StripKeyCase& c : kStripKeyCases)
        tables["strip_keys"].push_back({{"name", std::string(c.name)}, {"page", c.page}, {"key", key_name(c.key)},
                                        {"web_page", c.web_page}});
    for (const InertKeyCase& c : kInertKeyCases)
        tables["inert_keys"].push_back({{"name", std::string(c.name)}, {"steps", steps(enter_steps::kBlock)},
                                        {"web_key", key_name(c.web_key)}});
    for (const EnterCase& c : kEnterCases)
        tables["enter"].push_back({{"name", std::string(c.name)}, {"steps", steps(c.steps)},
                                   {"enter_in", name_of(c.enter_in)}, {"key", key_name(c.key)},
                                   {"label", name_of(c.label)}, {"line", std::string(c.line)},
                                   {"notice", std::string(c.notice)}, {"box_after", std::string(c.box_after)}});
    for (const MaterialKeyCase& c : kMaterialKeyCases)
        tables["material_keys"].push_back({{"name", std::string(c.name)}, {"steps", steps(enter_steps::kBlock)},
                                           {"web_keys", keys(c.web_keys)}, {"box_after", std::string(c.box_after)},
                                           {"line", std::string(c.line)}});
    for (const EscapeCase& c : kEscapeCases)
        tables["escape"].push_back({{"name", std::string(c.name)}, {"page", c.page}, {"focused", name_of(c.focused)},
                                    {"list_open", c.list_open}});
    for (const RadioArrowCase& c : kRadioArrowCases)
        tables["radio_arrows"].push_back({{"name", std::string(c.name)}, {"steps", steps(c.steps)},
                                          {"start", name_of(c.start)}, {"keys", keys(c.keys)},
                                          {"web", {{"focus", names(c.web.focus)}, {"width", c.web.width},
                                                   {"height", c.web.height}}}});
    return tables;
}

}  // namespace
}  // namespace machcalc::testing

int main(int argc, char** argv) {
    // Exactly one argument, the output path, is required. Any other count returns 2 before a file
    // is opened.
    if (argc != 2) return 2;
    // Binary mode keeps the trailing '\n' untranslated on Windows, so both platforms write the
    // same bytes.
    std::ofstream out(argv[1], std::ios::binary);
    // dump(1) indents each nesting level by one space.
    out << machcalc::testing::all_tables().dump(1) << '\n';
    // Returns 1 if opening or writing left the stream failed, and 0 otherwise.
    return out ? 0 : 1;
}
