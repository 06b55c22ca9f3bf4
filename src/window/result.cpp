/*
 * Ends a calculation in one of two ways: one line written to the result label, or a message box
 * under the shared notice caption.
 */
#include "window/result.h"

#include <cmath>
#include <string>

#include "entry/number_text.h"
#include "entry/rounding.h"

namespace machcalc {

void show_notice(Toolkit& toolkit, std::string_view text) { toolkit.notice_box(text, kNoticeCaption); }

void result_line(Toolkit& toolkit, Control label, std::string_view prefix, float value,
                 std::string_view suffix) {
    std::string line(prefix);
    line += number_text(value);
    line += suffix;
    toolkit.set_caption(label, line);
}

void write_result(Toolkit& toolkit, const ResultFormat& format, float value) {
    // The check runs on the value after rounding and narrowing, so it sees exactly the number the
    // line would show.
    const float shown = to_single(round_to(value, format.places));
    if (!std::isfinite(shown)) {
        show_notice(toolkit, kOutOfRangeNotice);
        return;
    }
    result_line(toolkit, format.label, format.prefix, shown, format.suffix);
}

}  // namespace machcalc
