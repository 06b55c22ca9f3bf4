#pragma once
#include <string_view>

namespace machcalc {

// The text of the about page, lines separated by CR LF.
inline constexpr std::string_view kAboutText =
    "                                    \r\n"
    "                                  说明\r\n"
    "\r\n"
    "    本计算器是一款面向机械加工车间的计算软件，由 machcalc 项目制作。"
    "材料比重可任意输入参数。因本人水平有限，若程序缺陷造成的计算结果出错还望见谅。\r\n"
    "\r\n"
    "   \r\n"
    "       制作：machcalc 项目\r\n"
    "       程序：machcalc 机加工计算器\r\n"
    "    \r\n";

}  // namespace machcalc
