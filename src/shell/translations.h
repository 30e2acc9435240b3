#pragma once

#include <string>
#include <string_view>

#include "state/game_values.h"

namespace shell {

// Loads the language table file and maps each key to its first row.
void InitTranslations(state::GameValues& g, const std::string& path);
// Builds the key map over an already loaded grid.
void buildTranslations(state::TranslationTable& table);

// The key's text in the column of `locale`, every "{a}" replaced by `a`; the key itself
// when the table lacks it.
std::string Text(const state::GameValues& g, std::string_view key, std::string_view a = {});

}  // namespace shell
