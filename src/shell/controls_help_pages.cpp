/*
 * Copies the fixed page texts into the game-wide Tab_HELP, swapping page-then-row order for
 * row-then-page; the asserts stop the build if either size differs.
 */
#include "shell/controls_help_pages.h"

#include <string>

namespace shell {

static_assert(std::tuple_size_v<decltype(state::ControlsHelp::Tab_HELP)> == kHelpRows);
static_assert(std::tuple_size_v<decltype(state::ControlsHelp::Tab_HELP)::value_type> == kHelpPages);

void fillHelpTable(state::GameValues& g) {
    for (std::size_t page = 0; page < kHelpPageTexts.size(); ++page) {
        for (std::size_t row = 0; row < kHelpRows; ++row) {
            g.help.Tab_HELP[row][page] = std::string(kHelpPageTexts[page][row]);
        }
    }
}

}  // namespace shell
