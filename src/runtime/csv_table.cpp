#include "runtime/csv_table.h"

#include "runtime/file_text.h"

namespace runtime {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvTable CsvTable::parse(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }

    CsvTable table;
    std::vector<std::string> row;
    std::string cell;
    // Whether anything of the current row has been seen: a final line end adds no row.
    bool rowStarted = false;
    bool quoted = false;
    bool atCellStart = true;

    const auto endCell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        atCellStart = true;
    };
    const auto endRow = [&] {
        endCell();
        table.rows_.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        // Only a quote that opens a cell quotes it; a stray one inside a plain cell is kept
        // as a character, so it cannot swallow the separators after it.
        if (c == '"' && atCellStart) {
            quoted = true;
            atCellStart = false;
            rowStarted = true;
            continue;
        }
        switch (c) {
            case ',':
                endCell();
                rowStarted = true;
                break;
            case '\r':
                // CRLF is one line end; a lone CR from an old editor ends the line too.
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                endRow();
                break;
            case '\n':
                endRow();
                break;
            default:
                cell += c;
                atCellStart = false;
                rowStarted = true;
                break;
        }
    }
    if (rowStarted) endRow();
    return table;
}

CsvTable CsvTable::load(const std::string& path) {
    const auto text = readFileText(path);
    return text ? parse(*text) : CsvTable{};
}

std::size_t CsvTable::columns(std::size_t row) const {
    return row < rows_.size() ? rows_[row].size() : 0;
}

const std::string& CsvTable::cell(std::size_t row, std::size_t column) const {
    static const std::string kEmpty;
    if (row >= rows_.size() || column >= rows_[row].size()) return kEmpty;
    return rows_[row][column];
}

}  // namespace runtime
