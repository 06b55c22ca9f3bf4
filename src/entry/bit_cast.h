#pragma once
// std::bit_cast under another name: the libc++ of the WebAssembly toolchain (emscripten
// 3.1.6) has no std::bit_cast, while GCC and Clang both provide the builtin it is made of.
namespace machcalc {

template <typename To, typename From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

}  // namespace machcalc
