#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/autopilot.h"
#include "runtime/assets.h"
#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/sound.h"
#include "runtime/world.h"
#include "shell/start_menu.h"
#include "state/game_values.h"

namespace game {

struct SessionOptions {
    std::uint64_t seed = 1;
    std::string language = "en";
    std::string saveFolder;  // where savefile.ini lives
    std::string dataFolder = BADMINTON_DATA_DIR;
    runtime::Sound* sound = nullptr;  // null: sounds are recorded only
    std::string firstScreen = shell::kStartScreen;
    bool autopilot = false;  // a scripted user plays the user's side through the keys
};

// The whole game assembled, without a window: every subsystem's kinds and screens, the
// picture book, the game-wide values and the world. The app drives it with a real canvas,
// the tests with a recording or null one.
class Session {
  public:
    explicit Session(SessionOptions options);
    ~Session();

    // One frame: the queued input becomes this frame's input, then the world steps. With
    // no canvas nothing is drawn, and the game goes on the same.
    void step(runtime::Canvas* canvas);
    void step(runtime::Canvas& canvas) { step(&canvas); }

    runtime::World& world() { return *world_; }
    runtime::Input& input() { return input_; }
    runtime::Rng& rng() { return rng_; }
    state::GameValues& values() { return values_; }
    const runtime::Assets& assets() const { return assets_; }
    const runtime::Catalog& catalog() const { return catalog_; }
    runtime::RecordingSound& recorded() { return recorded_; }
    bool quitting() const { return world_->quitting(); }
    // The scripted user, when the options asked for one.
    const Autopilot* autopilot() const { return autopilot_.get(); }

    // The screen, the frame number, every game-wide value and the active objects.
    nlohmann::json dump() const;

  private:
    runtime::Assets assets_;
    runtime::Catalog catalog_;
    runtime::Rng rng_;
    runtime::Input input_;
    runtime::RecordingSound recorded_;
    std::unique_ptr<runtime::Sound> tee_;
    state::GameValues values_;
    std::unique_ptr<runtime::World> world_;
    std::unique_ptr<Autopilot> autopilot_;
};

}  // namespace game
