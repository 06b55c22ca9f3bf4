#pragma once
// Comma-separated values as RFC 4180 writes them: a cell in double quotes may hold
// commas, line ends and doubled quotes; records end with CRLF or LF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace machcalc::cli {

struct CsvRecord {
    std::size_t start;  // the offset of its first byte in the text
    std::vector<std::string> cells;
    std::optional<std::string> problem;  // why its quoting is wrong, in Chinese
};

// Every record of the text; nothing after the last line end is no record. A record
// with wrong quoting is read on as well as it goes, and says what is wrong. A line ends
// with LF, CRLF, or a CR that ends the text.
std::vector<CsvRecord> read_csv(std::string_view text);

// The cell as written into a record: in quotes where it holds a comma, a quote or a
// line end.
std::string csv_cell(std::string_view text);

}  // namespace machcalc::cli
