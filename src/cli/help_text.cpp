/*
 * Holds the command-line calculator's usage text in Chinese: the four ways to call it, the JSON
 * request and answer forms, the cut-list CSV columns and the exit statuses 0 and 2.
 */
#include "cli/help_text.h"

namespace machcalc::cli {

// A raw string literal, so the JSON quotes and the line breaks stand exactly as they are printed.
const std::string_view kHelpText = R"help(用法：
  machcalc-cli [请求文件]             逐行回答请求；没有文件名或文件名为 - 时读标准输入
  machcalc-cli --cut-list 下料单.csv  计算下料单的重量，写出带结果的CSV
  machcalc-cli --help                 显示本说明
  machcalc-cli --version              显示版本、版权和许可证

请求：每行一个JSON对象。每个值都是字符串，如同输入到窗口中对应的输入框后离开该框：
十进制输入框的输入过滤和离开时的规范化照样适用。
  圆柱  {"shape":"cylinder","diameter":…,"bore":…,"length":…}
        有"bore"为空心，没有为实心
  长方体 {"shape":"block","length":…,"width":…,"thickness":…,"arc":"none"|"2R"|"4R","radius":…}
        "none"和"2R"时的"radius"是窗口中隐藏的输入框的文字
  六角体 {"shape":"hexagon","across_flats":…,"length":…}
  重量请求可加"material"（从列表选：紫铜、45、铝、黄铜、不锈钢）或"density"（输入的比重），
  二者只能给出一个；都没有时材料框如启动时。
  螺旋下刀 {"ramp":{"hole":…,"tool":…,"depth":…}}
  三角函数 {"triangle":{"a":…,"b":…,"c":…,"alpha":…,"beta":…,"find":"a"|"b"|"c"|"alpha"|"beta"}}
        没有的键为空的输入框；没有"find"时未选择要求的数
  空行不是请求，没有回答。文件开头的BOM和行末的回车不算内容。

回答：每个请求一行，顺序相同：
  {"line":"材料重量= 69.9 (kg)"}   结果标签的文字
  {"notice":"必要参数不能为空"}     窗口显示的提示
  {"none":true}                     窗口什么也不显示
  {"error":"第3行：…"}              窗口不可能收到的请求：JSON有误、键重复、未知的键或形状、
                                    值不是字符串或含有控制字符、材料不在列表中等
  有错误的行不影响其他行。

下料单：UTF-8的CSV（可带BOM，逗号分隔，引号按RFC 4180）。表头为重量请求的键
（shape、diameter、bore、length、width、thickness、arc、radius、across_flats、material、
density）加quantity（不小于1的整数）；空单元格即没有这个键，空心圆柱要有bore。
写出带BOM的CSV：输入的各列，然后result（结果行或提示）、piece_kg（结果行的重量，写成
不带指数的小数）、row_kg（quantity×piece_kg）；最后一行的result为"合计"，row_kg为各行
row_kg的精确十进制和，piece_kg为计入的行数。有提示的行不计入。有错误的行在result中写明
行号和原因，不计入，其他行照常计算。

退出状态：
  0  每行都已回答
  2  有请求的回答是error，下料单有错误的行，或参数有误、文件无法读取
)help";

}  // namespace machcalc::cli
