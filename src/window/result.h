#pragma once
// How a calculation ends: one result line in its label, or one notice.
#include <string_view>

#include "window/toolkit.h"

namespace machcalc {

inline constexpr std::string_view kNoticeCaption = "信息提示";
// Shown instead of a result line whose value is infinite or not a number.
inline constexpr std::string_view kOutOfRangeNotice = "计算结果超出范围";

void show_notice(Toolkit& toolkit, std::string_view text);

// Replaces the label's text with prefix + number_text(value) + suffix.
void result_line(Toolkit& toolkit, Control label, std::string_view prefix, float value,
                 std::string_view suffix);

struct ResultFormat {
    Control label;
    std::string_view prefix;
    std::string_view suffix;
    int places;
};

// The result chain: round the single to the format's places, narrow again and write
// the line; a value that is not finite gives the out-of-range notice instead.
void write_result(Toolkit& toolkit, const ResultFormat& format, float value);

}  // namespace machcalc
