// The bracket screen with a full bracket (32 entrants, every match decided): one frame
// (update and draw on the null canvas), and one frame drawn off-screen with SDL.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/catalog.h"
#include "platform/font_book.h"
#include "platform/offscreen.h"
#include "runtime/input.h"
#include "runtime/null_canvas.h"
#include "runtime/rng.h"
#include "runtime/sound.h"
#include "runtime/world.h"
#include "shell/countries.h"
#include "state/game_values.h"
#include "tournament/bracket_screen.h"

namespace {

// The later rounds' screen with its frame and results drawer on a bare screen.
class BracketBench {
  public:
    BracketBench() {
        game::registerEverything(catalog_, assets);
        catalog_.addScreen({"BRACKET", {}, nullptr});
        fillBracket();
        runtime::Services s;
        s.sound = &sound_;
        s.rng = &rng_;
        s.input = &input_;
        s.assets = &assets;
        world = std::make_unique<runtime::World>(catalog_, s, &values_);
        world->enter("BRACKET");
        world->create(tournament::AFFICH_TOURNOI::kKind, 0, 0);
        world->create(tournament::Moteur2::kKind, 0, 0);
    }

    void frame(runtime::Canvas& canvas) {
        input_.beginFrame();
        world->frame(canvas);
    }

    runtime::Assets assets;
    std::unique_ptr<runtime::World> world;

  private:
    // Entrants of 32 countries with long names; the upper entrant wins every match.
    void fillBracket() {
        state::Tournament& t = values_.tournament;
        values_.shell.DEMO = state::PlayMode::Career;
        values_.shell.CPU_ADV = 15;
        for (std::size_t i = 0; i < t.TT.size(); ++i) {
            const shell::CountryRow& c = shell::Country_Table[i];
            t.TT[i] = {"", c.TAB_PAYS, std::string(c.TAB_ABV), "ENTRANT" + std::to_string(i), 1,
                       2,  1};
        }
        for (std::size_t row = 0; row < t.TAB_RESULT.size(); ++row) {
            if (row < 16) {
                const state::Roster_Entry& e = t.TT[2 * row];
                t.TAB_RESULT[row] = {e.name, e.flag, e.level, e.marker, e.code, e.outfit};
            } else {
                t.TAB_RESULT[row] = t.TAB_RESULT[2 * (row - 16)];
            }
        }
    }

    runtime::Catalog catalog_;
    state::GameValues values_;
    runtime::Rng rng_{1};
    runtime::Input input_;
    runtime::RecordingSound sound_;
};

void BracketFrameNullDraw(benchmark::State& state) {
    BracketBench bench;
    runtime::NullCanvas canvas(&bench.assets);
    for (auto _ : state) bench.frame(canvas);
}
BENCHMARK(BracketFrameNullDraw)->Unit(benchmark::kMicrosecond);

void BracketFrameDrawnOffscreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    BracketBench bench;
    platform::FontBook fonts(bench.assets);
    std::string error;
    auto offscreen = platform::Offscreen::create(bench.assets, fonts, error);
    if (!offscreen) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The pictures and texts are painted in the first frame; time the frames after it.
    bench.frame(offscreen->canvas());
    for (auto _ : state) {
        bench.frame(offscreen->canvas());
        benchmark::DoNotOptimize(offscreen->surface());
    }
}
BENCHMARK(BracketFrameDrawnOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
