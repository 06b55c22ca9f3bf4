// Time of one click on each compute button through the in-memory window: a typical
// valid entry and a typical entry that ends in a notice. Prints the medians as the
// table in docs/internals/performance.md.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "in_memory/in_memory_window.h"
#include "rules/window_rules.h"

namespace {

using namespace machcalc;
using enum Control;

// Notices are counted, not kept, so that millions of clicks use no growing memory.
class BenchWindow : public InMemoryWindow {
public:
    void notice_box(std::string_view, std::string_view) override { ++notices; }
    // Checked after the first, untimed click to see which way the entries led. The timed clicks
    // keep adding to it.
    long notices = 0;
};

using Entries = std::function<void(BenchWindow&)>;

// One row of the table: a calculation's button, entries that give a result, and
// entries that end in a notice.
struct Row {
    // Also the table's first column. With " valid" or " notice" appended by name_of it becomes the
    // benchmark's name, so it must differ from row to row.
    const char* calculation;  // "what (the valid entry / the notice)"
    Control button;
    Entries valid, with_notice;
};

// Each row yields two benchmarks, and this order is the table's row order. The notice entries
// change the valid ones in one place. For example, the cylinder's hollow diameter goes from 50 to
// 120 against a diameter of 100.
const Row kRows[] = {
    {"cylinder (hollow steel / bore too wide)", 圆柱体计算按钮,
     [](BenchWindow& w) {
         w.type(圆柱直径编辑框, "100"); w.type(圆柱长度编辑框, "1000"); w.type(圆柱空心直径编辑框, "50");
         w.pick(圆柱比重组合框, 1); w.set_checked(圆柱空心单选框);
     },
     [](BenchWindow& w) {
         w.type(圆柱直径编辑框, "100"); w.type(圆柱长度编辑框, "1000"); w.type(圆柱空心直径编辑框, "120");
         w.set_checked(圆柱空心单选框);
     }},
    {"block (4R / radius too large)", 长方体计算按钮,
     [](BenchWindow& w) {
         w.type(长方形长度编辑框, "1000"); w.type(长方形宽度编辑框, "50"); w.type(长方形料厚编辑框, "10");
         w.type(长方形圆弧编辑框, "2"); w.pick(长方形比重组合框, 2); w.set_checked(圆弧类型单选框4R);
     },
     [](BenchWindow& w) {
         w.type(长方形长度编辑框, "1000"); w.type(长方形宽度编辑框, "50"); w.type(长方形料厚编辑框, "10");
         w.type(长方形圆弧编辑框, "30"); w.set_checked(圆弧类型单选框4R);
     }},
    {"hexagon (brass / density not a number)", 六角体计算按钮,
     [](BenchWindow& w) { w.type(六角对边编辑框, "30"); w.type(六角长度编辑框, "1000"); w.pick(六角比重组合框, 3); },
     [](BenchWindow& w) { w.type(六角对边编辑框, "30"); w.type(六角长度编辑框, "1000"); w.type(六角比重组合框, "钢"); }},
    {"ramp angle (20, 10, 1 / tool wider than hole)", 按钮2,
     [](BenchWindow& w) { w.type(直径编辑框, "20"); w.type(刀具直径编辑框, "10"); w.type(下刀深度编辑框, "1"); },
     [](BenchWindow& w) { w.type(直径编辑框, "10"); w.type(刀具直径编辑框, "20"); w.type(下刀深度编辑框, "1"); }},
    {"triangle (legs to hypotenuse / no target)", 三角函数计算按钮,
     [](BenchWindow& w) { w.type(直角边长a编辑框, "3"); w.type(直角边长b编辑框, "4"); w.set_checked(直角边长c单选框); },
     [](BenchWindow& w) { w.type(直角边长a编辑框, "3"); w.type(直角边长b编辑框, "4"); }},
};

// Both the registration in main and TableReporter::cell use this key, e.g. "triangle (legs to
// hypotenuse / no target) valid". If the two differed, the table would show "-".
std::string name_of(const Row& row, bool notice) { return std::string(row.calculation) + (notice ? " notice" : " valid"); }

// Each benchmark gets a fresh window, prepared by on_main_window_created before any entry is made.
void click(benchmark::State& state, const Row& row, bool notice) {
    BenchWindow window;
    on_main_window_created(window);
    (notice ? row.with_notice : row.valid)(window);
    window.click(row.button);
    // Skips the benchmark if a notice appeared when none was expected, or none when one was.
    if ((window.notices > 0) != notice) state.SkipWithError("the entries do not lead where the row says");
    // The entries stay unchanged, so every timed click repeats the same calculation.
    for (auto _ : state) window.click(row.button);
}

// Keeps each click's median and prints them as one table at the end.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the runs go ahead; no context is printed.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
            // Only the median aggregates are kept. The library makes them only when repetitions
            // are asked for, for example with --benchmark_repetitions.
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            // function_name is the name given at registration, so it matches name_of.
            medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
            // The unit and repetition count are overwritten by each median, so the table shows
            // those of the last one reported.
            unit_ = benchmark::GetTimeUnitString(run.time_unit);
            repetitions_ = run.repetitions;
        }
    }

    void Finalize() override {
        // Prints 0 if no median was reported.
        std::printf("medians of %lld repetitions of each click\n", static_cast<long long>(repetitions_));
        std::printf("| calculation | valid entry | notice |\n|-------------|-------------|--------|\n");
        for (const Row& row : kRows)
            std::printf("| %s | %s | %s |\n", row.calculation, cell(name_of(row, false)).c_str(),
                        cell(name_of(row, true)).c_str());
    }

private:
    std::string cell(const std::string& name) const {
        const auto found = medians_.find(name);
        if (found == medians_.end()) return "-";
        // Rounds to the nearest whole unit: 1234.6 becomes "1235 ns".
        return std::to_string(static_cast<long long>(found->second + 0.5)) + " " + unit_;
    }

    std::map<std::string, double> medians_;
    std::string unit_;
    long long repetitions_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Two benchmarks per row, ten in all. The row and the flag are passed through to click.
    for (const Row& row : kRows)
        for (const bool notice : {false, true})
            benchmark::RegisterBenchmark(name_of(row, notice).c_str(), click, row, notice);
    // Removes the library's own flags from argv, so that flags such as --benchmark_filter choose
    // which clicks run.
    benchmark::Initialize(&argc, argv);
    TableReporter table;
    // The table reporter replaces the console output; its Finalize prints the table once all runs
    // are done.
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
