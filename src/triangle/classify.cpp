#include "triangle/classify.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "window/entry_box.h"
#include "entry/number_reading.h"
#include "window/result.h"
#include "entry/rounding.h"

namespace machcalc {
namespace {

using enum TriangleQuantity;

constexpr std::string_view kNothingEnteredNotice = "请输入参数";
constexpr std::string_view kWrongInputNotice = "你输入的参数有误";
constexpr std::string_view kNoTargetNotice = "请选择你要求的数";

// A test of the entered values and the notice shown when it fails.
struct Check {
    bool (*passes)(const TriangleValues&) = nullptr;
    std::string_view notice;
};

template <TriangleQuantity quantity>
bool positive(const TriangleValues& values) {
    return is_positive(values[quantity]);
}

// The formulas would still give numbers for an angle of 90° or more, but they would
// describe no right triangle.
template <TriangleQuantity angle>
bool acute(const TriangleValues& values) {
    return values[angle] < 90.0f;
}

template <TriangleQuantity leg>
bool shorter_than_hypotenuse(const TriangleValues& values) {
    return values[SideC] > values[leg];
}

constexpr Check kSideAPositive{positive<SideA>, "直角边长α≤ 0或输入含有非数字字符"};
constexpr Check kSideBPositive{positive<SideB>, "直角边长b≤ 0或输入含有非数字字符"};
constexpr Check kSideCPositive{positive<SideC>, "直角边长c≤ 0或输入含有非数字字符"};
constexpr Check kAlphaPositive{positive<Alpha>, "角度α≤ 0或输入含有非数字字符"};
constexpr Check kBetaPositive{positive<Beta>, "角度β≤ 0或输入含有非数字字符"};
constexpr Check kAlphaAcute{acute<Alpha>, "角度α≥ 90"};
constexpr Check kBetaAcute{acute<Beta>, "角度β≥ 90"};
constexpr Check kSideCLongerThanA{shorter_than_hypotenuse<SideA>, "直角边长c ≤直角边长α"};
constexpr Check kSideCLongerThanB{shorter_than_hypotenuse<SideB>, "直角边长c ≤ 直角边长b"};

// Up to three checks, run in the order written.
class CheckList {
public:
    constexpr CheckList(std::initializer_list<Check> checks) {
        for (const Check& check : checks) checks_[size_++] = check;
    }
    const Check* begin() const { return checks_.data(); }
    const Check* end() const { return checks_.data() + size_; }

private:
    std::array<Check, 3> checks_{};
    std::size_t size_ = 0;
};

struct PairRule {
    KnownPair pair;
    std::array<TriangleQuantity, 2> known;
    // The three quantities the pair solves for, in the order their buttons are consulted.
    std::array<TriangleQuantity, 3> targets;
    // Where both known values are bad, the first check decides which notice is seen.
    CheckList checks;
};

constexpr PairRule kPairRules[] = {
    {KnownPair::SideASideB, {SideA, SideB}, {SideC, Alpha, Beta}, {kSideAPositive, kSideBPositive}},
    {KnownPair::SideASideC, {SideA, SideC}, {SideB, Alpha, Beta}, {kSideAPositive, kSideCPositive, kSideCLongerThanA}},
    {KnownPair::SideAAlpha, {SideA, Alpha}, {SideB, SideC, Beta}, {kSideAPositive, kAlphaPositive, kAlphaAcute}},
    {KnownPair::SideABeta, {SideA, Beta}, {SideC, SideB, Alpha}, {kSideAPositive, kBetaPositive, kBetaAcute}},
    {KnownPair::SideBSideC, {SideB, SideC}, {SideA, Alpha, Beta}, {kSideCPositive, kSideBPositive, kSideCLongerThanB}},
    {KnownPair::SideBAlpha, {SideB, Alpha}, {SideA, SideC, Beta}, {kAlphaPositive, kAlphaAcute, kSideBPositive}},
    {KnownPair::SideBBeta, {SideB, Beta}, {SideA, SideC, Alpha}, {kBetaPositive, kBetaAcute, kSideBPositive}},
    {KnownPair::SideCAlpha, {SideC, Alpha}, {SideA, SideB, Beta}, {kAlphaPositive, kAlphaAcute, kSideCPositive}},
    {KnownPair::SideCBeta, {SideC, Beta}, {SideA, SideB, Alpha}, {kBetaPositive, kBetaAcute, kSideCPositive}},
};

struct Entries {
    TriangleValues values;
    std::vector<TriangleQuantity> filled;  // in the page's order
};

// Every box is read on every click, used or not. Whether a box is filled is judged on
// its raw text, so a box of spaces is filled and reads as 0.
Entries read_entries(const Toolkit& toolkit) {
    Entries entries;
    for (const auto& [quantity, box, target] : kQuantityControls) {
        const std::string text = toolkit.text(box);
        entries.values[quantity] = read_entry(toolkit, box);
        if (!is_blank(text)) entries.filled.push_back(quantity);
    }
    return entries;
}

const PairRule* rule_for(const std::vector<TriangleQuantity>& filled) {
    const auto rule = std::find_if(std::begin(kPairRules), std::end(kPairRules), [&](const PairRule& candidate) {
        return std::equal(candidate.known.begin(), candidate.known.end(), filled.begin(), filled.end());
    });
    return rule == std::end(kPairRules) ? nullptr : rule;
}

bool any_target_checked(const Toolkit& toolkit) {
    return std::any_of(std::begin(kQuantityControls), std::end(kQuantityControls),
                       [&](const QuantityControls& controls) { return toolkit.checked(controls.target); });
}

}  // namespace

std::optional<SolveRequest> classify_triangle_input(Toolkit& toolkit) {
    const Entries entries = read_entries(toolkit);
    const PairRule* const rule = rule_for(entries.filled);

    if (entries.filled.empty()) {
        show_notice(toolkit, kNothingEnteredNotice);
        return std::nullopt;
    }
    // Three or more values over-determine the triangle and the two angles alone leave
    // its size open: both are reported before the target is asked for.
    if (entries.filled.size() > 1 && !rule) {
        show_notice(toolkit, kWrongInputNotice);
        return std::nullopt;
    }
    if (!any_target_checked(toolkit)) {
        show_notice(toolkit, kNoTargetNotice);
        return std::nullopt;
    }
    // One value fixes nothing yet: the click is ignored without a word.
    if (entries.filled.size() == 1) return std::nullopt;

    const auto target = std::find_if(
        rule->targets.begin(), rule->targets.end(), [&](TriangleQuantity quantity) { return toolkit.checked(controls_of(quantity).target); });
    // The checked target is one of the two values the user already knows.
    if (target == rule->targets.end()) {
        show_notice(toolkit, kWrongInputNotice);
        return std::nullopt;
    }
    for (const Check& check : rule->checks) {
        if (!check.passes(entries.values)) {
            show_notice(toolkit, check.notice);
            return std::nullopt;
        }
    }
    return SolveRequest{rule->pair, *target, entries.values};
}

}  // namespace machcalc
