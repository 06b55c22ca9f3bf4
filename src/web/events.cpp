#include "web/events.h"

#include <string>
#include <vector>

#include "entry/decimal_entry_box.h"
#include "rules/keyboard.h"
#include "rules/window_rules.h"
#include "web/fit.h"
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

val list_of(const WebWindow& window, Control box) {
    return window.element(box)["parentNode"].call<val>("querySelector", std::string("ul"));
}

void show_list(const WebWindow& window, Control box, bool shown) {
    val list = list_of(window, box);
    list.set("hidden", !shown);
    val element = window.element(box);
    set_attribute(element, "aria-expanded", shown ? "true" : "false");
}

void hide_lists() {
    val lists = document().call<val>("querySelectorAll", std::string("ul.materials"));
    const int count = lists["length"].as<int>();
    for (int i = 0; i < count; ++i) lists[i].set("hidden", true);
}

// What is typed goes through the box's filter as the desktop boxes' key and input-method
// events do; pasted or dropped text goes in as it is, as it does there. Typed keys
// arrive as a beforeinput that can be cancelled and replaced; an input method's
// composition cannot be cancelled, so its committed text is replaced where it landed.
void replace_typed(val box, const std::string& typed, const val& start, const val& end) {
    const std::string filtered = decimal_box_typed_text(typed);
    box.call<void>("setRangeText", filtered, start, end, std::string("end"));
}

void on_typed_into_decimal_box(val event, val box) {
    const val data = event["data"];
    if (data.isNull() || data.isUndefined()) return;
    const std::string typed = data.as<std::string>();
    if (decimal_box_typed_text(typed) == typed) return;
    if (event["type"].as<std::string>() == "beforeinput") {
        event.call<void>("preventDefault");
        replace_typed(box, typed, box["selectionStart"], box["selectionEnd"]);
        return;
    }
    const val end = box["selectionEnd"];
    const val start = val(end.as<int>() - data["length"].as<int>());
    if (start.as<int>() >= 0 && box["value"].call<val>("slice", start, end).as<std::string>() == typed)
        replace_typed(box, typed, start, end);
}

void normalise_decimal_box(val box) {
    const std::string value = box["value"].as<std::string>();
    const std::string normalised = decimal_box_normalised_text(value);
    if (normalised != value) box.set("value", normalised);
}

void focus_first_control(WebWindow& window) {
    const auto first = first_control(
        window.current_page(), [&](Control c) { return window.shown(c); },
        [&](Control c) { return window.checked(c); });
    if (first)
        window.focus(*first);
    else
        window.focus_tab();
}

void switch_page(WebWindow& window, int page, bool focus_strip) {
    hide_lists();
    window.show_page((page + 4) % 4);
    apply_page_size(window);
    fit_window(window);
    if (focus_strip)
        window.focus_tab();
    else
        focus_first_control(window);
}

// Tab and Shift+Tab through the tab strip and then the page's stops in the shared order.
void move_focus(WebWindow& window, const val& target, bool backwards) {
    const std::vector<Control> stops = tab_stops(
        window.current_page(), [&](Control c) { return window.shown(c); },
        [&](Control c) { return window.checked(c); });
    const int count = static_cast<int>(stops.size()) + 1;  // the strip is stop 0
    int at = -1;
    if (!closest(target, "[role=tab]").isNull()) at = 0;
    if (const auto focused = window.control_of(target))
        for (std::size_t i = 0; i < stops.size(); ++i)
            if (stops[i] == *focused) at = static_cast<int>(i) + 1;
    // From anywhere else (a result label, say) Tab goes to the first control and
    // Shift+Tab to the strip.
    const int next = at < 0 ? (backwards ? 0 : 1 % count) : (at + (backwards ? count - 1 : 1)) % count;
    if (next == 0)
        window.focus_tab();
    else
        window.focus(stops[static_cast<std::size_t>(next - 1)]);
}

void on_click(WebWindow& window, const val& target) {
    if (val closer = closest(target, "[data-closes]"); !closer.isNull()) {
        closest(closer, "dialog").call<void>("close");
        return;
    }
    if (val tab = closest(target, "[role=tab]"); !tab.isNull()) {
        switch_page(window, std::stoi(attribute(tab, "data-page")), false);
        return;
    }
    if (val opener = closest(target, "[data-opens]"); !opener.isNull()) {
        const val box = opener["parentNode"].call<val>("querySelector", std::string("input"));
        if (const auto id = window.control_of(box)) {
            const bool shown = list_of(window, *id)["hidden"].as<bool>();
            hide_lists();
            show_list(window, *id, shown);
            window.focus(*id);
        }
        return;
    }
    if (val item = closest(target, "[data-item]"); !item.isNull()) {
        const val box = item["parentNode"]["parentNode"].call<val>("querySelector", std::string("input"));
        if (const auto id = window.control_of(box)) {
            window.pick(*id, std::stoi(attribute(item, "data-item")));
            show_list(window, *id, false);
            window.focus(*id);
        }
        return;
    }
    hide_lists();
    const auto id = window.control_of(target);
    if (!id) return;
    if (shows_result(*id)) {
        // A tap selects the whole line for copying.
        val::global("getSelection")().call<void>("selectAllChildren", target);
        return;
    }
    if (kind_of(*id) == ControlKind::RadioButton || kind_of(*id) == ControlKind::Button) window.click(*id);
}

void on_key(WebWindow& window, val event, const val& target) {
    const std::string key = event["key"].as<std::string>();
    const bool alt = event["altKey"].as<bool>(), ctrl = event["ctrlKey"].as<bool>();
    if (!open_dialog().isNull()) return;  // a modal dialog keeps its own keys; Esc closes it
    if (alt && !ctrl && (key == "PageDown" || key == "PageUp")) {
        event.call<void>("preventDefault");
        switch_page(window, window.current_page() + (key == "PageDown" ? 1 : -1), false);
        return;
    }
    if (!closest(target, "[role=tab]").isNull() && !alt && !ctrl) {
        const int page = key == "ArrowRight" ? window.current_page() + 1
                         : key == "ArrowLeft" ? window.current_page() - 1
                         : key == "Home"      ? 0
                         : key == "End"       ? 3
                                              : -1;
        if (page != -1) {
            event.call<void>("preventDefault");
            switch_page(window, page, true);
            return;
        }
    }
    if (key == "Tab" && !alt && !ctrl) {
        event.call<void>("preventDefault");
        hide_lists();
        move_focus(window, target, event["shiftKey"].as<bool>());
        return;
    }
    const auto id = window.control_of(target);
    if (!id) return;
    if (kind_of(*id) == ControlKind::MaterialBox) {
        if (alt && key == "ArrowDown") {
            event.call<void>("preventDefault");
            show_list(window, *id, true);
            return;
        }
        if (key == "Escape" && !list_of(window, *id)["hidden"].as<bool>()) {
            event.call<void>("preventDefault");
            show_list(window, *id, false);
            return;
        }
    }
    if (key == "Enter" && !alt && !ctrl) {
        if (const auto button = enter_button(*id)) {
            event.call<void>("preventDefault");
            hide_lists();
            window.click(*button);
        }
    }
}

}  // namespace

void handle_event(WebWindow& window, val event) {
    const std::string type = event["type"].as<std::string>();
    const val target = event["target"];
    if (type == "resize") {
        fit_window(window);
        if (val dialog = open_dialog(); !dialog.isNull()) fit_dialog(dialog);
        return;
    }
    if (type == "close") {
        target.call<void>("remove");
        if (!last_focus.isNull()) last_focus.call<void>("focus");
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
        normalise_decimal_box(target);
    else if (kind == ControlKind::MaterialBox && type == "input")
        window.typed_into_material_box(*id);
}

}  // namespace machcalc::web
