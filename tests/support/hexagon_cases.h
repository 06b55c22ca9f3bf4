#pragma once
// The hexagonal prism's case table: the boxes and the material, and the line or notice
// a click on its 计算 button gives. The core tests run it on the in-memory window, the
// command line's runner through machcalc-cli.
#include "support/weight_cases.h"

namespace machcalc::testing::hexagon_table {

inline constexpr const char* kBlank = "必要参数不能为空";
inline constexpr const char* kAcrossFlats = "对边≤ 0或输入含有非数字字符";
inline constexpr const char* kLength = "长度≤ 0或输入含有非数字字符";
inline constexpr const char* kDensity = "材料比重≤ 0或输入含有非数字字符或参数为空";

inline constexpr int kSteel45 = 1;
inline constexpr int kBrass = 3;
inline constexpr int kStainless = 4;

struct HexagonCase {
    const char* name;
    const char* across_flats;
    const char* length;
    int material;  // list position, or kTyped
    const char* typed_density;
    const char* label;   // expected label text
    const char* notice;  // expected notice, or nullptr
};

inline constexpr HexagonCase kHexagonCases[] = {
    HexagonCase{"Brass", "30", "1000", kBrass, "", "材料重量= 6.628 (kg)", nullptr},
    HexagonCase{"Stainless", "30", "1000", kStainless, "", "材料重量= 6.082 (kg)", nullptr},
    HexagonCase{"Steel45", "24", "500", kSteel45, "", "材料重量= 1.964 (kg)", nullptr},
    HexagonCase{"TypedDensity", "30", "1000", kTyped, "8.5", "材料重量= 6.628 (kg)", nullptr},
    HexagonCase{"AcrossFlatsBlank", "", "1000", kBrass, "", kInitialLabel, kBlank},
    HexagonCase{"LengthBlank", "30", "", kBrass, "", kInitialLabel, kBlank},
    HexagonCase{"AcrossFlatsNotPositive", "-30", "1000", kBrass, "", kInitialLabel, kAcrossFlats},
    HexagonCase{"AcrossFlatsBeforeLength", "-30", "-1", kBrass, "", kInitialLabel, kAcrossFlats},
    HexagonCase{"LengthBeforeDensity", "30", "-1", kTyped, "", kInitialLabel, kLength},
    HexagonCase{"DensityEmptied", "30", "1000", kTyped, "", kInitialLabel, kDensity},
    HexagonCase{"InfiniteEntry", "1e39", "1000", kBrass, "", kInitialLabel, "计算结果超出范围"},
};

}  // namespace machcalc::testing::hexagon_table
