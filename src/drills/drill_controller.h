#pragma once

#include "drills/drill_host.h"
#include "drills/drill_kinds.h"
#include "runtime/canvas.h"
#include "state/game_object.h"

namespace drills {

// Where a drill's count line and its intro panel stand, and the scoreboard.
constexpr runtime::Vec2 kCountLineAt{300, 525};
constexpr double kCountLineDepth = 5000;
constexpr runtime::Vec2 kIntroPanelAt{410, 600};
constexpr runtime::Vec2 kPracticeScoreboardAt{105, 597};

// The serve drill's serve stance after a step on the start spot, by side (loterie_Serve),
// and where the landing marker waits for the serve.
constexpr runtime::Vec2 kServeStanceAt[2] = {{561, 864}, {401, 864}};
constexpr runtime::Vec2 kServeMarkerAt{503, 672};

// The count line's words; the number follows.
constexpr const char* kCountLineWords = "Shuttlecocks left : ";

// Runs one drill: sets it up (length, result overlay, player, scoreboard, start spot,
// intro panel), shows how many shuttles are left and ends it once every shuttle has been
// counted, with the feeder and start spot out of play and one end button.
class DrillController : public state::GameObject {
  public:
    // The scoreboard is the matches' kind, handed in from above.
    DrillController(const Drill& drill, const char* scoreboard);

    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) const override;

    const Drill& drill() const { return drill_; }
    bool ended() const { return ended_; }
    // The number on the count line now.
    int shuttlesLeft() const;

  private:
    void end();

    const Drill& drill_;
    const char* scoreboard_;
    DrillHost host_;
    bool ended_ = false;
};

class GESTION_PRACTICE_CLEAR final : public DrillController {
  public:
    static constexpr const char* kKind = "GESTION_PRACTICE_CLEAR";
    explicit GESTION_PRACTICE_CLEAR(const char* scoreboard)
        : DrillController(kClearDrill, scoreboard) {}
};

class GESTION_PRACTICE_DROP final : public DrillController {
  public:
    static constexpr const char* kKind = "GESTION_PRACTICE_DROP";
    explicit GESTION_PRACTICE_DROP(const char* scoreboard)
        : DrillController(kDropDrill, scoreboard) {}
};

class GESTION_PRACTICE_DRIVE final : public DrillController {
  public:
    static constexpr const char* kKind = "GESTION_PRACTICE_DRIVE";
    explicit GESTION_PRACTICE_DRIVE(const char* scoreboard)
        : DrillController(kDriveDrill, scoreboard) {}
};

class GESTION_PRACTICE_SERVE final : public DrillController {
  public:
    static constexpr const char* kKind = "GESTION_PRACTICE_SERVE";
    explicit GESTION_PRACTICE_SERVE(const char* scoreboard)
        : DrillController(kServeDrill, scoreboard) {}
};

// The drill that stands on the screen now; null off the drill screens.
inline const Drill* currentDrill(const runtime::World& world) {
    return world.role<const Drill>();
}

}  // namespace drills
