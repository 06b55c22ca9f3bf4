/*
 * Writes the window's entries and checked choices as a versioned, percent-encoded key=value text,
 * and reads such a text back into a window. Writing walks the page, the shape, core, arc and
 * target choices, then every form's keys, all through the add lambda, which drops over-long
 * values. Reading first parses every pair into a map. It then checks the radio choices through
 * choose, which runs each click handler on a WithoutDialogs wrapper, then fills boxes and
 * materials, and finally turns the page name into an index for the caller.
 */
#include "rules/window_state_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "entry/utf8.h"
#include "material/density.h"
#include "rules/decimal_box.h"
#include "rules/handlers.h"
#include "rules/pages.h"
#include "window/forms.h"

namespace machcalc {
namespace {

using namespace forms;

// Written as the start of every text, and compared whole with everything before the first "&" when
// a text is read.
constexpr std::string_view kVersion = "v=1";

// Percent-encoding by hand: this layer sees no toolkit, and its URL classes are the
// adapters' (Qt's, the browser's); the form must come out the same in every build.
bool unreserved(unsigned char c) {
    // These pass through unchanged; every other byte, each byte of a multi-byte UTF-8 character
    // included, is escaped.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string percent_encoded(std::string_view text) {
    // Each escaped byte becomes "%" and two upper-case hex digits, high nibble first: a space,
    // byte 0x20, comes out as "%20".
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

// Takes either case, so "%2f" and "%2F" decode alike; -1 marks any other character.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The decoded text, or none where an escape is bad, the bytes are no UTF-8 or hold a
// control character, which no box takes as text.
std::optional<std::string> percent_decoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // An escape needs two more characters after its "%"; with fewer left, the whole text is
        // rejected rather than the "%" kept.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hex_digit(text[i + 1]), low = hex_digit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // high × 16 + low rebuilds the byte: "%E4" gives 14 × 16 + 4 = 228. The UTF-8 check below
        // runs on the whole decoded text, not byte by byte.
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (first_invalid_utf8(decoded) || has_control_character(decoded)) return std::nullopt;
    return decoded;
}

// The first checked button in the list's order wins; with none checked the result is empty and the
// key is left out of the text.
std::optional<std::string_view> checked_choice(const Toolkit& window, std::span<const Choice> choices) {
    for (const Choice& choice : choices)
        if (window.checked(choice.radio)) return choice.text;
    return std::nullopt;
}

std::optional<std::string_view> checked_shape(const Toolkit& window) {
    for (const Form& form : kWeightForms)
        if (window.checked(*form.shape)) return form.name;
    return std::nullopt;
}

// The window as the handlers see it, but no notice or diagram window opens: a restored
// choice lays the window out as its click does, and shows nothing the user did not ask for.
class WithoutDialogs : public Toolkit {
public:
    // Holds a reference, so the wrapped window must outlive this object; every read and layout
    // call is passed straight through to it.
    explicit WithoutDialogs(Toolkit& window) : window_(window) {}
    std::string text(Control c) const override { return window_.text(c); }
    int list_selection(Control c) const override { return window_.list_selection(c); }
    bool checked(Control c) const override { return window_.checked(c); }
    int current_page() const override { return window_.current_page(); }
    void set_caption(Control c, std::string_view text) override { window_.set_caption(c, text); }
    void set_checked(Control c) override { window_.set_checked(c); }
    void set_visible(Control c, bool visible) override { window_.set_visible(c, visible); }
    void set_top(Control c, int top) override { window_.set_top(c, top); }
    void set_height(Control c, int height) override { window_.set_height(c, height); }
    void set_window_size(int width, int height) override { window_.set_window_size(width, height); }
    // Both are swallowed here: the handler still lays out and sizes the window but can raise
    // neither a notice nor the diagram window.
    void notice_box(std::string_view, std::string_view) override {}
    void open_modal_window(const DiagramWindowSpec&) override {}

private:
    Toolkit& window_;
};

// A choice already checked, as at start, is left as it is.
void choose(Toolkit& window, std::optional<Control> radio) {
    // Returning early for a checked button also keeps its handler from running a second time; an
    // unknown choice arrives empty and does nothing.
    if (!radio || window.checked(*radio)) return;
    WithoutDialogs quiet(window);
    // Checked before the handler runs, so the handler already sees this button as checked.
    quiet.set_checked(*radio);
    if (const ClickHandler handler = click_handler(*radio)) handler(quiet);
}

}  // namespace

std::string window_state_text(const Toolkit& window) {
    std::string text(kVersion);
    const auto add = [&text](std::string_view key, std::string_view value) {
        // An over-long value drops its whole pair rather than being cut short, so writing and
        // reading keep the same pairs.
        if (value.size() > kLongestValue) return;
        text.append("&").append(percent_encoded(key)).append("=").append(percent_encoded(value));
    };
    // A page index outside the page list writes no page key.
    if (const int page = window.current_page(); page >= 0 && page < page_count())
        add("page", pages()[static_cast<std::size_t>(page)].address_name);
    if (const auto shape = checked_shape(window)) add("shape", *shape);
    if (const auto core = checked_choice(window, kCores)) add("core", *core);
    if (const auto arc = checked_choice(window, kArcTypes)) add("arc", *arc);
    if (const auto target = checked_choice(window, kTargets)) add("find", *target);
    for (const Form* form : kForms) {
        const std::string prefix = std::string(form->name) + ".";
        for (const FormKey& key : form->keys) {
            // Written only when the box holds text, so an empty box and a missing key read back
            // the same way.
            if (key.role == KeyRole::Box || key.role == KeyRole::Bore) {
                if (const std::string box = window.text(key.box); !box.empty()) add(prefix + std::string(key.name), box);
            } else if (key.role == KeyRole::Material) {
                const int selection = window.list_selection(key.box);
                const std::string box = window.text(key.box);
                // With no list item selected, the box's own text goes out as the density, even
                // when empty; with one selected, its table name goes out as the material unless
                // the box is empty.
                if (selection < 0)
                    add(prefix + "density", box);
                else if (!box.empty())
                    add(prefix + "material", DENSITY_TABLE.at(static_cast<std::size_t>(selection)).name);
            }
        }
    }
    return text;
}

std::optional<int> restore_window_state(Toolkit& window, const MaterialEntry& material, std::string_view text) {
    // Compares everything before the first "&", or the whole text when there is none; an empty
    // text fails this test too.
    if (text.substr(0, std::min(text.size(), text.find('&'))) != kVersion) return std::nullopt;
    std::map<std::string, std::string, std::less<>> pairs;
    // Using start <= size lets a text ending in "&" yield one last empty pair, which has no "="
    // and is skipped; the loop stops once start passes the end.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        auto key = percent_decoded(pair.substr(0, equals));
        auto value = percent_decoded(pair.substr(equals + 1));
        // A key seen twice keeps its last valid value; the version's own "v" pair lands in the map
        // as well, but no lookup asks for it.
        if (key && value && value->size() <= kLongestValue) pairs[std::move(*key)] = std::move(*value);
    }
    const auto value_of = [&pairs](std::string_view key) -> const std::string* {
        const auto found = pairs.find(key);
        return found == pairs.end() ? nullptr : &found->second;
    };

    // The shape last: its handler lays out its group by the other choices.
    if (const std::string* core = value_of("core")) choose(window, chosen(kCores, *core));
    if (const std::string* arc = value_of("arc")) choose(window, chosen(kArcTypes, *arc));
    if (const std::string* target = value_of("find")) choose(window, chosen(kTargets, *target));
    // The value is matched against each weight form's name; an unknown shape checks nothing.
    if (const std::string* shape = value_of("shape"))
        for (const Form& form : kWeightForms)
            if (form.name == *shape) choose(window, form.shape);

    for (const Form* form : kForms) {
        const std::string prefix = std::string(form->name) + ".";
        for (const FormKey& key : form->keys) {
            const std::string* value = value_of(prefix + std::string(key.name));
            if (!value) continue;
            switch (key.role) {
                case KeyRole::Box:
                case KeyRole::Bore: {
                    std::string box = *value;
                    // When decimal_box_made_whole gives nothing back, the text is set as it was
                    // read.
                    if (spec_of(key.box).kind == ControlKind::DecimalBox)
                        if (auto whole = decimal_box_made_whole(box, TextSelection{0, 0})) box = std::move(whole->text);
                    window.set_caption(key.box, box);
                    break;
                }
                case KeyRole::Material:
                    // A material name that material_position does not know is skipped, and the box
                    // is left as it was.
                    if (const auto position = material_position(*value)) material.pick(key.box, *position);
                    break;
                case KeyRole::Density:
                    material.type(key.box, *value);
                    break;
                // Arc and target keys are choices, already restored above under their own names.
                case KeyRole::Arc:
                case KeyRole::Target:
                    break;
            }
        }
    }

    // An unknown or missing page name returns nothing, and the caller then picks the page itself.
    if (const std::string* page = value_of("page"))
        for (int at = 0; at < page_count(); ++at)
            if (pages()[static_cast<std::size_t>(at)].address_name == *page) return at;
    return std::nullopt;
}

}  // namespace machcalc
