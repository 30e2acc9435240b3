/*
 * Loads the translation grid from a CSV file, indexes its rows by key and looks texts up in the
 * current locale. InitTranslations must run before Text can find anything, and it replaces the
 * whole previous grid.
 */
#include "shell/translations.h"

#include "runtime/csv_table.h"

namespace shell {

// The index holds row numbers, not texts, so it must be rebuilt whenever locData changes.
void buildTranslations(state::TranslationTable& table) {
    table.translations.clear();
    for (std::size_t row = 0; row < table.locData.size(); ++row) {
        const auto& cells = table.locData[row];
        const std::string key = cells.empty() ? std::string() : cells[0];
        table.translations.emplace(key, row);  // the first row of a key wins
    }
}

void InitTranslations(state::GameValues& g, const std::string& path) {
    const runtime::CsvTable csv = runtime::CsvTable::load(path);
    auto& grid = g.shell.Translation_Table.locData;
    grid.clear();
    for (std::size_t row = 0; row < csv.rows(); ++row) {
        grid.push_back({csv.cell(row, 0), csv.cell(row, 1), csv.cell(row, 2)});
    }
    buildTranslations(g.shell.Translation_Table);
}

std::string Text(const state::GameValues& g, std::string_view key, std::string_view a) {
    const auto& table = g.shell.Translation_Table;
    auto it = table.translations.find(key);
    // An unknown key comes back as its own text, without any replacement.
    if (it == table.translations.end()) return std::string(key);
    const auto& cells = table.locData[it->second];
    // Column 0 is the key, so locale 0 reads column 1 and locale 1 reads column 2.
    const auto column = static_cast<std::size_t>(1 + g.shell.locale);
    std::string text = column < cells.size() ? cells[column] : std::string();
    constexpr std::string_view marker = "{a}";
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, from)) {
        out.append(text, from, at - from);
        out.append(a);
        // The search goes on behind the marker in the source text, so a marker inside the inserted
        // value is not expanded again.
        from = at + marker.size();
    }
    out.append(text, from);
    return out;
}

}  // namespace shell
