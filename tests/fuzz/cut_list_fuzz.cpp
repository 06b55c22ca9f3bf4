// libFuzzer target over machcalc-cli's cut list. An input whose first byte is odd gets a
// header naming every column put before the rest, so that most inputs reach the rows;
// an even first byte leaves the input as it is, for the header's own checks. Whatever
// the bytes, the reader must not crash; it writes either a reason and no CSV, or a CSV
// that parses back with a row per row given and the total, whose total is the exact sum
// of the rows' row_kg over as many rows as it says.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv.h"
#include "cli/cut_list.h"
#include "cli/exact_decimal.h"
#include "fuzz_check.h"

namespace {

using machcalc::cli::CsvRecord;
using machcalc::cli::ExactDecimal;
using machcalc::fuzz::require;

constexpr std::string_view kEveryColumn =
    "shape,diameter,bore,length,width,thickness,arc,radius,across_flats,material,density,quantity\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class KeptOutput : public machcalc::cli::Output {
public:
    void write(std::string_view utf8) override { text.append(utf8); }
    std::string text;
};

bool is_empty(const CsvRecord& record) {
    return !record.problem && std::all_of(record.cells.begin(), record.cells.end(),
                                          [](const std::string& cell) { return cell.empty(); });
}

void check_written(std::string_view given, std::string_view written) {
    require(written.starts_with(kByteOrderMark), "the CSV starts with a byte order mark", written);
    if (given.starts_with(kByteOrderMark)) given.remove_prefix(kByteOrderMark.size());
    const std::vector<CsvRecord> rows_given = machcalc::cli::read_csv(given);
    const std::vector<CsvRecord> rows = machcalc::cli::read_csv(written.substr(kByteOrderMark.size()));
    const auto rows_with_content = std::count_if(rows_given.begin() + 1, rows_given.end(),
                                                 [](const CsvRecord& record) { return !is_empty(record); });
    require(static_cast<std::ptrdiff_t>(rows.size()) == 1 + rows_with_content + 1,
            "a row per row given, the header and the total", written);

    const std::size_t columns = rows_given.front().cells.size() + 3;
    ExactDecimal sum;
    long counted = 0;
    for (const CsvRecord& row : rows) {
        require(!row.problem && row.cells.size() == columns, "every row is well quoted with every column", written);
        if (&row == &rows.front() || &row == &rows.back() || row.cells.back().empty()) continue;
        const auto row_kg = ExactDecimal::parse(row.cells.back());
        require(row_kg.has_value(), "a row's row_kg is a decimal", row.cells.back());
        sum = sum + *row_kg;
        ++counted;
    }
    const std::vector<std::string>& total = rows.back().cells;
    require(total[columns - 3] == "合计", "the last row is the total", written);
    require(total[columns - 2] == std::to_string(counted) + "行", "the total counts the rows it adds", written);
    require(total[columns - 1] == sum.text(), "the total is the exact sum of the rows", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string given;
    if (!input.empty()) {
        if (input.front() & 1) given = kEveryColumn;
        input.remove_prefix(1);
    }
    given += input;

    KeptOutput output, errors;
    const bool every_row = machcalc::cli::answer_cut_list(given, "fuzz.csv", output, errors);
    if (output.text.empty()) {
        require(!every_row && !errors.text.empty(), "a cut list without a CSV says why");
        return 0;
    }
    require(errors.text.empty(), "a cut list with a CSV has no reason on standard error", errors.text);
    check_written(given, output.text);
    return 0;
}
