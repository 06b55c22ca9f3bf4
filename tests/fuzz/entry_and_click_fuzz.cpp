// libFuzzer target over the entry rules and the five compute buttons, driven through
// the in-memory window. See window_input.h for what an input means.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "click_checks.h"
#include "entry_checks.h"
#include "window_input.h"

namespace {

// The input's last bytes as the bits of a value; missing bytes are zero.
template <class Value>
Value value_from_tail(std::string_view input) {
    unsigned char bits[sizeof(Value)] = {};
    const std::size_t n = std::min(input.size(), sizeof(Value));
    std::memcpy(bits, input.data() + input.size() - n, n);
    Value value;
    std::memcpy(&value, bits, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace machcalc::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    check_reading(input);
    for (const std::string_view line : lines_of(input)) check_reading(line);
    check_decimal_box(input);
    check_number_text(value_from_tail<float>(input));
    check_round_to(value_from_tail<double>(input), input.empty() ? 0 : static_cast<unsigned char>(input.front()) % 10);

    machcalc::InMemoryWindow window;
    check_click(window, set_up_window(input, window));
    return 0;
}
