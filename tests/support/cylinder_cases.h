#pragma once
// The cylinder's case table: the boxes, the variant and the material, and the line or
// notice a click on its 计算 button gives. The core tests run it on the in-memory
// window, the command line's runner through machcalc-cli.
#include "support/weight_cases.h"

namespace machcalc::testing::cylinder_table {

struct CylinderCase {
    const char* name;
    const char* diameter;
    const char* length;
    const char* bore;
    bool hollow;
    int material;  // list position, or kTyped
    const char* typed_density;
    const char* label;   // expected label text
    const char* notice;  // expected notice, or nullptr
};

inline constexpr CylinderCase kCylinderCases[] = {
    CylinderCase{"SolidCopper", "100", "1000", "", false, 0, "", "材料重量= 69.9 (kg)", nullptr},
    CylinderCase{"HollowSteel", "100", "1000", "50", true, 1, "", "材料重量= 46.358 (kg)", nullptr},
    CylinderCase{"TypedDensity", "100", "1000", "", false, kTyped, "7.85", "材料重量= 61.654 (kg)", nullptr},
    CylinderCase{"SixDigitsShown", "300", "6000", "", false, 1, "", "材料重量= 3337.78 (kg)", nullptr},
    CylinderCase{"RoundsToZero", "1", "1", "", false, 2, "", "材料重量= 0 (kg)", nullptr},
    // The bore is a plain box: a pasted "5 0" is checked and weighed as 50, as
    // HollowSteel's bore (in copper).
    CylinderCase{"BoreWithSpaceWeighedAsChecked", "100", "1000", "5 0", true, 0, "", "材料重量= 52.425 (kg)",
                 nullptr},
    // "。" is the "." of a Chinese input method in Chinese punctuation mode.
    CylinderCase{"BoreWithChineseDecimalPoint", "100", "1000", "12。5", true, 0, "", "材料重量= 68.808 (kg)",
                 nullptr},
    CylinderCase{"TypedDensityWithChineseDecimalPoint", "100", "1000", "", false, kTyped, "7。85",
                 "材料重量= 61.654 (kg)", nullptr},
    CylinderCase{"SolidIgnoresBore", "100", "1000", "abc", false, 0, "", "材料重量= 69.9 (kg)", nullptr},
    CylinderCase{"DiameterBlank", "", "1000", "", false, 0, "", kInitialLabel, "必要参数不能为空"},
    CylinderCase{"LengthBlank", "100", "", "", false, 0, "", kInitialLabel, "必要参数不能为空"},
    CylinderCase{"DiameterFirst", "-5", "-3", "", false, 0, "", kInitialLabel, "直径≤ 0或输入含有非数字字符"},
    CylinderCase{"LengthNotPositive", "5", "-3", "", false, 0, "", kInitialLabel, "长度≤ 0或输入含有非数字字符"},
    CylinderCase{"DensityEmptied", "100", "1000", "", false, kTyped, "", kInitialLabel,
                 "材料比重≤ 0或输入含有非数字字符或参数为空"},
    CylinderCase{"DensityNotANumber", "100", "1000", "", false, kTyped, "steel", kInitialLabel,
                 "材料比重≤ 0或输入含有非数字字符或参数为空"},
    CylinderCase{"HollowBoreBlank", "100", "1000", "", true, 0, "", kInitialLabel,
                 "空心直径≤ 0或输入含有非数字字符"},
    CylinderCase{"HollowBoreEqual", "100", "1000", "100", true, 0, "", kInitialLabel,
                 "空心直径≤ 直径或输入含有非数字字符"},
    CylinderCase{"HollowBoreGreater", "100", "1000", "120", true, 0, "", kInitialLabel,
                 "空心直径≤ 直径或输入含有非数字字符"},
    CylinderCase{"InfiniteEntry", "1e39", "1000", "", false, 0, "", kInitialLabel, "计算结果超出范围"},
};

}  // namespace machcalc::testing::cylinder_table
