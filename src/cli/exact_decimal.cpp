/*
 * Implements non-negative exact decimals as digit vectors, least significant first, scaled by
 * places_. The private constructor normalises every result by removing high zeros and low zeros
 * after the point, so equal values have equal text. parse builds digits from text and shifts
 * places by the exponent; operator+ aligns both numbers to the larger places before adding digit
 * by digit; operator* multiplies digit columns and adds the places; text writes the digits back
 * with the point.
 */
#include "cli/exact_decimal.h"

#include <algorithm>
#include <charconv>

namespace machcalc::cli {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits are stored low first, so the number's leading zeros sit at the back of the vector.
void drop_leading_zeros(std::vector<std::uint8_t>& digits) {
    while (!digits.empty() && digits.back() == 0) digits.pop_back();
}

}  // namespace

ExactDecimal::ExactDecimal(std::vector<std::uint8_t> digits, int places) : digits_(std::move(digits)), places_(places) {
    drop_leading_zeros(digits_);
    // Trailing zeros after the point carry nothing; dropping them keeps numbers short.
    std::size_t zeros = 0;
    // 1.500 is stored as [0,0,5,1] with 3 places; two zeros go, leaving [5,1] with 1 place, that
    // is 1.5.
    while (places_ > 0 && zeros < digits_.size() && digits_[zeros] == 0) {
        ++zeros;
        --places_;
    }
    digits_.erase(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(zeros));
    // Zero always ends as no digits and no places, the same as a default ExactDecimal.
    if (digits_.empty()) places_ = 0;
}

std::optional<ExactDecimal> ExactDecimal::parse(std::string_view text) {
    const std::size_t exponent_at = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponent_at);
    int exponent = 0;
    if (exponent_at != std::string_view::npos) {
        std::string_view written = text.substr(exponent_at + 1);
        if (written.starts_with('+')) written.remove_prefix(1);
        // At most six characters keeps the exponent within int: "1.23457e+006" leaves "006", which
        // reads as 6.
        if (written.empty() || written.size() > 6) return std::nullopt;
        const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), exponent);
        if (error != std::errc() || end != written.data() + written.size()) return std::nullopt;
    }
    std::vector<std::uint8_t> digits;
    int places = 0;
    bool point = false;
    for (const char c : mantissa) {
        // A second point falls to the else branch and fails; "." alone fails below for lack of
        // digits.
        if (c == '.' && !point) {
            point = true;
        } else if (is_digit(c)) {
            digits.push_back(static_cast<std::uint8_t>(c - '0'));
            if (point) ++places;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty()) return std::nullopt;
    std::reverse(digits.begin(), digits.end());
    // "1.23457e+006": 123457 with 5 places becomes -1 places, so one zero goes at the low end,
    // giving 1234570. "5e-004" ends with 4 places, 0.0005.
    places -= exponent;
    if (places < 0) {
        digits.insert(digits.begin(), static_cast<std::size_t>(-places), 0);
        places = 0;
    }
    return ExactDecimal(std::move(digits), places);
}

ExactDecimal ExactDecimal::with_places(int places) const {
    ExactDecimal widened = *this;
    // Callers pass places no smaller than places_, as operator+ does with the larger of both; the
    // added low zeros keep the value.
    widened.digits_.insert(widened.digits_.begin(), static_cast<std::size_t>(places - places_), 0);
    widened.places_ = places;
    return widened;
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const {
    const int places = std::max(places_, other.places_);
    const ExactDecimal a = with_places(places), b = other.with_places(places);
    std::vector<std::uint8_t> sum;
    unsigned carry = 0;
    // The loop goes on while a carry is left: 0.5 + 0.75 at 2 places is 50 + 75 = 125, so 1.25.
    for (std::size_t i = 0; i < std::max(a.digits_.size(), b.digits_.size()) || carry; ++i) {
        unsigned digit = carry;
        if (i < a.digits_.size()) digit += a.digits_[i];
        if (i < b.digits_.size()) digit += b.digits_[i];
        sum.push_back(static_cast<std::uint8_t>(digit % 10));
        carry = digit / 10;
    }
    return ExactDecimal(std::move(sum), places);
}

ExactDecimal ExactDecimal::operator*(const ExactDecimal& other) const {
    // One column per digit position of the product, with one spare; carries are resolved
    // afterwards in a single pass.
    std::vector<unsigned> columns(digits_.size() + other.digits_.size() + 1, 0);
    for (std::size_t i = 0; i < digits_.size(); ++i)
        for (std::size_t j = 0; j < other.digits_.size(); ++j) columns[i + j] += digits_[i] * other.digits_[j];
    std::vector<std::uint8_t> product;
    unsigned carry = 0;
    for (const unsigned column : columns) {
        const unsigned digit = column + carry;
        product.push_back(static_cast<std::uint8_t>(digit % 10));
        carry = digit / 10;
    }
    for (; carry; carry /= 10) product.push_back(static_cast<std::uint8_t>(carry % 10));
    // Places add up: 0.5 × 0.3 is 5 × 3 = 15 with 2 places, so 0.15.
    return ExactDecimal(std::move(product), places_ + other.places_);
}

std::string ExactDecimal::text() const {
    std::vector<std::uint8_t> digits = digits_;
    // Pads so that one digit stands before the point: 0.135, stored [5,3,1] with 3 places, becomes
    // four digits; zero becomes a single 0.
    if (digits.size() <= static_cast<std::size_t>(places_)) digits.resize(static_cast<std::size_t>(places_) + 1, 0);
    std::string written;
    for (std::size_t i = digits.size(); i-- > 0;) {
        written.push_back(static_cast<char>('0' + digits[i]));
        // The point follows the digit at index places_, the last one before the fractional digits.
        if (i == static_cast<std::size_t>(places_) && places_ > 0) written.push_back('.');
    }
    return written;
}

}  // namespace machcalc::cli
