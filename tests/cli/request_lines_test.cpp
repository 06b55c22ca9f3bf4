/*
 * Checks the default mode, in which each input line is one JSON request and gets one JSON line
 * back: a result line, a notice, none, or an error naming the input line. The AsTyped cases show
 * values behaving as if typed into the window's boxes. The Errors cases show requests the window
 * could not send being refused. The remaining tests cover blank lines and line ends, reading a
 * named file, --help, --version and command-line mistakes. The tests expect status 2 when any
 * answer is an error or the command line or file is refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/help_text.h"
#include "cli/run_cli.h"

namespace machcalc {
namespace {

using testing::run_cli;

// One request line and its answer line.
struct AnswerCase {
    const char* name;
    const char* request;
    // The exact JSON line expected back, without its line feed.
    const char* answer;
};

// Runs every AnswerCase, from both the AsTyped and the Errors sets.
class RequestAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(RequestAnswerTest, AnswersTheLine) {
    const AnswerCase& c = GetParam();
    // The request is given no arguments and a trailing line feed, so it is read from standard
    // input.
    const testing::CliRun ran = run_cli({}, std::string(c.request) + "\n");
    EXPECT_EQ(ran.output, std::string(c.answer) + "\n");
    // An answer counts as an error exactly when it starts with the error key, and such an answer
    // sets status 2. The error stream still stays empty, because errors are answered on standard
    // output like any other line.
    const bool error = std::string_view(c.answer).starts_with("{\"error\"");
    EXPECT_EQ(ran.status, error ? 2 : 0);
    EXPECT_EQ(ran.errors, "");
}

// Each value is typed into its box and the box left, as in the window.
INSTANTIATE_TEST_SUITE_P(
    AsTyped, RequestAnswerTest,
    ::testing::Values(
        AnswerCase{"DecimalBoxDropsLetters", R"({"shape":"cylinder","diameter":"1x00","length":"1000"})",
                   R"j({"line":"材料重量= 69.9 (kg)"})j"},
        AnswerCase{"DecimalBoxDropsTheExponentLetter", R"({"shape":"cylinder","diameter":"1e2","length":"1000"})",
                   R"j({"line":"材料重量= 1.007 (kg)"})j"},
        AnswerCase{"TypedZeroEmptiesTheBox", R"({"shape":"cylinder","diameter":"0","length":"1000"})",
                   R"({"notice":"必要参数不能为空"})"},
        AnswerCase{"SixSignificantDigitsOnLeaving",
                   R"({"shape":"block","length":"100.0004","width":"50","thickness":"10","material":"铝"})",
                   R"j({"line":"材料重量= 0.135 (kg)"})j"},
        AnswerCase{"BoreKeepsItsText",
                   R"({"shape":"cylinder","diameter":"100","length":"1000","bore":"5 0","material":"紫铜"})",
                   R"j({"line":"材料重量= 52.425 (kg)"})j"},
        AnswerCase{"EmptyBoreIsHollow", R"({"shape":"cylinder","diameter":"100","length":"1000","bore":""})",
                   R"({"notice":"空心直径≤ 0或输入含有非数字字符"})"},
        AnswerCase{"NoMaterialIsTheBoxAtStart", R"({"shape":"hexagon","across_flats":"30","length":"1000"})",
                   R"j({"line":"材料重量= 6.94 (kg)"})j"},
        AnswerCase{"TypedDensity",
                   R"({"shape":"hexagon","across_flats":"30","length":"1000","density":"8。5"})",
                   R"j({"line":"材料重量= 6.628 (kg)"})j"},
        AnswerCase{"EmptyDensity", R"({"shape":"hexagon","across_flats":"30","length":"1000","density":""})",
                   R"({"notice":"材料比重≤ 0或输入含有非数字字符或参数为空"})"},
        AnswerCase{"HiddenRadiusIgnoredWithoutArcs",
                   R"({"shape":"block","length":"1000","width":"50","thickness":"10","arc":"none","radius":"30"})",
                   R"j({"line":"材料重量= 4.45 (kg)"})j"},
        AnswerCase{"HiddenRadiusIgnoredWith2R",
                   R"({"shape":"block","length":"1000","width":"50","thickness":"10","arc":"2R","radius":"30","material":"铝"})",
                   R"j({"line":"材料重量= 1.292 (kg)"})j"},
        AnswerCase{"RadiusCheckedWith4R",
                   R"({"shape":"block","length":"1000","width":"50","thickness":"10","arc":"4R","radius":"30"})",
                   R"({"notice":"圆弧半径超出范围"})"},
        AnswerCase{"NoArcIsTheRadioAtStart", R"({"shape":"block","length":"1000","width":"5","thickness":"10"})",
                   R"j({"line":"材料重量= 0.445 (kg)"})j"},
        AnswerCase{"RampBoxesKeepTheirText", R"({"ramp":{"hole":"２ ０","tool":"10mm","depth":"1"}})",
                   R"({"line":"倾斜角度 = 1.8232 °"})"},
        AnswerCase{"RampAbsentKeysAreEmptyBoxes", R"({"ramp":{}})", R"({"notice":"必要参数不能为空"})"},
        AnswerCase{"TriangleWithoutTarget", R"({"triangle":{"a":"3","b":"4"}})",
                   R"({"notice":"请选择你要求的数"})"},
        AnswerCase{"TriangleWindowShowsNothing", R"({"triangle":{"c":"5","find":"a"}})", R"({"none":true})"},
        AnswerCase{"TriangleAngle", R"({"triangle":{"a":"3","b":"4","find":"alpha"}})",
                   R"({"line":"角度α= 36.87 °"})"},
        AnswerCase{"KeysInAnyOrder", R"({"length":"1000","diameter":"100","shape":"cylinder","material":"45"})",
                   R"j({"line":"材料重量= 61.811 (kg)"})j"}),
    [](const auto& info) { return std::string(info.param.name); });

// Requests the window could not have received.
INSTANTIATE_TEST_SUITE_P(
    Errors, RequestAnswerTest,
    ::testing::Values(
        AnswerCase{"NotJson", "diameter=100", R"({"error":"第1行：JSON格式有误（第1个字节）"})"},
        AnswerCase{"CutShort", R"({"shape":"cylinder")", R"({"error":"第1行：JSON格式有误（第20个字节）"})"},
        AnswerCase{"NotAnObject", R"(["cylinder"])", R"({"error":"第1行：请求应为JSON对象"})"},
        AnswerCase{"NoCalculation", R"({"diameter":"100"})", R"({"error":"第1行：缺少\"shape\"、\"ramp\"或\"triangle\""})"},
        AnswerCase{"UnknownShape", R"({"shape":"cone"})",
                   R"({"error":"第1行：未知的形状\"cone\"（应为\"cylinder\"、\"block\"或\"hexagon\"）"})"},
        AnswerCase{"ShapeNotAString", R"({"shape":1})", R"({"error":"第1行：\"shape\"的值应为字符串"})"},
        AnswerCase{"KeyOfAnotherShape", R"({"shape":"hexagon","diameter":"30"})",
                   R"({"error":"第1行：\"diameter\"不是hexagon的键"})"},
        AnswerCase{"MisspeltKey", R"({"shape":"cylinder","lenght":"1000"})",
                   R"({"error":"第1行：\"lenght\"不是cylinder的键"})"},
        AnswerCase{"NumberValue", R"({"shape":"cylinder","diameter":100})",
                   R"({"error":"第1行：\"diameter\"的值应为字符串"})"},
        AnswerCase{"NullValue", R"({"ramp":{"hole":null}})", R"({"error":"第1行：\"hole\"的值应为字符串"})"},
        AnswerCase{"RampNotAnObject", R"({"ramp":"20,10,1"})", R"({"error":"第1行：\"ramp\"的值应为JSON对象"})"},
        AnswerCase{"KeyBesideRamp", R"({"ramp":{},"material":"铝"})", R"({"error":"第1行：未知的键\"material\""})"},
        AnswerCase{"RampAndTriangle", R"({"triangle":{},"ramp":{}})", R"({"error":"第1行：未知的键\"triangle\""})"},
        AnswerCase{"TriangleKeyInRamp", R"({"ramp":{"alpha":"30"}})", R"({"error":"第1行：\"alpha\"不是ramp的键"})"},
        AnswerCase{"MaterialNotInTheList", R"({"shape":"block","material":"铜"})",
                   R"({"error":"第1行：材料\"铜\"不在列表中（紫铜、45、铝、黄铜、不锈钢）"})"},
        AnswerCase{"MaterialAndDensity", R"({"shape":"block","material":"铝","density":"2.7"})",
                   R"({"error":"第1行：\"material\"与\"density\"只能给出一个"})"},
        AnswerCase{"UnknownArcType", R"({"shape":"block","arc":"4r"})",
                   R"({"error":"第1行：\"arc\"应为\"none\"、\"2R\"或\"4R\""})"},
        AnswerCase{"UnknownTarget", R"({"triangle":{"find":"γ"}})",
                   R"({"error":"第1行：\"find\"应为\"a\"、\"b\"、\"c\"、\"alpha\"或\"beta\""})"},
        AnswerCase{"RepeatedKey", R"({"shape":"cylinder","length":"1","length":"2"})",
                   R"({"error":"第1行：键\"length\"重复"})"},
        AnswerCase{"RepeatedInnerKey", R"({"ramp":{"hole":"20","hole":"30"}})", R"({"error":"第1行：键\"hole\"重复"})"},
        AnswerCase{"ControlCharacter", R"({"ramp":{"hole":"2\t0"}})", R"({"error":"第1行：\"hole\"的值含有控制字符"})"},
        AnswerCase{"InvalidUtf8", "{\"ramp\":{\"hole\":\"\xC0\xB2\"}}",
                   R"({"error":"第1行：JSON格式有误（第18个字节）"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RequestLinesTest, AnswersEveryLineInOrderAndNamesTheBadOnesByTheirLine) {
    const testing::CliRun ran = run_cli({}, "\xEF\xBB\xBF{\"ramp\":{\"hole\":\"20\",\"tool\":\"10\",\"depth\":\"1\"}}\r\n"
                                            "\r\n"
                                            "   \n"
                                            "{\"shape\":\"sphere\"}\r\n"
                                            "{\"triangle\":{\"a\":\"3\",\"b\":\"4\",\"find\":\"c\"}}");
    EXPECT_EQ(ran.output,
              "{\"line\":\"倾斜角度 = 1.8232 °\"}\n"
              "{\"error\":\"第4行：未知的形状\\\"sphere\\\"（应为\\\"cylinder\\\"、\\\"block\\\"或\\\"hexagon\\\"）\"}\n"
              "{\"line\":\"直角边长c= 5 (mm)\"}\n");
    EXPECT_EQ(ran.status, 2);
}

// No input gives no output and status 0.
TEST(RequestLinesTest, NoLinesNoAnswers) {
    const testing::CliRun ran = run_cli({}, "");
    EXPECT_EQ(ran.output, "");
    EXPECT_EQ(ran.status, 0);
}

// Each test writes into a temporary folder named after that test and removed afterwards.
class RequestFileTest : public ::testing::Test {
protected:
    // A file in a folder of the test's own; its name is Chinese, as a user's may be.
    // Returns the name in UTF-8, as each platform's main hands it on.
    std::string write_file(const std::string& contents) {
        // The folder may not exist yet, and the stream below does not create folders.
        std::filesystem::create_directories(folder_);
        // Built from a char8_t string, so the Chinese name is UTF-8 whatever the platform's narrow
        // encoding is.
        const std::filesystem::path file = folder_ / std::u8string(u8"请求.jsonl");
        // Binary mode writes the contents byte for byte, with no line-end translation.
        std::ofstream(file, std::ios::binary) << contents;
        const std::u8string name = file.u8string();
        // Copies the char8_t bytes into a std::string unchanged.
        return {name.begin(), name.end()};
    }
    // Runs after each test body, whether it passed or failed.
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Set when the fixture is built for a test, so current_test_info names the test that is
    // running.
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() /
        ("machcalc-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(RequestFileTest, ReadsTheFileNamedInsteadOfStandardInput) {
    const std::string file = write_file("{\"ramp\":{\"hole\":\"20\",\"tool\":\"10\",\"depth\":\"1\"}}\n");
    // Standard input also holds a request, which would be answered with a notice. Getting the line
    // answer instead shows the named file was read.
    const testing::CliRun ran = run_cli({file}, "{\"ramp\":{}}\n");
    EXPECT_EQ(ran.output, "{\"line\":\"倾斜角度 = 1.8232 °\"}\n");
    EXPECT_EQ(ran.status, 0);
}

TEST_F(RequestFileTest, DashIsStandardInput) {
    // The empty ramp on standard input answers with a notice, which shows "-" read it.
    const testing::CliRun ran = run_cli({"-"}, "{\"ramp\":{}}\n");
    EXPECT_EQ(ran.output, "{\"notice\":\"必要参数不能为空\"}\n");
}

TEST_F(RequestFileTest, AMissingFileOrAFolderIsNamedAndEndsWithStatusTwo) {
    // The first path does not exist and the second is the folder itself. Both must be refused with
    // the same form of message.
    for (const std::filesystem::path& path : {folder_ / "missing.jsonl", folder_}) {
        std::filesystem::create_directories(folder_);
        const testing::CliRun ran = run_cli({path.string()});
        EXPECT_EQ(ran.errors, "machcalc-cli：无法读取文件\"" + path.string() + "\"\n");
        EXPECT_EQ(ran.output, "");
        EXPECT_EQ(ran.status, 2);
    }
}

// Besides matching kHelpText, the help must mention each listed key, answer form, option, CSV
// column and exit status.
TEST(CommandLineTest, HelpNamesTheKeysTheAnswersAndTheExitStatuses) {
    const testing::CliRun ran = run_cli({"--help"});
    EXPECT_EQ(ran.output, cli::kHelpText);
    EXPECT_EQ(ran.status, 0);
    // "  0  " and "  2  " look for the status numbers set off by spaces.
    for (const char* named : {"\"shape\"", "\"bore\"", "\"arc\"", "\"radius\"", "\"across_flats\"", "\"material\"",
                              "\"density\"", "\"ramp\"", "\"hole\"", "\"tool\"", "\"depth\"", "\"triangle\"",
                              "\"find\"", "\"alpha\"", "{\"line\"", "{\"notice\"", "{\"none\":true}", "{\"error\"",
                              "--cut-list", "--version", "quantity", "piece_kg", "row_kg", "合计", "退出状态", "  0  ",
                              "  2  "})
        EXPECT_NE(ran.output.find(named), std::string::npos) << named;
}

TEST(CommandLineTest, VersionGivesTheProgramItsPackageAndReleaseThenTheCopyrightAndLicence) {
    const testing::CliRun ran = run_cli({"--version"});
    const std::string_view first = "machcalc-cli (machcalc) ";
    ASSERT_TRUE(ran.output.starts_with(first)) << ran.output;
    const std::size_t line_end = ran.output.find('\n');
    // substr takes a length, so the start offset is subtracted from line_end.
    const std::string release = ran.output.substr(first.size(), line_end - first.size());
    EXPECT_EQ(std::count(release.begin(), release.end(), '.'), 2) << release;
    EXPECT_EQ(release.find_first_not_of("0123456789."), std::string::npos) << release;
    const std::string rest = ran.output.substr(line_end + 1);
    EXPECT_TRUE(rest.starts_with("Copyright (c) ")) << rest;
    EXPECT_TRUE(rest.ends_with("\nMIT License\n")) << rest;
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 2) << rest;
    EXPECT_EQ(ran.errors, "");
    EXPECT_EQ(ran.status, 0);
}

struct MistakeCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* reason;
};

class CommandLineMistakeTest : public ::testing::TestWithParam<MistakeCase> {};

// Command-line mistakes point at --help, write nothing to standard output and end with status 2.
TEST_P(CommandLineMistakeTest, SaysWhatIsWrongAndEndsWithStatusTwo) {
    const MistakeCase& c = GetParam();
    const testing::CliRun ran = run_cli(c.arguments);
    EXPECT_EQ(ran.errors, "machcalc-cli：" + std::string(c.reason) + "（见 machcalc-cli --help）\n");
    EXPECT_EQ(ran.output, "");
    EXPECT_EQ(ran.status, 2);
}

// Covers an unknown option, a second file name, --cut-list at the end with no name, and --cut-list
// given twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineMistakeTest,
    ::testing::Values(MistakeCase{"UnknownOption", {"--json"}, "未知的选项\"--json\""},
                      MistakeCase{"TwoFiles", {"a.jsonl", "b.jsonl"}, "多余的参数\"b.jsonl\""},
                      MistakeCase{"CutListWithoutFile", {"--cut-list"}, "\"--cut-list\"后缺少CSV文件名"},
                      MistakeCase{"CutListTwice", {"--cut-list", "a.csv", "--cut-list"}, "\"--cut-list\"给出了两次"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace machcalc
