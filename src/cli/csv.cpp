/*
 * Splits CSV text into records with one cursor over a string_view. read_csv keeps asking a
 * CsvReader for records until its offset reaches the end; each record() reads cells split by
 * commas and then takes one line end. While a record is read, problem_ points at that record's
 * problem field, so note() keeps only the first quoting fault while reading goes on. csv_cell does
 * the reverse for one cell.
 */
#include "cli/csv.h"

namespace machcalc::cli {
namespace {

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    bool done() const { return pos_ >= text_.size(); }

    CsvRecord record() {
        CsvRecord read{pos_, {}, {}};
        // Reset for each record, so a fault lands in the record being read and never in an earlier
        // one.
        problem_ = &read.problem;
        do read.cells.push_back(cell());
        while (take(','));
        // Takes LF, CRLF or a lone CR; a lone CR ends a record only where at_cell_end stopped on
        // it, which is at the very end of the text.
        if (!take('\n') && take('\r')) take('\n');
        return read;
    }

private:
    bool take(char c) {
        if (done() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool at_cell_end() const {
        return done() || text_[pos_] == ',' || text_[pos_] == '\n' ||
               (text_[pos_] == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] == '\n'));
    }
    void note(const char* problem) {
        // Only the first problem is kept; later faults in the same record are still read past but
        // not reported.
        if (!*problem_) *problem_ = problem;
    }

    std::string cell() {
        std::string read;
        if (take('"')) {
            for (;;) {
                if (done()) {
                    note("引号未闭合");
                    return read;
                }
                const char c = text_[pos_++];
                if (c != '"') {
                    read.push_back(c);
                } else if (take('"')) {
                    read.push_back('"');
                } else {
                    break;
                }
            }
            // Text after the closing quote is still read by the loop below, so "ab"c gives the
            // cell abc together with this problem.
            if (!at_cell_end()) note("右引号后还有字符");
        }
        for (; !at_cell_end(); ++pos_) {
            if (text_[pos_] == '"') note("引号只能括住整个单元格");
            read.push_back(text_[pos_]);
        }
        return read;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::optional<std::string>* problem_ = nullptr;
};

}  // namespace

std::vector<CsvRecord> read_csv(std::string_view text) {
    std::vector<CsvRecord> records;
    for (CsvReader reader(text); !reader.done();) records.push_back(reader.record());
    return records;
}

std::string csv_cell(std::string_view text) {
    // Quoting doubles each quote: a"b is written "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

}  // namespace machcalc::cli
