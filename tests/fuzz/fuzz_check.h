#pragma once
// A broken invariant ends the run with its reason; libFuzzer then keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace machcalc::fuzz {

inline void require(bool holds, const char* invariant, std::string_view detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n  [%.*s]\n", invariant, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace machcalc::fuzz
