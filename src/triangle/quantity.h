#pragma once
// The five quantities of a right triangle, their values and the controls that hold them.
#include <array>
#include <cstddef>

#include "window/catalogue.h"

namespace machcalc {

// Leg a and leg b meet at the right angle and c is the hypotenuse; angle α lies
// opposite leg a and angle β opposite leg b. The page always takes them in this order.
enum class TriangleQuantity { SideA, SideB, SideC, Alpha, Beta };

inline constexpr std::size_t kTriangleQuantityCount = 5;

constexpr std::size_t index_of(TriangleQuantity quantity) { return static_cast<std::size_t>(quantity); }

// One single per quantity: lengths in mm, angles in degrees.
class TriangleValues {
public:
    float& operator[](TriangleQuantity quantity) { return values_[index_of(quantity)]; }
    float operator[](TriangleQuantity quantity) const { return values_[index_of(quantity)]; }

private:
    std::array<float, kTriangleQuantityCount> values_{};
};

struct QuantityControls {
    TriangleQuantity quantity;
    Control box;     // where the user types a known value
    Control target;  // the radio button that asks for this quantity
};

inline constexpr QuantityControls kQuantityControls[] = {
    {TriangleQuantity::SideA, Control::直角边长a编辑框, Control::直角边长a单选框},
    {TriangleQuantity::SideB, Control::直角边长b编辑框, Control::直角边长b单选框},
    {TriangleQuantity::SideC, Control::直角边长c编辑框, Control::直角边长c单选框},
    {TriangleQuantity::Alpha, Control::角度a编辑框, Control::角度a单选框},
    {TriangleQuantity::Beta, Control::角度b编辑框, Control::角度b单选框},
};
// controls_of indexes the table by quantity. A plain loop: clang 14 does not take
// libstdc++ 12's iota_view for a range.
static_assert(std::size(kQuantityControls) == kTriangleQuantityCount);
static_assert([] {
    for (std::size_t i = 0; i < kTriangleQuantityCount; ++i)
        if (index_of(kQuantityControls[i].quantity) != i) return false;
    return true;
}());

constexpr const QuantityControls& controls_of(TriangleQuantity quantity) {
    return kQuantityControls[index_of(quantity)];
}

}  // namespace machcalc
