// Time of one click on each compute button through the in-memory window: a typical
// valid entry and a typical entry that ends in a notice.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "entry/arithmetic.h"
#include "in_memory/in_memory_window.h"
#include "rules/window_rules.h"

namespace {

using namespace machcalc;
using enum Control;

// Notices are counted, not kept, so that millions of clicks use no growing memory.
class BenchWindow : public InMemoryWindow {
public:
    void notice_box(std::string_view, std::string_view) override { ++notices; }
    long notices = 0;
};

struct Click {
    const char* name;
    Control button;
    std::function<void(BenchWindow&)> enter;
    bool notice;  // what the entries lead to, checked before timing
};

const Click kClicks[] = {
    {"cylinder/hollow", 圆柱体计算按钮,
     [](BenchWindow& w) {
         w.type(圆柱直径编辑框, "100"); w.type(圆柱长度编辑框, "1000"); w.type(圆柱空心直径编辑框, "50");
         w.pick(圆柱比重组合框, 1); w.set_checked(圆柱空心单选框);
     },
     false},
    {"cylinder/bore_too_wide", 圆柱体计算按钮,
     [](BenchWindow& w) {
         w.type(圆柱直径编辑框, "100"); w.type(圆柱长度编辑框, "1000"); w.type(圆柱空心直径编辑框, "120");
         w.set_checked(圆柱空心单选框);
     },
     true},
    {"block/4r", 长方体计算按钮,
     [](BenchWindow& w) {
         w.type(长方形长度编辑框, "1000"); w.type(长方形宽度编辑框, "50"); w.type(长方形料厚编辑框, "10");
         w.type(长方形圆弧编辑框, "2"); w.pick(长方形比重组合框, 2); w.set_checked(圆弧类型单选框4R);
     },
     false},
    {"block/radius_too_large", 长方体计算按钮,
     [](BenchWindow& w) {
         w.type(长方形长度编辑框, "1000"); w.type(长方形宽度编辑框, "50"); w.type(长方形料厚编辑框, "10");
         w.type(长方形圆弧编辑框, "30"); w.set_checked(圆弧类型单选框4R);
     },
     true},
    {"hexagon/brass", 六角体计算按钮,
     [](BenchWindow& w) { w.type(六角对边编辑框, "30"); w.type(六角长度编辑框, "1000"); w.pick(六角比重组合框, 3); },
     false},
    {"hexagon/typed_density_not_a_number", 六角体计算按钮,
     [](BenchWindow& w) { w.type(六角对边编辑框, "30"); w.type(六角长度编辑框, "1000"); w.type(六角比重组合框, "钢"); },
     true},
    {"ramp/hole20_tool10_depth1", 按钮2,
     [](BenchWindow& w) { w.type(直径编辑框, "20"); w.type(刀具直径编辑框, "10"); w.type(下刀深度编辑框, "1"); },
     false},
    {"ramp/tool_wider_than_hole", 按钮2,
     [](BenchWindow& w) { w.type(直径编辑框, "10"); w.type(刀具直径编辑框, "20"); w.type(下刀深度编辑框, "1"); },
     true},
    {"triangle/legs_to_hypotenuse", 三角函数计算按钮,
     [](BenchWindow& w) { w.type(直角边长a编辑框, "3"); w.type(直角边长b编辑框, "4"); w.set_checked(直角边长c单选框); },
     false},
    {"triangle/no_target", 三角函数计算按钮,
     [](BenchWindow& w) { w.type(直角边长a编辑框, "3"); w.type(直角边长b编辑框, "4"); }, true},
};

void click(benchmark::State& state, const Click& c) {
    BenchWindow window;
    on_main_window_created(window);
    c.enter(window);
    window.click(c.button);
    if ((window.notices > 0) != c.notice) state.SkipWithError("the entries do not lead where the case says");
    for (auto _ : state) window.click(c.button);
}

}  // namespace

int main(int argc, char** argv) {
    arith::set_extended_precision_mode();
    for (const Click& c : kClicks) benchmark::RegisterBenchmark(c.name, click, c);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
