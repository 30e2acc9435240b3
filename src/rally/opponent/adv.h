#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rally/opponent/adv_state.h"
#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "state/game_object.h"

namespace rally {

class Shuttle;
struct AdvStroke;

// Where the match controllers create the opponent.
constexpr runtime::Vec2 kAdvStart{462, 370};

// The computer opponent: a state machine over AdvState, run once a frame. It serves, chases
// the user's returns, picks and plays its strokes, runs back to the recovery zone and shows
// its late and victory poses. Set it from outside with setState(AdvState::IDLE_ADV) (or the
// state's text) and ask it with is(AdvState::ADV_BEGIN_SERV).
class ADV : public state::GameObject {
  public:
    static constexpr const char* kKind = "ADV";

    // The four frame timers, each raising its flag when it runs out.
    static constexpr int kStanceTimer = 0;
    static constexpr int kServeWindUpTimer = 1;
    static constexpr int kLatePoseTimer = 2;
    static constexpr int kVictoryTimer = 3;
    static constexpr int kAdvTimers = 4;

    void create() override;
    void step() override;
    void onTimer(int index) override;
    std::string stateLabel() const override { return std::string(stateName(state_)); }

    AdvState state() const { return state_; }
    void setState(AdvState s) { state_ = s; }
    // Sets the state a text names; false (and nothing changes) for a text that names none.
    bool setState(std::string_view name);
    using runtime::Object::is;
    bool is(AdvState s) const { return state_ == s; }
    // Whether a timer has run out since the last idle frame.
    bool timerFlag(int index) const;

  private:
    void refreshFlags();
    void stepState();
    void stepIdle();
    void stepVictory();
    void stepRecovery();
    void stepChase();
    void stepLatePose();
    void stepServeStance();
    void stepServeChoice();
    void stepServeWindUp(bool longServe);
    void stepServeStrike(bool longServe);
    void stepServeEnd();
    void stepOnLine();
    void stepOnMarker();
    void stepTarget(const AdvStroke& stroke);
    void stepWindUp(const AdvStroke& stroke);
    void stepFollowThrough(const AdvStroke& stroke);

    void show(int slot, double rate, double turn);
    void runToward(runtime::Vec2 target);
    void runningPicture(runtime::Vec2 target);
    void addEffort();
    void startTimer(int index, int frames);
    void updateUserCell();
    void chooseOnLine(const Shuttle& returned);
    void chooseOnMarker(const Shuttle& returned);
    void startStroke(const AdvStroke& stroke);
    bool onZone() const;
    bool overlapsMarker() const;

    AdvState state_ = AdvState::IDLE_ADV;
    std::array<bool, kAdvTimers> flags_{};
};

// The recovery zone: it takes its size from the opponent's level every frame; the
// opponent counts as centred while its picture overlaps it. It stands at its own place
// on the opponent's half, wherever the screen puts it.
class Center_Court final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Center_Court";
    void create() override;
    void step() override;
};

// The opponent's shadow: a black disc under it.
class OmbreADV final : public state::GameObject {
  public:
    static constexpr const char* kKind = "OmbreADV";
    void create() override;
    void draw(runtime::Canvas& canvas) override;
};

// ADV, Center_Court and OmbreADV.
void registerOpponent(runtime::Catalog& catalog);

}  // namespace rally
