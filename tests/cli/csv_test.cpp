/*
 * Checks the CSV reader and the cell writer on their own. read_csv turns a whole text into
 * records, each with its cells and an optional problem text, and the cases cover line ends, empty
 * and quoted cells, and broken quoting. csv_cell must leave plain text as it is and quote a cell
 * holding a comma, a quote or a line feed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/csv.h"

namespace machcalc::cli {
namespace {

using Cells = std::vector<std::string>;

// One input text and the records it must yield. problems needs one entry per expected record,
// because the test indexes it with the same counter as records.
struct ReadCase {
    const char* name;
    std::string text;
    std::vector<Cells> records;
    std::vector<const char*> problems;  // per record, nullptr for none
};

class CsvReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, SplitsRecordsAndCells) {
    const ReadCase& c = GetParam();
    const std::vector<CsvRecord> records = read_csv(c.text);
    // ASSERT ends the test on a count mismatch, so the loop below never indexes c.records or
    // c.problems past their ends.
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].cells, c.records[i]) << "record " << i;
        // An absent problem and a nullptr entry both become the empty string before they are
        // compared.
        EXPECT_EQ(records[i].problem.value_or(""), c.problems[i] ? c.problems[i] : "") << "record " << i;
    }
}

// Only CR LF or LF ends a record, and a lone CR stays in its cell. An unclosed quote takes the
// rest of the text into one cell. A record with a problem still keeps the cells read from it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReadTest,
    ::testing::Values(
        ReadCase{"LineFeeds", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {nullptr, nullptr}},
        ReadCase{"CarriageReturnLineFeeds", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {nullptr, nullptr}},
        ReadCase{"NoLastLineEnd", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {nullptr, nullptr}},
        ReadCase{"EmptyCells", ",\n,x,\n", {{"", ""}, {"", "x", ""}}, {nullptr, nullptr}},
        ReadCase{"QuotedCommaQuoteAndLineEnd", "\"1,000\",\"say \"\"hi\"\"\",\"two\r\nlines\"\n",
                 {{"1,000", "say \"hi\"", "two\r\nlines"}}, {nullptr}},
        ReadCase{"EmptyQuotedCell", "\"\",x\n", {{"", "x"}}, {nullptr}},
        ReadCase{"QuoteInsideAPlainCell", "1\"0,2\n3\n", {{"1\"0", "2"}, {"3"}}, {"引号只能括住整个单元格", nullptr}},
        ReadCase{"TextAfterTheClosingQuote", "\"1\"0,2\n3\n", {{"10", "2"}, {"3"}}, {"右引号后还有字符", nullptr}},
        ReadCase{"QuoteNeverClosed", "a\n\"1,2\n3\n", {{"a"}, {"1,2\n3\n"}}, {nullptr, "引号未闭合"}},
        ReadCase{"LoneCarriageReturnIsText", "a\rb\n", {{"a\rb"}}, {nullptr}},
        ReadCase{"Nothing", "", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Inner quotes are doubled inside the surrounding quotes, as the fourth check shows.
TEST(CsvCellTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(csv_cell("材料重量= 69.9 (kg)"), "材料重量= 69.9 (kg)");
    EXPECT_EQ(csv_cell(""), "");
    EXPECT_EQ(csv_cell("1,000"), "\"1,000\"");
    EXPECT_EQ(csv_cell("第8行：未知的形状\"x\""), "\"第8行：未知的形状\"\"x\"\"\"");
    EXPECT_EQ(csv_cell("two\nlines"), "\"two\nlines\"");
}

}  // namespace
}  // namespace machcalc::cli
