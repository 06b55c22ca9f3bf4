#include "web/events.h"

#include <string>
#include <vector>

#include "entry/decimal_entry_box.h"
#include "rules/decimal_box.h"
#include "rules/input.h"
#include "rules/keyboard.h"
#include "rules/pages.h"
#include "web/address.h"
#include "web/material_list.h"
#include "web/sharing.h"
#include "web/touch_layout.h"
#include "web/web_window.h"

namespace machcalc::web {
namespace {

val last_focus = val::null();  // where the focus goes back to when a dialog closes

val open_dialog() { return document().call<val>("querySelector", std::string("dialog[open]")); }

val closest(const val& target, const char* selector) {
    if (target.isNull() || !target["closest"].as<bool>()) return val::null();
    return target.call<val>("closest", std::string(selector));
}

ControlKind kind_of(Control id) { return spec_of(id).kind; }

// When a dialog closes, the element that had the focus gets it back with the selection
// it had, as a desktop window's control does: a browser's focus() may select the whole
// text (WebKit) or put the caret elsewhere. A text box keeps its selection while blurred.
void give_focus_back(val element) {
    const val start = element["selectionStart"], end = element["selectionEnd"];
    const val direction = element["selectionDirection"];
    element.call<void>("focus");
    if (start.isNumber()) element.call<void>("setSelectionRange", start, end, direction);
}

// What is typed goes through the box's filter as the desktop boxes' key and input-method
// events do; pasted or dropped text goes in as it is, as it does there. Typed keys
// arrive as a beforeinput that can be cancelled: what the filter keeps replaces the
// selection, and a key it drops changes nothing, the selection and caret included. An
// input method's composition cannot be cancelled, so its committed text is replaced
// where it landed.
void on_typed_into_decimal_box(val event, val box) {
    const val data = event["data"];
    if (data.isNull() || data.isUndefined()) return;
    const std::string typed = data.as<std::string>();
    const std::string kept = decimal_box_typed_text(typed);
    if (kept == typed) return;
    if (event["type"].as<std::string>() == "beforeinput") {
        event.call<void>("preventDefault");
        if (!kept.empty())
            box.call<void>("setRangeText", kept, box["selectionStart"], box["selectionEnd"], std::string("end"));
        return;
    }
    const val end = box["selectionEnd"];
    const val start = val(end.as<int>() - data["length"].as<int>());
    if (start.as<int>() >= 0 && box["value"].call<val>("slice", start, end).as<std::string>() == typed)
        box.call<void>("setRangeText", kept, start, end, std::string("end"));
}

void make_whole(val box) {
    const TextSelection selection{box["selectionStart"].as<int>(), box["selectionEnd"].as<int>()};
    const auto whole = decimal_box_made_whole(box["value"].as<std::string>(), selection);
    if (!whole) return;
    box.set("value", whole->text);
    box.call<void>("setSelectionRange", whole->selection.start, whole->selection.end);
}

ControlQuery shown_query(const WebWindow& window) {
    return [&window](Control c) { return window.shown(c); };
}

ControlQuery checked_query(const WebWindow& window) {
    return [&window](Control c) { return window.checked(c); };
}

std::optional<Control> focused_control(const WebWindow& window) {
    return window.control_of(document()["activeElement"]);
}

// Out of the window there is nothing to do: the browser moves the focus on.
void focus_on(WebWindow& window, FocusTarget target) {
    if (target.kind == FocusTarget::Kind::Control)
        window.focus(target.control, target.select_text);
    else if (target.kind == FocusTarget::Kind::Strip)
        window.focus_tab();
}

void switch_page(WebWindow& window, int page, PageShownBy by) {
    close_lists(window);
    window.show_page(page);
    focus_on(window, on_page_shown(window, by, current_layout(), shown_query(window), checked_query(window)));
}

WindowView view_of(const WebWindow& window) {
    return {window.current_page(), shown_query(window), checked_query(window)};
}

FocusPlace focus_place_of(const WebWindow& window, const val& element) {
    if (!closest(element, "[role=tab]").isNull()) return FocusPlace::strip();
    if (const auto id = window.control_of(element)) return FocusPlace::on(*id);
    return FocusPlace::nothing();
}

// A handler runs; unless it opened a dialog, the focus stays on a shown control.
void click(WebWindow& window, Control id) {
    const FocusPlace focus = focus_place_of(window, document()["activeElement"]);
    window.click(id);
    if (!open_dialog().isNull()) return;
    if (const auto next = focus_after_click(id, focus, view_of(window))) focus_on(window, *next);
}

void on_click(WebWindow& window, const val& target) {
    if (val closer = closest(target, "[data-closes]"); !closer.isNull()) {
        closest(closer, "dialog").call<void>("close");
        return;
    }
    if (!closest(target, "[data-share]").isNull()) return share_address();
    if (val copy = closest(target, "[data-copies]"); !copy.isNull()) {
        if (const auto result = window.control_named(attribute(copy, "data-copies")))
            copy_result(window.text(*result));
        return;
    }
    if (val tab = closest(target, "[role=tab]"); !tab.isNull()) {
        switch_page(window, std::stoi(attribute(tab, "data-page")), PageShownBy::Pointer);
        return;
    }
    if (val opener = closest(target, "[data-opens]"); !opener.isNull()) {
        const val box = opener["parentNode"].call<val>("querySelector", std::string("input"));
        if (const auto id = window.control_of(box)) {
            if (list_open(window, *id))
                close_lists(window);
            else
                open_list(window, *id);
            window.focus(*id, false);
        }
        return;
    }
    if (val item = closest(target, "[data-item]"); !item.isNull()) {
        const val box = item["parentNode"]["parentNode"].call<val>("querySelector", std::string("input"));
        if (const auto id = window.control_of(box)) {
            window.pick(*id, std::stoi(attribute(item, "data-item")));
            close_lists(window);
            window.focus(*id, false);
        }
        return;
    }
    close_lists(window);
    const auto id = window.control_of(target);
    if (!id) return;
    if (shows_result(*id)) {
        // A tap selects the whole line for copying.
        val::global("getSelection")().call<void>("selectAllChildren", target);
        return;
    }
    if (kind_of(*id) == ControlKind::RadioButton || kind_of(*id) == ControlKind::Button) click(window, *id);
}

KeyName key_name_of(const val& event) {
    const std::string key = event["key"].as<std::string>();
    // WebKitGTK names Shift+Tab (X's ISO_Left_Tab) "Unidentified", with Tab's key code.
    if (key == "Tab" || (key == "Unidentified" && event["keyCode"].as<int>() == 9)) return KeyName::Tab;
    if (key == "Enter") return KeyName::Enter;
    if (key == "Escape") return KeyName::Escape;
    if (key == "PageDown") return KeyName::PageDown;
    if (key == "PageUp") return KeyName::PageUp;
    if (key == "ArrowLeft") return KeyName::Left;
    if (key == "ArrowRight") return KeyName::Right;
    if (key == "ArrowUp") return KeyName::Up;
    if (key == "ArrowDown") return KeyName::Down;
    if (key == "Home") return KeyName::Home;
    if (key == "End") return KeyName::End;
    return KeyName::Other;
}

// The one place a browser's key event becomes the rules' record. While an input method
// composes, the browser gives its keys the code 229.
KeyEvent key_event_of(const WebWindow& window, const val& event, const val& target) {
    KeyEvent record{.key = key_name_of(event),
                    .modifiers = {.shift = event["shiftKey"].as<bool>(), .ctrl = event["ctrlKey"].as<bool>(),
                                  .alt = event["altKey"].as<bool>(), .meta = event["metaKey"].as<bool>()},
                    .focus = focus_place_of(window, target),
                    .dialog_open = !open_dialog().isNull(),
                    .composing = event["isComposing"].as<bool>() || event["keyCode"].as<int>() == 229,
                    .layout = current_layout(),
                    .platform = Platform::Web};
    if (const auto id = record.focus.focused_control(); id && kind_of(*id) == ControlKind::MaterialBox)
        record.list_open = list_open(window, *id);
    return record;
}

// Carries out the rules' answer; a key the page uses is kept from the browser.
void on_key(WebWindow& window, val event, const val& target) {
    const KeyEvent record = key_event_of(window, event, target);
    const KeyAnswer answer = answer_key(record, view_of(window));
    if (answer.kind == KeyAnswer::Kind::Native) return;
    event.call<void>("preventDefault");
    const Control box = record.focus.control;
    switch (answer.kind) {
        case KeyAnswer::Kind::Press:
            close_lists(window);
            if (answer.press.made_whole) make_whole(window.element(*answer.press.made_whole));
            click(window, answer.press.button);
            break;
        case KeyAnswer::Kind::Focus:
            close_lists(window);
            focus_on(window, answer.focus);
            break;
        case KeyAnswer::Kind::ShowPage: switch_page(window, answer.page, answer.by); break;
        case KeyAnswer::Kind::Choose:
            focus_on(window, FocusTarget::on(answer.control));
            window.set_checked(answer.control);
            click(window, answer.control);
            break;
        case KeyAnswer::Kind::OpenList: open_list(window, box); break;
        case KeyAnswer::Kind::MoveInList: move_highlight(window, box, answer.step); break;
        case KeyAnswer::Kind::PickFromList: pick_highlighted(window, box); break;
        case KeyAnswer::Kind::CloseList: close_lists(window); break;
        default: break;  // nothing, and what only a desktop window does
    }
}

void on_event(WebWindow& window, val event) {
    const std::string type = event["type"].as<std::string>();
    const val target = event["target"];
    if (type == "resize") {
        // The on-screen keyboard came up or the phone turned: the box being typed into stays in view.
        if (const auto focused = focused_control(window); focused && is_text_box(kind_of(*focused)) &&
                                                          current_layout() == Layout::Touch)
            keep_in_view(window, *focused);
        return;
    }
    if (type == "close") {
        target.call<void>("remove");
        if (!last_focus.isNull()) give_focus_back(last_focus);
        return;
    }
    if ((type == "click" || type == "keydown") && open_dialog().isNull())
        last_focus = document()["activeElement"];
    if (type == "click") return on_click(window, target);
    if (type == "keydown") return on_key(window, event, target);

    const auto id = window.control_of(target);
    if (!id) return;
    const ControlKind kind = kind_of(*id);
    if (kind == ControlKind::DecimalBox &&
        (type == "compositionend" || (type == "beforeinput" && event["inputType"].as<std::string>() == "insertText")))
        on_typed_into_decimal_box(event, target);
    else if (kind == ControlKind::DecimalBox && type == "focusout")
        make_whole(target);
    else if (type == "focusin" && is_text_box(kind) && current_layout() == Layout::Touch)
        keep_in_view(window, *id);
    else if (kind == ControlKind::MaterialBox && type == "input")
        window.typed_into_material_box(*id);
}

}  // namespace

void start(WebWindow& window) {
    // A page from the address is shown as if its tab were chosen: in the touch layout the
    // focus stays on the tab.
    if (const auto page = restore_from_address(window); page && *page != window.current_page())
        return switch_page(window, *page, PageShownBy::Pointer);
    const auto first = first_control(window.current_page(), shown_query(window), checked_query(window));
    focus_on(window, first ? FocusTarget::on(*first) : FocusTarget::strip());
}

void handle_event(WebWindow& window, val event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "hashchange") return follow_address(window);
    // The page going away or out of sight (a phone may discard it then) keeps all.
    if (type == "pagehide" || type == "visibilitychange") return keep_in_address(window, AddressWrite::Now);
    on_event(window, event);
    const bool typing = type == "keydown" || type == "beforeinput" || type == "input" || type == "compositionend";
    keep_in_address(window, typing ? AddressWrite::WhileTyping : AddressWrite::Now);
}

}  // namespace machcalc::web
