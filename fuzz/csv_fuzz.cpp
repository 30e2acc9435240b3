// Any bytes as a language table: parsing never fails, and the cells it reads, written out
// quoted, read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/csv_table.h"

namespace {

// Every cell is quoted, even an empty one, so a comma or line break inside it stays part of the
// cell.
std::string encode(const runtime::CsvTable& table) {
    std::string out;
    for (std::size_t row = 0; row < table.rows(); ++row) {
        for (std::size_t column = 0; column < table.columns(row); ++column) {
            if (column > 0) out += ',';
            out += '"';
            for (const char c : table.cell(row, column)) {
                out += c;
                // A quote within a cell is doubled: a"b goes out as "a""b".
                if (c == '"') out += '"';
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

// Row and column counts are compared first, so the cell loop stays within both tables even when
// rows differ in width.
bool sameCells(const runtime::CsvTable& a, const runtime::CsvTable& b) {
    if (a.rows() != b.rows()) return false;
    for (std::size_t row = 0; row < a.rows(); ++row) {
        if (a.columns(row) != b.columns(row)) return false;
        for (std::size_t column = 0; column < a.columns(row); ++column) {
            if (a.cell(row, column) != b.cell(row, column)) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto table =
        runtime::CsvTable::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    static_cast<void>(table.cell(0, 0));
    // Row rows() is one past the last, so this lookup is out of range for any input.
    static_cast<void>(table.cell(table.rows(), 3));
    // Cells are compared, not bytes, because encode adds quotes and line ends the input may lack.
    if (!sameCells(runtime::CsvTable::parse(encode(table)), table)) std::abort();
    return 0;
}
