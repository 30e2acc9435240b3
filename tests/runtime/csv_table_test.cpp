/*
 * Checks that CSV text turns into the right rows and cells, and that odd or damaged text still
 * gives a usable table. gridOf copies a parsed table into plain vectors for comparison, and encode
 * writes such a grid back as text. Fixed cases pin down single rules, a load test goes through a
 * real file, and a random test parses, encodes and parses again.
 */
#include "runtime/csv_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Grid = std::vector<std::vector<std::string>>;

// Takes the column count row by row, so rows of unequal length stay unequal and a missing cell is
// not hidden by padding.
Grid gridOf(const runtime::CsvTable& table) {
    Grid grid(table.rows());
    for (std::size_t r = 0; r < table.rows(); ++r) {
        for (std::size_t c = 0; c < table.columns(r); ++c) grid[r].push_back(table.cell(r, c));
    }
    return grid;
}

// Quotes every cell, so any content survives; the parser must read it back unchanged.
std::string encode(const Grid& grid) {
    std::string out;
    for (const auto& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) out += ',';
            out += '"';
            for (const char ch : row[c])
                out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            out += '"';
        }
        // The last row gets a line end too, which adds no row when read back. A row without cells
        // would come back with one empty cell, so the round trip relies on parsed rows having at
        // least one.
        out += "\r\n";
    }
    return out;
}

struct CsvCase {
    const char* name;
    std::string text;
    Grid expected;
};

// How the list of tests and the failures show a case.
void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvTableParse : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvTableParse, ReadsCells) {
    EXPECT_EQ(gridOf(runtime::CsvTable::parse(GetParam().text)), GetParam().expected);
}

// The literal with the mark before "b" is split because a hex escape would take the b as another
// digit. The NUL case gives its length, since a plain literal would stop at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    CsvTable, CsvTableParse,
    testing::Values(
        CsvCase{"Plain", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"TrailingLineEndAddsNoRow", "a,b\n", {{"a", "b"}}},
        CsvCase{"Crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"LoneCrEndsLine", "a\rb", {{"a"}, {"b"}}},
        CsvCase{"QuotedComma", "\"x,y\",z\n", {{"x,y", "z"}}},
        CsvCase{"QuotedLineBreaks",
                "\"one\ntwo\",\"three\r\nfour\"\r\n",
                {{"one\ntwo", "three\r\nfour"}}},
        CsvCase{"DoubledQuote", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}},
        CsvCase{"ByteOrderMark", "\xEF\xBB\xBFkey,text\n", {{"key", "text"}}},
        CsvCase{"MarkOnlyAtStart",
                "a\n\xEF\xBB\xBF"
                "b\n",
                {{"a"},
                 {"\xEF\xBB\xBF"
                  "b"}}},
        CsvCase{"Empty", "", {}}, CsvCase{"EmptyCells", ",,\n", {{"", "", ""}}},
        CsvCase{"LastCellEmpty", "a,", {{"a", ""}}}, CsvCase{"QuotedEmpty", "\"\"", {{""}}},
        CsvCase{"BlankLineIsARow", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        CsvCase{"UnterminatedQuoteRunsToEnd", "a,\"open,\nrest", {{"a", "open,\nrest"}}},
        CsvCase{"StrayQuoteInPlainCell", "5\" tall,x\n", {{"5\" tall", "x"}}},
        CsvCase{"TextAfterClosingQuote", "\"ab\"cd,e", {{"abcd", "e"}}},
        CsvCase{"NulByteIsData", std::string("a\0b,c", 5), {{std::string("a\0b", 3), "c"}}}),
    [](const testing::TestParamInfo<CsvCase>& tested) { return std::string(tested.param.name); });

TEST(CsvTable, MissingCellsReadEmpty) {
    const auto table = runtime::CsvTable::parse("key,one,two\nshort\n");
    ASSERT_EQ(table.rows(), 2u);
    EXPECT_EQ(table.columns(1), 1u);
    EXPECT_EQ(table.cell(1, 0), "short");
    EXPECT_EQ(table.cell(1, 2), "");
    EXPECT_EQ(table.cell(7, 0), "");
    EXPECT_EQ(table.columns(7), 0u);
}

TEST(CsvTable, LoadReadsFileAndUnreadableGivesEmptyTable) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "csv_table_load";
    std::filesystem::create_directories(folder);
    const auto file = folder / "table.csv";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // load opens it. Binary mode keeps the line end as written.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBFStart_Quit,Quit,\"Quitter, vite\"\r\n";

    const auto table = runtime::CsvTable::load(file.string());
    EXPECT_EQ(gridOf(table), (Grid{{"Start_Quit", "Quit", "Quitter, vite"}}));
    EXPECT_EQ(runtime::CsvTable::load((folder / "missing.csv").string()).rows(), 0u);
    EXPECT_EQ(runtime::CsvTable::load(folder.string()).rows(), 0u);
    std::filesystem::remove_all(folder);
}

// Whatever a damaged text parses to must survive being written out and read again.
TEST(CsvTable, AnyTextParsesToCellsThatRoundTrip) {
    // Listed as single characters, so the zero byte is one of the choices and sizeof counts no
    // terminator.
    constexpr char kAlphabet[] = {',', '"', '\r', '\n', 'a', ' ', '\0', '\xEF', '\xBB', '\xBF'};
    // The fixed seed repeats the same texts on each run with the same library, so a reported round
    // can be found again.
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) text += kAlphabet[pick(random)];
        const Grid grid = gridOf(runtime::CsvTable::parse(text));
        // Grids are compared, not texts, because the first parse may drop a leading mark or
        // quotes. encode starts each cell with a quote, so a mark kept in the first cell is not at
        // the start of the text and survives.
        ASSERT_EQ(gridOf(runtime::CsvTable::parse(encode(grid))), grid) << "round " << round;
    }
}

}  // namespace
