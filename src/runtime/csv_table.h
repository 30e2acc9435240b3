#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// A grid of texts from comma-separated text (RFC 4180): quoted cells with embedded commas,
// quotes and line breaks, LF or CRLF line ends, an optional UTF-8 byte order mark.
// Damaged text still reads: an unterminated quote runs to the end of the text.
class CsvTable {
  public:
    static CsvTable parse(std::string_view text);
    // An unreadable file gives an empty table.
    static CsvTable load(const std::string& path);

    std::size_t rows() const { return rows_.size(); }
    // The cells present in a row; zero beyond the last row.
    std::size_t columns(std::size_t row) const;
    // A cell beyond the end of a short row, or beyond the last row, reads as empty.
    const std::string& cell(std::size_t row, std::size_t column) const;

  private:
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace runtime
