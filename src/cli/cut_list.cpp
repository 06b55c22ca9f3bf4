/*
 * Answers a cut-list CSV. answer_cut_list strips a byte order mark, splits the text with read_csv,
 * then checks in turn UTF-8, the presence of a header and the header's columns, stopping with a
 * message on errors at the first failure. Each later non-empty record goes to compute_row, which
 * turns its named cells into request fields, builds a weight request, has carry answer it, and
 * reads the piece weight back from the shown line to multiply by the quantity. Rows are echoed
 * with result, piece_kg and row_kg, and a last row holds the count and the exact sum of the row
 * weights.
 */
#include "cli/cut_list.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/csv.h"
#include "cli/exact_decimal.h"
#include "cli/reason_text.h"
#include "cli/request_keys.h"
#include "entry/utf8.h"
#include "material/weight.h"

namespace machcalc::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kQuantity = "quantity";
constexpr std::string_view kTotal = "合计";

// Writes one record; CRLF ends it, as RFC 4180 has it.
void write_record(Output& output, const std::vector<std::string>& cells) {
    std::string record;
    // Puts a comma before every cell but the first, each through csv_cell so commas and quotes
    // inside survive.
    for (std::size_t i = 0; i < cells.size(); ++i) record.append(i ? "," : "").append(csv_cell(cells[i]));
    record += "\r\n";
    output.write(record);
}

// The header's problem, if any: every column is a weight key or the quantity, once,
// and the shape and the quantity are there.
std::optional<std::string> header_problem(const CsvRecord& header) {
    // A quoting fault in the header is reported before any column is checked.
    if (header.problem) return *header.problem;
    const auto keys = weight_keys();
    std::vector<std::string_view> seen;
    for (const std::string& column : header.cells) {
        if (column != kQuantity && std::find(keys.begin(), keys.end(), column) == keys.end()) {
            std::string known;
            // The message lists every weight key followed by 、, then quantity.
            for (const std::string_view key : keys) known.append(key).append("、");
            return concat("未知的列", in_quotes(column), "（列名应为", known, kQuantity, "）");
        }
        if (std::find(seen.begin(), seen.end(), column) != seen.end()) return concat("列", in_quotes(column), "重复");
        seen.push_back(column);
    }
    for (const std::string_view needed : {std::string_view("shape"), kQuantity})
        if (std::find(seen.begin(), seen.end(), needed) == seen.end()) return concat("缺少", in_quotes(needed), "列");
    return std::nullopt;
}

// Digits only, with at least one that is not zero: "007" passes, while "0", "000", "", "+1" and
// "2.0" fail.
bool is_whole_number_from_one(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           text.find_first_not_of('0') != std::string_view::npos;
}

// What a row adds up to: its result cell, and its weights where it has a line.
struct RowOutcome {
    std::string result;
    std::optional<ExactDecimal> piece, row;
    bool bad = false;
};

RowOutcome bad_row(long number, const std::string& reason) {
    return {on_line(number, reason), std::nullopt, std::nullopt, true};
}

// The weight a result line shows, as a decimal the total can take; nullopt where the
// line shows none (a sign, an exponent past the decimal's, "inf" or "nan").
std::optional<ExactDecimal> weight_shown(std::string_view line) {
    // The length test keeps prefix and suffix from overlapping inside a short line that starts
    // with one and ends with the other.
    if (line.size() < weight::kLinePrefix.size() + weight::kLineSuffix.size() ||
        !line.starts_with(weight::kLinePrefix) || !line.ends_with(weight::kLineSuffix))
        return std::nullopt;
    line.remove_prefix(weight::kLinePrefix.size());
    line.remove_suffix(weight::kLineSuffix.size());
    // parse refuses signs, "inf", "nan" and anything else that is not plain digits, so such lines
    // give nullopt.
    return ExactDecimal::parse(line);
}

RowOutcome compute_row(const CsvRecord& record, const std::vector<std::string>& header, long number,
                       CarryOut carry) {
    if (record.problem) return bad_row(number, *record.problem);
    std::vector<Field> fields;
    std::string_view quantity;
    for (std::size_t i = 0; i < record.cells.size(); ++i) {
        // An empty cell means the key is absent, so empty cells past the header's width are not an
        // error either.
        if (record.cells[i].empty()) continue;
        if (i >= header.size())
            return bad_row(number, concat("第", std::to_string(i + 1), "个单元格在表头的",
                                              std::to_string(header.size()), "列之外"));
        if (header[i] == kQuantity)
            quantity = record.cells[i];
        else
            fields.push_back({header[i], record.cells[i]});
    }
    if (quantity.empty()) return bad_row(number, "缺少数量");
    if (!is_whole_number_from_one(quantity)) return bad_row(number, concat("数量", in_quotes(quantity), "应为不小于1的整数"));
    const BuiltRequest built = weight_request(fields);
    if (const auto* reason = std::get_if<std::string>(&built)) return bad_row(number, *reason);

    WindowAnswer shown = carry(std::get<WindowRequest>(built));
    // Any answer other than a Line goes into the result cell with no weights and is not marked
    // bad, so it is neither counted nor a failure.
    if (shown.kind != WindowAnswer::Kind::Line) return {std::move(shown.text), std::nullopt, std::nullopt};
    const std::optional<ExactDecimal> piece = weight_shown(shown.text);
    const std::optional<ExactDecimal> count = ExactDecimal::parse(quantity);
    if (!piece || !count) return bad_row(number, concat("结果", in_quotes(shown.text), "不是可计入合计的重量"));
    // piece 69.9 and quantity 3 give a row weight of 209.7, computed exactly.
    return {std::move(shown.text), piece, *piece * *count};
}

// A blank line reads as one empty cell and ",,," as four, so both count as empty and are left out
// of the answer.
bool is_empty_record(const CsvRecord& record) {
    return !record.problem &&
           std::all_of(record.cells.begin(), record.cells.end(), [](const std::string& cell) { return cell.empty(); });
}

// The row, as a spreadsheet numbers it, that holds the byte at the offset.
long row_of(const std::vector<CsvRecord>& records, std::size_t offset) {
    // Records are in offset order, so the number of records starting at or before the offset is
    // the 1-based row: starts 0, 10, 25 and offset 12 give row 2.
    const auto after = std::upper_bound(records.begin(), records.end(), offset,
                                        [](std::size_t at, const CsvRecord& record) { return at < record.start; });
    return static_cast<long>(after - records.begin());
}

}  // namespace

bool answer_cut_list(std::string_view text, std::string_view name, Output& output, Output& errors, CarryOut carry) {
    // The mark is dropped before reading, so record offsets and row_of work on the text after it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::vector<CsvRecord> records = read_csv(text);
    // Records are read before this check so that row_of can name the row holding the first bad
    // byte.
    if (const auto invalid = first_invalid_utf8(text)) {
        errors.write(concat("machcalc-cli：", in_quotes(name), on_line(row_of(records, *invalid), "不是UTF-8文本"),
                            "；请以UTF-8编码保存（如Excel的\"CSV UTF-8\"）\n"));
        return false;
    }
    if (records.empty()) {
        errors.write(concat("machcalc-cli：", in_quotes(name), "是空的，缺少表头\n"));
        return false;
    }
    if (const auto problem = header_problem(records.front())) {
        errors.write(concat("machcalc-cli：", in_quotes(name), on_line(1, *problem), "\n"));
        return false;
    }
    const std::vector<std::string>& header = records.front().cells;

    // The answer starts with a byte order mark whether or not the input had one.
    output.write(kByteOrderMark);
    std::vector<std::string> cells = header;
    for (const char* column : {"result", "piece_kg", "row_kg"}) cells.emplace_back(column);
    write_record(output, cells);

    ExactDecimal total;
    long counted = 0;
    bool no_bad_row = true;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& record = records[i];
        if (is_empty_record(record)) continue;
        // Row numbers are record indices plus one, the header being row 1; a quoted cell spanning
        // lines still counts as one row.
        const RowOutcome outcome = compute_row(record, header, static_cast<long>(i) + 1, carry);
        // A bad row makes the result false, but the rows after it are still computed and written.
        no_bad_row = no_bad_row && !outcome.bad;
        if (outcome.row) {
            total = total + *outcome.row;
            ++counted;
        }
        cells = record.cells;
        // Padding or cutting each row to the header's width keeps result, piece_kg and row_kg
        // under their own column names.
        cells.resize(header.size());
        cells.push_back(outcome.result);
        cells.push_back(outcome.piece ? outcome.piece->text() : "");
        cells.push_back(outcome.row ? outcome.row->text() : "");
        write_record(output, cells);
    }
    // Blank under every input column, then 合计 under result, the counted rows under piece_kg and
    // the total under row_kg; with no counted rows the total reads "0".
    cells.assign(header.size(), "");
    cells.emplace_back(kTotal);
    cells.push_back(concat(std::to_string(counted), "行"));
    cells.push_back(total.text());
    write_record(output, cells);
    return no_bad_row;
}

}  // namespace machcalc::cli
