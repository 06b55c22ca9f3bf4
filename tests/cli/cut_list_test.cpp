/*
 * Runs the cut-list mode end to end. A CSV whose first row names the columns is read, and each
 * later row is turned into a window request. The output repeats every non-blank row with result,
 * piece_kg and row_kg appended, using CR LF line ends, a leading byte order mark and a closing
 * total row. A row that cannot be weighed carries its reason in the result cell and sets exit
 * status 2, but the other rows are still weighed. A file that cannot be used at all writes no CSV
 * and reports on the error stream. Most tests pass the list through standard input via run_cli;
 * one calls answer_cut_list with its own window function.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cli/cut_list.h"
#include "cli/run_cli.h"
#include "cli/window_request.h"

namespace machcalc {
namespace {

using testing::run_cli;

// The UTF-8 byte order mark. Every written CSV starts with it, and a list that starts with it is
// read as if it did not.
constexpr const char* kBom = "\xEF\xBB\xBF";

// The cut list read from standard input, as `--cut-list -` does.
testing::CliRun cut_list(const std::string& csv) { return run_cli({"--cut-list", "-"}, csv); }

// row_kg is piece_kg times quantity, and the total row sums row_kg, both without binary rounding:
// 69.9 × 3 = 209.7, 0.135 × 7 = 0.945, and 209.7 + 0.945 + 862967893381560000 =
// 862967893381560210.645. The total row's piece_kg cell counts the rows added, here 3行.
TEST(CutListTest, WeighsEveryRowAndTotalsExactly) {
    const testing::CliRun ran = cut_list(
        "shape,diameter,bore,length,width,thickness,material,quantity\n"
        "cylinder,100,,1000,,,,3\n"
        "block,,,100,50,10,铝,7\n"
        "cylinder,100000,,100000,,,,123456789\n");
    EXPECT_EQ(ran.output,
              std::string(kBom) +
                  "shape,diameter,bore,length,width,thickness,material,quantity,result,piece_kg,row_kg\r\n"
                  "cylinder,100,,1000,,,,3,材料重量= 69.9 (kg),69.9,209.7\r\n"
                  // 0.135 × 7 is 0.9450000000000001 in binary floating point.
                  "block,,,100,50,10,铝,7,材料重量= 0.135 (kg),0.135,0.945\r\n"
                  // The line shows an exponent; the piece and the row are written out.
                  "cylinder,100000,,100000,,,,123456789,材料重量= 6.99004e+009 (kg),6990040000,862967893381560000\r\n"
                  ",,,,,,,,合计,3行,862967893381560210.645\r\n");
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.errors, "");
}

// Quoted input cells are read without their quotes. On output only the length cell is quoted
// again, because it is the one holding a comma.
TEST(CutListTest, ByteOrderMarkAndQuotingInAreReadAndCellsAreQuotedOut) {
    const testing::CliRun ran = cut_list(std::string(kBom) +
                                         "shape,across_flats,length,density,quantity\r\n"
                                         "hexagon,30,\"1,000\",\"8.5\",\"2\"\r\n");
    EXPECT_EQ(ran.output, std::string(kBom) +
                              "shape,across_flats,length,density,quantity,result,piece_kg,row_kg\r\n"
                              // The length box drops the comma typed into it.
                              "hexagon,30,\"1,000\",8.5,2,材料重量= 6.628 (kg),6.628,13.256\r\n"
                              ",,,,,合计,1行,13.256\r\n");
    EXPECT_EQ(ran.status, 0);
}

// A row that gets a notice keeps the notice in result, leaves piece_kg and row_kg empty, and adds
// nothing to the total or the row count. Rows whose cells are all empty, and empty lines, are
// dropped from the output. Notices are not failures, so the status stays 0.
TEST(CutListTest, NoticeRowsAndBlankRowsAddNothing) {
    const testing::CliRun ran = cut_list(
        "shape,diameter,bore,length,quantity\n"
        "cylinder,100,,,2\n"
        ",,,,\n"
        "cylinder,100,100,1000,1\n"
        "\n"
        "cylinder,100,50,1000,1\n");
    EXPECT_EQ(ran.output, std::string(kBom) +
                              "shape,diameter,bore,length,quantity,result,piece_kg,row_kg\r\n"
                              "cylinder,100,,,2,必要参数不能为空,,\r\n"
                              "cylinder,100,100,1000,1,空心直径≤ 直径或输入含有非数字字符,,\r\n"
                              "cylinder,100,50,1000,1,材料重量= 52.425 (kg),52.425,52.425\r\n"
                              ",,,,,合计,1行,52.425\r\n");
    EXPECT_EQ(ran.status, 0);
}

// Row numbers count the header as row 1, so the first data row is 第2行, and a quoted cell holding a
// line end still counts as one row. Quantity must be a whole number of at least 1. Each bad row is
// echoed with its reason, and only the last row is weighed and totalled.
TEST(CutListTest, BadRowsSayWhyWithTheirRowNumberAndTheOthersAreStillComputed) {
    const testing::CliRun ran = cut_list(
        "shape,length,width,thickness,material,arc,across_flats,quantity\n"
        "block,100,50,10,铝,,,0\n"
        "block,100,50,10,铝,,,2.5\n"
        "block,100,50,10,铝,,,\n"
        "block,100,50,10,铝,,,-1\n"
        "cone,100,50,10,铝,,,1\n"
        ",100,50,10,铝,,,1\n"
        "block,100,50,10,铜,,,1\n"
        "block,100,50,10,铝,3R,,1\n"
        "block,100,50,10,铝,,30,1\n"
        "block,100,50,10,铝,,,1,,x\n"
        "block,1\"0,50,10,铝,,,1\n"
        "\"block\nblock\",100,50,10,铝,,,1\n"
        "block,100,50,10,铝,,,1\n");
    // Reasons that hold quotes are written quoted, with the inner quotes doubled. The row whose
    // quoting broke is echoed with that cell requoted as "1""0".
    EXPECT_EQ(ran.output,
              std::string(kBom) +
                  "shape,length,width,thickness,material,arc,across_flats,quantity,result,piece_kg,row_kg\r\n"
                  "block,100,50,10,铝,,,0,\"第2行：数量\"\"0\"\"应为不小于1的整数\",,\r\n"
                  "block,100,50,10,铝,,,2.5,\"第3行：数量\"\"2.5\"\"应为不小于1的整数\",,\r\n"
                  "block,100,50,10,铝,,,,第4行：缺少数量,,\r\n"
                  "block,100,50,10,铝,,,-1,\"第5行：数量\"\"-1\"\"应为不小于1的整数\",,\r\n"
                  "cone,100,50,10,铝,,,1,"
                  "\"第6行：未知的形状\"\"cone\"\"（应为\"\"cylinder\"\"、\"\"block\"\"或\"\"hexagon\"\"）\",,\r\n"
                  ",100,50,10,铝,,,1,\"第7行：缺少\"\"shape\"\"\",,\r\n"
                  "block,100,50,10,铜,,,1,\"第8行：材料\"\"铜\"\"不在列表中（紫铜、45、铝、黄铜、不锈钢）\",,\r\n"
                  "block,100,50,10,铝,3R,,1,\"第9行：\"\"arc\"\"应为\"\"none\"\"、\"\"2R\"\"或\"\"4R\"\"\",,\r\n"
                  "block,100,50,10,铝,,30,1,\"第10行：\"\"across_flats\"\"不是block的键\",,\r\n"
                  "block,100,50,10,铝,,,1,第11行：第10个单元格在表头的8列之外,,\r\n"
                  "block,\"1\"\"0\",50,10,铝,,,1,第12行：引号只能括住整个单元格,,\r\n"
                  "\"block\nblock\",100,50,10,铝,,,1,\"第13行：未知的形状\"\"block\nblock\"\"（应为\"\"cylinder\"\"、"
                  "\"\"block\"\"或\"\"hexagon\"\"）\",,\r\n"
                  "block,100,50,10,铝,,,1,材料重量= 0.135 (kg),0.135,0.135\r\n"
                  ",,,,,,,,合计,1行,0.135\r\n");
    // Any failed row gives status 2, even though a CSV with a total was written.
    EXPECT_EQ(ran.status, 2);
}

// A window whose lines for the lengths 901 to 903 show no weight that a total can take;
// every other request is carried out for real.
cli::WindowAnswer window_with_odd_lines(const cli::WindowRequest& request) {
    // Matches on the text of any typed box, not on the length box alone.
    constexpr std::pair<const char*, const char*> kOddLines[] = {
        {"901", "材料重量= -0.005 (kg)"}, {"902", "材料重量= inf (kg)"}, {"903", "材料重量"}};
    for (const auto& [box, text] : request.typed)
        for (const auto& [length, line] : kOddLines)
            if (text == length) return {cli::WindowAnswer::Kind::Line, line};
    return cli::carry_out(request);
}

TEST(CutListTest, ALineWithoutAWeightToAddIsThatRowsErrorAndTheOthersAreWritten) {
    testing::KeptOutput output, errors;
    // answer_cut_list returns whether every row was weighed. It leaves errors empty here because
    // each failure is reported in its own row.
    const bool every_row = cli::answer_cut_list(
        "shape,diameter,length,quantity\n"
        "cylinder,100,1000,1\n"
        "cylinder,100,901,1\n"
        "cylinder,100,902,2\n"
        "cylinder,100,903,1\n"
        "cylinder,100,1000,2\n",
        "下料单.csv", output, errors, window_with_odd_lines);
    EXPECT_EQ(output.text,
              std::string(kBom) +
                  "shape,diameter,length,quantity,result,piece_kg,row_kg\r\n"
                  "cylinder,100,1000,1,材料重量= 69.9 (kg),69.9,69.9\r\n"
                  "cylinder,100,901,1,\"第3行：结果\"\"材料重量= -0.005 (kg)\"\"不是可计入合计的重量\",,\r\n"
                  "cylinder,100,902,2,\"第4行：结果\"\"材料重量= inf (kg)\"\"不是可计入合计的重量\",,\r\n"
                  "cylinder,100,903,1,\"第5行：结果\"\"材料重量\"\"不是可计入合计的重量\",,\r\n"
                  "cylinder,100,1000,2,材料重量= 69.9 (kg),69.9,139.8\r\n"
                  ",,,,合计,2行,209.7\r\n");
    EXPECT_FALSE(every_row);
    EXPECT_EQ(errors.text, "");
}

// The bore cell is handed on as typed, space included, and the weight that comes back is written
// and totalled like any other.
TEST(CutListTest, AHollowCylinderWhoseBoreHoldsASpaceIsWeighedAsItsCheckReadsIt) {
    const testing::CliRun ran = cut_list(
        "shape,diameter,bore,length,quantity\n"
        "cylinder,0.5,1 e-1,1000,1\n");
    EXPECT_EQ(ran.output, std::string(kBom) +
                              "shape,diameter,bore,length,quantity,result,piece_kg,row_kg\r\n"
                              "cylinder,0.5,1 e-1,1000,1,材料重量= 0.002 (kg),0.002,0.002\r\n"
                              ",,,,,合计,1行,0.002\r\n");
    EXPECT_EQ(ran.status, 0);
}

// A lone CR at the very end closes the last row, so its quantity is read as 3. Inside a cell,
// read_csv keeps a lone CR as text.
TEST(CutListTest, ACarriageReturnThatEndsTheFileEndsTheLastRow) {
    const testing::CliRun ran = cut_list("shape,diameter,length,quantity\r\ncylinder,100,1000,3\r");
    EXPECT_EQ(ran.output, std::string(kBom) +
                              "shape,diameter,length,quantity,result,piece_kg,row_kg\r\n"
                              "cylinder,100,1000,3,材料重量= 69.9 (kg),69.9,209.7\r\n"
                              ",,,,合计,1行,209.7\r\n");
    EXPECT_EQ(ran.status, 0);
}

// One list that must be refused as a whole, with the reason expected after the name of its source.
struct UnusableCase {
    const char* name;
    std::string csv;
    const char* reason;
};

class UnusableCutListTest : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableCutListTest, WritesNoCsvAndSaysWhy) {
    const UnusableCase& c = GetParam();
    const testing::CliRun ran = cut_list(c.csv);
    EXPECT_EQ(ran.output, "");
    // Standard input is named in the message as 标准输入. Nothing is written to the output, not even
    // the byte order mark.
    EXPECT_EQ(ran.errors, "machcalc-cli：\"标准输入\"" + std::string(c.reason) + "\n");
    EXPECT_EQ(ran.status, 2);
}

// An empty list and one holding only the byte order mark both lack a header. The header must use
// known names, each only once, and must include shape and quantity. Text that is not UTF-8,
// overlong forms included, is refused with the number of the row where it appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableCutListTest,
    ::testing::Values(
        UnusableCase{"Empty", "", "是空的，缺少表头"},
        UnusableCase{"OnlyAByteOrderMark", kBom, "是空的，缺少表头"},
        UnusableCase{"UnknownColumn", "shape,colour,quantity\n",
                     "第1行：未知的列\"colour\"（列名应为shape、diameter、bore、length、width、thickness、arc、"
                     "radius、across_flats、material、density、quantity）"},
        UnusableCase{"RepeatedColumn", "shape,length,length,quantity\n", "第1行：列\"length\"重复"},
        UnusableCase{"NoQuantity", "shape,length\n", "第1行：缺少\"quantity\"列"},
        UnusableCase{"NoShape", "quantity,length\n", "第1行：缺少\"shape\"列"},
        // A spreadsheet's local code page rather than UTF-8: 铝 in GB 2312.
        UnusableCase{"NotUtf8", "shape,length,width,thickness,material,quantity\nblock,1,1,1,\xC2\xC1,1\n",
                     "第2行：不是UTF-8文本；请以UTF-8编码保存（如Excel的\"CSV UTF-8\"）"},
        // A cell that holds a line end is one row, as a spreadsheet shows it.
        UnusableCase{"NotUtf8AfterACellOfTwoLines",
                     "shape,length,width,thickness,material,quantity\n\"block\nblock\",1,1,1,铝,1\n"
                     "block,1,1,1,\xC2\xC1,1\n",
                     "第3行：不是UTF-8文本；请以UTF-8编码保存（如Excel的\"CSV UTF-8\"）"},
        UnusableCase{"OverlongForm", "shape,length,width,thickness,material,quantity\nblock,1,\xC0\xB1,1,铝,1\n",
                     "第2行：不是UTF-8文本；请以UTF-8编码保存（如Excel的\"CSV UTF-8\"）"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be read is named as it was given on the command line, and the status is 2.
TEST(CutListTest, AMissingFileIsNamed) {
    const testing::CliRun ran = run_cli({"--cut-list", "no such list.csv"});
    EXPECT_EQ(ran.errors, "machcalc-cli：无法读取文件\"no such list.csv\"\n");
    EXPECT_EQ(ran.status, 2);
}

}  // namespace
}  // namespace machcalc
