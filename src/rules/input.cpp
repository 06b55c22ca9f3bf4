/*
 * Turns each KeyEvent into exactly one KeyAnswer, and decides where the focus goes after a click.
 * answer_key tries the cases in a fixed order: input method or dialog, page keys, the strip's
 * keys, Tab, the web combobox, Enter, Escape, then a radio group's arrows. The first case that
 * claims the key wins, and an unclaimed key stays native. The window is read only through
 * WindowView, whose shown and checked queries feed tab_stops and the group walk.
 */
#include "rules/input.h"

#include <algorithm>
#include <vector>

#include "rules/radio_groups.h"

namespace machcalc {
namespace {

// True only when all four modifiers are off, by comparison with a default Modifiers.
bool none(Modifiers m) { return m == Modifiers{}; }

KeyAnswer show_page(int page, PageShownBy by) {
    return {.kind = KeyAnswer::Kind::ShowPage, .page = page, .by = by};
}

KeyAnswer of_kind(KeyAnswer::Kind kind) { return {.kind = kind}; }

// Only a control focus has a catalogue row to look up; the strip or no focus never matches.
bool is_kind(const FocusPlace& focus, ControlKind kind) {
    return focus.kind == FocusPlace::Kind::Control && spec_of(focus.control).kind == kind;
}

// +1 the next page, -1 the previous, 0 no page key: on the desktop Ctrl with Tab (Shift
// backwards), PgDn or PgUp; on the web page Alt with PgDn or PgUp.
int page_key_step(const KeyEvent& event) {
    const Modifiers m = event.modifiers;
    // Meta cancels every page key. Desktop Ctrl+Shift+Tab gives -1 and Ctrl+Shift+PgDn gives 0. On
    // the web Alt+PgUp gives -1, while Ctrl+PgUp gives 0 and stays with the browser.
    if (m.meta) return 0;
    const int page_down_up = event.key == KeyName::PageDown ? 1 : event.key == KeyName::PageUp ? -1 : 0;
    if (event.platform == Platform::Web) return m.alt && !m.ctrl && !m.shift ? page_down_up : 0;
    if (!m.ctrl || m.alt) return 0;
    if (event.key == KeyName::Tab) return m.shift ? -1 : 1;
    return m.shift ? 0 : page_down_up;
}

// Picks out the desktop Ctrl+Shift+PgDn and Ctrl+Shift+PgUp that page_key_step rejects, so that
// answer_key takes them as Nothing rather than passing them on.
bool is_page_key_with_shift(const KeyEvent& event) {
    const Modifiers m = event.modifiers;
    return event.platform != Platform::Web && m.ctrl && m.shift && !m.alt && !m.meta &&
           (event.key == KeyName::PageDown || event.key == KeyName::PageUp);
}

// On the desktop Left and Right stop at the ends: on page 0, Left gives Nothing. The web wraps
// through stepped_page, so Left on page 0 shows the last page. Keys not listed return Native, so
// answer_key goes on to Tab and the rest.
KeyAnswer strip_key(const KeyEvent& event, int page) {
    const int last = page_count() - 1;
    switch (event.key) {
        case KeyName::Left:
        case KeyName::Right: {
            const int step = event.key == KeyName::Right ? 1 : -1;
            if (event.platform == Platform::Web) return show_page(stepped_page(page, step), PageShownBy::StripKey);
            const int next = page + step;
            return next < 0 || next > last ? KeyAnswer::nothing() : show_page(next, PageShownBy::StripKey);
        }
        case KeyName::Home:
        case KeyName::End: {
            const int next = event.key == KeyName::Home ? 0 : last;
            return next == page ? KeyAnswer::nothing() : show_page(next, PageShownBy::StripKey);
        }
        case KeyName::Up:
        // Taken so that the toolkit does not move the focus off the strip.
        case KeyName::Down: return KeyAnswer::nothing();
        default: return KeyAnswer::native();
    }
}

// The web's combobox: Down (with or without Alt) opens the list; while it is open Up and
// Down move in it, Enter picks, Esc and Alt+Up close it.
std::optional<KeyAnswer> web_list_key(const KeyEvent& event) {
    const Modifiers m = event.modifiers;
    // A key with Ctrl, Meta or Shift is not the combobox's; nullopt lets answer_key try its later
    // rules.
    if (m.ctrl || m.meta || m.shift) return std::nullopt;
    if (!event.list_open) {
        // While the list is closed only Down opens it. Enter then falls through and may compute.
        if (event.key == KeyName::Down) return of_kind(KeyAnswer::Kind::OpenList);
        return std::nullopt;
    }
    switch (event.key) {
        case KeyName::Down:
            // Alt+Down on an open list is swallowed, neither moving nor closing it.
            if (m.alt) return KeyAnswer::nothing();
            return KeyAnswer{.kind = KeyAnswer::Kind::MoveInList, .step = 1};
        case KeyName::Up:
            if (m.alt) return of_kind(KeyAnswer::Kind::CloseList);
            return KeyAnswer{.kind = KeyAnswer::Kind::MoveInList, .step = -1};
        case KeyName::Enter:
            // Alt+Enter fails none(m) in the Enter rule too, so it ends native.
            if (m.alt) return std::nullopt;
            return of_kind(KeyAnswer::Kind::PickFromList);
        case KeyName::Escape: return of_kind(KeyAnswer::Kind::CloseList);
        default: return std::nullopt;
    }
}

// The arrows go round the radio button's group, among its shown buttons, as Windows'
// do.
KeyAnswer choose_in_group(Control focused, bool backwards, const WindowView& window) {
    // Only shown buttons count. With three shown and the focus at index 0, going backwards gives
    // (0+2)%3 = 2, the last one. Fewer than two shown, or the focused one hidden, gives Nothing.
    std::vector<Control> group = radio_group(focused);
    std::erase_if(group, [&](Control member) { return !window.shown(member); });
    const auto at = std::find(group.begin(), group.end(), focused);
    if (group.size() < 2 || at == group.end()) return KeyAnswer::nothing();
    const std::size_t index = static_cast<std::size_t>(at - group.begin());
    // Adding size-1 rather than subtracting 1 keeps the unsigned index from going below zero.
    const Control next = group[(index + (backwards ? group.size() - 1 : 1)) % group.size()];
    return {.kind = KeyAnswer::Kind::Choose, .control = next};
}

}  // namespace

std::optional<Control> FocusPlace::focused_control() const {
    if (kind != Kind::Control) return std::nullopt;
    return control;
}

KeyAnswer answer_key(const KeyEvent& event, const WindowView& window) {
    // Checked first, so that no later rule acts on keys meant for the input method or the dialog.
    if (event.composing || event.dialog_open) return KeyAnswer::native();
    // Checked before the strip and Tab rules, so that page keys work from any focus.
    if (const int step = page_key_step(event)) return show_page(stepped_page(window.page, step), PageShownBy::Key);
    if (is_page_key_with_shift(event)) return KeyAnswer::nothing();
    const Modifiers m = event.modifiers;
    if (event.focus.kind == FocusPlace::Kind::Strip) {
        const KeyAnswer answer = strip_key(event, window.page);
        // A strip key with any modifier is taken and does nothing. Native answers fall through, so
        // Tab from the strip still walks.
        if (answer.kind != KeyAnswer::Kind::Native) return none(m) ? answer : KeyAnswer::nothing();
    }
    // On the web Ctrl+Tab is no page key, fails this test as well, and ends native for the
    // browser.
    if (event.key == KeyName::Tab && !m.ctrl && !m.alt && !m.meta) {
        const std::vector<Control> stops = tab_stops(window.page, window.shown, window.checked);
        const TabEnds ends = event.platform == Platform::Web ? TabEnds::Leave : TabEnds::Wrap;
        // A strip or empty focus gives nullopt here, which next_stop counts as the strip.
        const FocusTarget next = next_stop(stops, event.focus.focused_control(), m.shift, ends);
        // OutOfWindow comes only with Leave, and the browser then moves the focus itself.
        if (next.kind == FocusTarget::Kind::OutOfWindow) return KeyAnswer::native();
        return {.kind = KeyAnswer::Kind::Focus, .focus = next};
    }
    // Tried before Enter, so that Enter on an open list picks an item instead of computing.
    if (event.platform == Platform::Web && is_kind(event.focus, ControlKind::MaterialBox))
        if (const auto answer = web_list_key(event)) return *answer;
    // With a list open, Enter stays native so that the desktop combo box takes it.
    if (event.key == KeyName::Enter && none(m) && !event.list_open)
        if (const auto focused = event.focus.focused_control())
            if (const auto press = enter_press(*focused)) return {.kind = KeyAnswer::Kind::Press, .press = *press};
    if (event.key == KeyName::Escape && none(m) && !event.list_open && event.platform != Platform::Web)
        return of_kind(KeyAnswer::Kind::CloseWindow);
    const bool arrow = event.key == KeyName::Left || event.key == KeyName::Right || event.key == KeyName::Up ||
                       event.key == KeyName::Down;
    // Linux's toolkit goes round the group itself; browsers differ (WebKit stops at either
    // end), so the page is told what Windows does.
    if (arrow && none(m) && event.platform != Platform::Linux && is_kind(event.focus, ControlKind::RadioButton))
        return choose_in_group(event.focus.control, event.key == KeyName::Left || event.key == KeyName::Up, window);
    // Every key not claimed above is left to the toolkit.
    return KeyAnswer::native();
}

// A focus on the strip always stays. With a control focused, its visibility is tested; with none,
// the clicked control's is. If a shape button hides the group holding the focused box, the page's
// first stop gets the focus.
std::optional<FocusTarget> focus_after_click(Control clicked, const FocusPlace& focus, const WindowView& window) {
    if (focus.kind == FocusPlace::Kind::Strip) return std::nullopt;
    if (window.shown(focus.focused_control().value_or(clicked))) return std::nullopt;
    const std::optional<Control> first = first_control(window.page, window.shown, window.checked);
    // A page without stops gives no move.
    if (!first) return std::nullopt;
    return FocusTarget::on(*first);
}

}  // namespace machcalc
