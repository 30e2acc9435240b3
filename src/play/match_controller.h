#pragma once

#include <optional>
#include <string_view>

#include "play/match_host.h"
#include "runtime/canvas.h"
#include "runtime/geometry.h"
#include "state/game_object.h"

namespace play {

// What tells the single match from the tournament match.
struct MatchKind {
    runtime::Vec2 resultAt;
    int resultDelay;  // frames after the game's end; 0: in that very frame
};

// The kinds of a match's results, which the part that hands the match over brings.
struct MatchResults {
    // The career and quick-play result overlays; empty for none.
    std::string_view careerOverlay;
    std::string_view quickOverlay;
    std::string_view lostButton;
    std::string_view wonButton;
};

// Runs one game: opens it (floor, players, scoreboard, reach tests, name tags, love all),
// draws the first server when the intro ends, places both players before every serve and
// ends the game by the scoring rule with one end flyer and one result button.
class MatchController : public state::GameObject {
  public:
    static constexpr int kIntroTimer = 0;
    static constexpr int kResultTimer = 1;

    MatchController(const MatchKind& kind, const MatchResults& results)
        : kind_(kind), results_(results) {}

    void create() override;
    void step() override;
    void onTimer(int index) override;
    void draw(runtime::Canvas&) const override {}

    // Whether this game has ended.
    bool ended() const { return winner_ != state::Victory::Running; }
    const MatchResults& results() const { return results_; }

  private:
    void endIntro();
    void endGame(state::Victory winner);
    void placeForServe();
    void createResultButton();

    const MatchKind& kind_;
    MatchResults results_;
    std::optional<MatchHost> host_;  // made with the values of the world it stands in
    state::Victory winner_ = state::Victory::Running;
};

// The single match of MATCH_CHALLENGE.
class GESTION_MATCH_CHALLENGE final : public MatchController {
  public:
    static constexpr const char* kKind = "GESTION_MATCH_CHALLENGE";
    explicit GESTION_MATCH_CHALLENGE(const MatchResults& results);
};

// A tournament match on MATCH.
class GESTION_MATCH final : public MatchController {
  public:
    static constexpr const char* kKind = "GESTION_MATCH";
    explicit GESTION_MATCH(const MatchResults& results);
};

}  // namespace play
