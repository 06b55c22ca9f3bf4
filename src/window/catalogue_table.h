// Every control of the main window, one row each:
// X(name, kind, page, parent, x, y, width, height, initial text, font)
// A control placed directly on a page has the tab control 选择夹 as parent and its
// position is measured from the tab control's top-left corner; a control inside a
// group box is measured from the group box.
// clang-format off
#define MACHCALC_CATALOGUE(X) \
    X(选择夹,               TabControl,       -1, 选择夹,        0,   0, 616, 544, "",                    Song16) \
    /* material page */ \
    X(圆柱形单选框,         RadioButton,       0, 选择夹,       16,  32,  80,  24, "圆柱体",              Song16) \
    X(长方形单选框,         RadioButton,       0, 选择夹,      128,  32,  80,  24, "长方体",              Song16) \
    X(六角形单选框,         RadioButton,       0, 选择夹,      240,  32,  88,  24, "正六角体",            Song16) \
    X(长方体分组框,         GroupBox,          0, 选择夹,        8,  64, 304, 248, "请输入长方体参数",    Song16) \
    X(圆柱体分组框,         GroupBox,          0, 选择夹,       12,  64, 292, 240, "请输入圆柱体基本参数", Song16) \
    X(六角体分组框,         GroupBox,          0, 选择夹,        8,  72, 296, 184, "请输入六角体基本参数", Song16) \
    X(轮廓线标签1,          TransparentLabel,  0, 长方体分组框,  8,  28,  80,  24, "长度：(mm)",          Song16) \
    X(长方形长度编辑框,     DecimalBox,        0, 长方体分组框,104,  28,  88,  20, "",                    Song16) \
    X(透明标签2,            TransparentLabel,  0, 长方体分组框,  8,  59,  80,  24, "宽度：(mm)",          Song16) \
    X(长方形宽度编辑框,     DecimalBox,        0, 长方体分组框,104,  59,  88,  20, "",                    Song16) \
    X(料厚标签1,            TransparentLabel,  0, 长方体分组框,  8,  90,  80,  24, "料厚：(mm)",          Song16) \
    X(长方形料厚编辑框,     DecimalBox,        0, 长方体分组框,104,  90,  88,  20, "",                    Song16) \
    X(轮廓线标签2,          TransparentLabel,  0, 长方体分组框,  8, 121,  80,  24, "圆弧类型：",          Song16) \
    X(圆弧类型单选框无,     RadioButton,       0, 长方体分组框, 88, 120,  40,  24, "无",                  Song16) \
    X(圆弧类型单选框2R,     RadioButton,       0, 长方体分组框,136, 120,  40,  24, "2R",                  Song16) \
    X(圆弧类型单选框4R,     RadioButton,       0, 长方体分组框,192, 120,  48,  24, "4R",                  Song16) \
    X(料厚标签2,            TransparentLabel,  0, 长方体分组框,  8, 152,  72,  24, "材料比重：",          Song16) \
    X(长方形比重组合框,     MaterialBox,       0, 长方体分组框,104, 152,  88,  20, "",                    Song16) \
    X(长方体计算按钮,       Button,            0, 长方体分组框,216, 152,  72,  40, "计算",                KaiBold24) \
    X(圆弧标签,             TransparentLabel,  0, 长方体分组框,  8, 183,  72,  24, "圆弧：",              Song16) \
    X(长方形圆弧编辑框,     DecimalBox,        0, 长方体分组框,104, 184,  88,  20, "",                    Song16) \
    X(长方体重量标签,       TransparentLabel,  0, 长方体分组框,  8, 216, 288,  24, "材料重量：（kg）",    Song16) \
    X(轮廓线标签4,          TransparentLabel,  0, 圆柱体分组框,  8,  28,  80,  24, "直径：(mm)",          Song16) \
    X(圆柱直径编辑框,       DecimalBox,        0, 圆柱体分组框,108,  28,  88,  20, "",                    Song16) \
    X(透明标签3,            TransparentLabel,  0, 圆柱体分组框,  8,  64,  80,  24, "长度：(mm)",          Song16) \
    X(圆柱长度编辑框,       DecimalBox,        0, 圆柱体分组框,108,  62,  88,  20, "",                    Song16) \
    X(圆柱体计算按钮,       Button,            0, 圆柱体分组框,212,  64,  72,  40, "计算",                KaiBold24) \
    X(料厚标签3,            TransparentLabel,  0, 圆柱体分组框,  8, 100,  80,  24, "材料比重：",          Song16) \
    X(圆柱比重组合框,       MaterialBox,       0, 圆柱体分组框,108,  96,  90,  20, "",                    Song16) \
    X(料厚标签5,            TransparentLabel,  0, 圆柱体分组框,  8, 136,  80,  24, "材料比重：",          Song16) \
    X(圆柱实心单选框,       RadioButton,       0, 圆柱体分组框,100, 136,  80,  24, "实心",                Song16) \
    X(圆柱空心单选框,       RadioButton,       0, 圆柱体分组框,180, 136,  80,  24, "空心",                Song16) \
    X(空心直径标签,         TransparentLabel,  0, 圆柱体分组框,  8, 172,  80,  24, "空心直径：",          Song16) \
    X(圆柱空心直径编辑框,   EditBox,           0, 圆柱体分组框,108, 170,  88,  24, "",                    Song16) \
    X(圆柱体重量标签,       TransparentLabel,  0, 圆柱体分组框,  8, 208, 260,  24, "材料重量：（kg）",    Song16) \
    X(轮廓线标签3,          TransparentLabel,  0, 六角体分组框,  8,  28,  80,  24, "对边：(mm)",          Song16) \
    X(六角对边编辑框,       DecimalBox,        0, 六角体分组框, 96,  28,  88,  20, "",                    Song16) \
    X(六角体计算按钮,       Button,            0, 六角体分组框,200,  56,  80,  40, "计算",                KaiBold24) \
    X(透明标签4,            TransparentLabel,  0, 六角体分组框,  8,  66, 120,  24, "长度：(mm)",          Song16) \
    X(六角长度编辑框,       DecimalBox,        0, 六角体分组框, 96,  64,  88,  20, "",                    Song16) \
    X(料厚标签4,            TransparentLabel,  0, 六角体分组框,  8, 104, 120,  24, "材料比重：",          Song16) \
    X(六角比重组合框,       MaterialBox,       0, 六角体分组框, 96, 104,  90,  20, "",                    Song16) \
    X(六角体重量标签,       TransparentLabel,  0, 六角体分组框,  8, 144, 204,  24, "材料重量：（kg）",    Song16) \
    /* ramp-angle page */ \
    X(标签5,                Label,             1, 选择夹,        8,  40, 136,  24, "加工孔直径：(mm)",    Song16) \
    X(直径编辑框,           EditBox,           1, 选择夹,      152,  40, 136,  25, "",                    Song16) \
    X(标签6,                Label,             1, 选择夹,        8,  80, 112,  24, "刀具直径：(mm)",      Song16) \
    X(刀具直径编辑框,       EditBox,           1, 选择夹,      152,  80, 136,  25, "",                    Song16) \
    X(标签7,                Label,             1, 选择夹,        8, 120, 112,  24, "下刀深度：(mm)",      Song16) \
    X(下刀深度编辑框,       EditBox,           1, 选择夹,      152, 120, 136,  25, "",                    Song16) \
    X(按钮2,                Button,            1, 选择夹,      304,  56,  48,  80, "计算",                KaiBold32) \
    X(倾斜角度标签,         Label,             1, 选择夹,        8, 152, 296,  32, "倾斜角度 = ？",       Song16) \
    /* triangle page */ \
    X(图片框1,              PictureBox,        2, 选择夹,        0,  24, 608, 216, "",                    Song16) \
    X(分组框2,              GroupBox,          2, 选择夹,        8, 248, 600,  72, "请选择要求的数：",    Song19) \
    X(分组框1,              GroupBox,          2, 选择夹,        8, 328, 304, 208, "请输入已知参数：",    Song19) \
    X(标签10,               Label,             2, 选择夹,      320, 336, 264,  24, "注：已知参数最多可输入二项", Li19) \
    X(三角函数计算标签,     Label,             2, 选择夹,      320, 384, 288,  48, "计算结果：",          Song19) \
    X(三角函数计算按钮,     Button,            2, 选择夹,      408, 472,  88,  40, "计算",                KaiBold29) \
    X(直角边长a单选框,      RadioButton,       2, 分组框2,      16,  32, 104,  24, "直角边长α",           Song16) \
    X(直角边长b单选框,      RadioButton,       2, 分组框2,     136,  32, 112,  24, "直角边长 b",          Song16) \
    X(直角边长c单选框,      RadioButton,       2, 分组框2,     264,  32, 112,  24, "直角边长 c",          Song16) \
    X(角度a单选框,          RadioButton,       2, 分组框2,     384,  32,  88,  24, "角度α",               Song16) \
    X(角度b单选框,          RadioButton,       2, 分组框2,     496,  32,  80,  24, "角度β",               Song16) \
    X(标签9,                Label,             2, 分组框1,       8,  32, 128,  24, "直角边长α：(mm)",     Song16) \
    X(直角边长a编辑框,      EditBox,           2, 分组框1,     144,  32, 144,  24, "",                    Song16) \
    X(标签2,                Label,             2, 分组框1,       8,  68, 128,  24, "直角边长 b：(mm)",    Song16) \
    X(直角边长b编辑框,      EditBox,           2, 分组框1,     144,  64, 144,  24, "",                    Song16) \
    X(标签3,                Label,             2, 分组框1,       8, 104, 128,  24, "直角边长 c：(mm)",    Song16) \
    X(直角边长c编辑框,      EditBox,           2, 分组框1,     144, 104, 144,  24, "",                    Song16) \
    X(标签1,                Label,             2, 分组框1,       8, 140, 128,  24, "角度α：(度)",         Song16) \
    X(角度a编辑框,          EditBox,           2, 分组框1,     144, 136, 144,  24, "",                    Song16) \
    X(标签4,                Label,             2, 分组框1,       8, 176, 128,  24, "角度β：(度)",         Song16) \
    X(角度b编辑框,          EditBox,           2, 分组框1,     144, 176, 144,  24, "",                    Song16) \
    /* about page */ \
    X(编辑框3,              MultiLineEdit,     3, 选择夹,        0,  24, 552, 168, kAboutText,            Song16)
// clang-format on
