/*
 * Checks the entry rules on arbitrary input: reading a text three ways, the characters a decimal
 * box keeps, the text shown for a single, and rounding. check_reading feeds every value it reads
 * into check_number_text and check_round_to, so one fuzz text exercises all of them. Each check
 * ends the run through require at the first broken invariant. significant_digits parses the shown
 * text against a strict grammar, so any stray form fails instead of being counted.
 */
#include "entry_checks.h"

#include <cmath>
#include <limits>
#include <string>

#include "entry/decimal_entry_box.h"
#include "entry/number_reading.h"
#include "entry/number_text.h"
#include "entry/rounding.h"
#include "fuzz_check.h"

namespace machcalc::fuzz {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The significant digits of a finite number text -?d+(.d+)?(e[+-]ddd+)?, or -1 when
// the text is not of that form.
int significant_digits(std::string_view text) {
    // Only the mantissa's digits are collected; exponent digits are skipped. Leading zeros are
    // dropped at the end, so "0.00120" collects "000120" and gives 3, since trailing zeros count.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    std::string digits;
    const auto take_digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && is_digit(text[i])) digits.push_back(text[i++]);
        return i > start;
    };
    // A lone "-" or a leading point, as in ".5", has no digits and is rejected.
    if (!take_digits()) return -1;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!take_digits()) return -1;
    }
    if (i < text.size() && text[i] == 'e') {
        // An exponent needs a sign and at least three digits, so "1e+005" passes while "1e5" and
        // "1e+05" give -1.
        if (++i == text.size() || (text[i] != '+' && text[i] != '-')) return -1;
        const std::size_t start = ++i;
        while (i < text.size() && is_digit(text[i])) ++i;
        if (i - start < 3) return -1;
    }
    if (i != text.size()) return -1;
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

}  // namespace

void check_reading(std::string_view text) {
    // text_to_number, read_number and decimal_box_number all read the same text, and each must
    // yield a number even for garbage input.
    for (const double value : {text_to_number(text), read_number(text), decimal_box_number(text)}) {
        require(!std::isnan(value), "a text reads as not-a-number", text);
        check_number_text(to_single(value));
        check_round_to(value, 3);
        check_round_to(value, 4);
    }
}

void check_decimal_box(std::string_view text) {
    // Bytes of 0x80 and above fail whether char is signed or not. Control characters 0..0x1F and
    // 0x7F pass.
    for (const char c : decimal_box_typed_text(text))
        require(is_digit(c) || c == '-' || c == '.' || (c >= 0 && c < 0x20) || c == 0x7F,
                "a decimal entry box takes a character that cannot belong to a number", text);
    const std::string shown = decimal_box_normalised_text(text);
    // Normalising must be idempotent: normalising the shown text again leaves it unchanged.
    require(decimal_box_normalised_text(shown) == shown, "a decimal entry box's normalised text normalises again",
            text);
}

void check_number_text(float value) {
    const std::string text = number_text(value);
    if (std::isnan(value)) return require(text == "nan", "not-a-number is not shown as nan", text);
    if (std::isinf(value)) return require(text == (value < 0 ? "-inf" : "inf"), "an infinity's text", text);

    const int digits = significant_digits(text);
    require(digits >= 0, "a number text is not a plain decimal number", text);
    require(digits <= 6, "a number text has more than six significant digits", text);

    const double shown = text_to_number(text);
    const double exact = value;
    // The bound is 5e-6 of the value plus a hair. For example, 123456.7f shown as "123457" is off
    // by about 0.3, within the bound of about 0.617.
    require(std::fabs(shown - exact) <= 5.000001e-6 * std::fabs(exact),
            "a number text is not within half a unit of its sixth digit", text);
    // Zero is skipped, so the text of a negative zero may read back as either signed zero.
    require(value == 0.0f || std::signbit(shown) == std::signbit(exact), "a number text lost the sign", text);

    const float read_back = to_single(shown);
    // Reading the text into a single and showing it again must give back the same text, so each
    // text stands for one shown value.
    require(number_text(read_back) == text, "the single a number text reads back as shows another text", text);
}

void check_round_to(double value, int places) {
    const double rounded = round_to(value, places);
    const std::string detail = std::to_string(value) + " to " + std::to_string(places) + " places";
    // NaN and the infinities return early because the arithmetic bounds below do not apply to
    // them.
    if (std::isnan(value)) return require(std::isnan(rounded), "not-a-number rounds to a number", detail);
    if (std::isinf(value)) return require(rounded == value, "an infinity rounds to something else", detail);

    const double scale = std::pow(10.0, places);
    // Below 2^50 units of the last place a double resolves that unit to an eighth or
    // finer; far beyond, rounding to the place is only noise (and singles, which the
    // program rounds, are whole numbers there).
    if (std::fabs(value) * scale >= 0x1p50) return;
    // ulp is the spacing of doubles at the larger of the two magnitudes, so the slack grows with
    // the numbers compared.
    const double ulp = std::nextafter(std::fmax(std::fabs(value), std::fabs(rounded)),
                                      std::numeric_limits<double>::infinity()) -
                       std::fmax(std::fabs(value), std::fabs(rounded));
    // The rule's nudge of 1e-12 units and the rounding of its product and quotient.
    const double slack = 1.1e-12 / scale + 4 * ulp;
    require(std::fabs(rounded - value) <= 0.5 / scale + slack, "rounding moved a value by more than half a unit",
            detail);
    require(std::signbit(rounded) == std::signbit(value), "rounding changed the sign", detail);
    // Rounding must be idempotent and odd: round_to(-x) must equal -round_to(x), so a half rounds
    // the same way in magnitude on both sides of zero.
    require(round_to(rounded, places) == rounded, "a rounded value rounds to another", detail);
    require(round_to(-value, places) == -rounded, "rounding is not symmetric about zero", detail);
}

}  // namespace machcalc::fuzz
