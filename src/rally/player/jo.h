#pragma once

#include <string>
#include <string_view>

#include "rally/player/jo_state.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "state/game_object.h"

namespace rally {

class Shuttle;
struct Swing;

// The kind the player's move stops against. No screen holds one yet, so the move is plain.
constexpr const char* kJoObstacle = "JO_Obstacle";
constexpr double kJoDepth = 0;
constexpr double kJoHelpDepth = -1500;
// Where the serve stances and serve aims face: the middle of the far court.
constexpr runtime::Vec2 kFarCourt{416, 192};

// The user's player: a state machine over numbered states, run once a frame from the
// input record.
class JO : public state::GameObject {
  public:
    static constexpr const char* kKind = "JO";
    static constexpr int kVictoryTimer = 0;

    JoState state = JoState::Idle;
    double hsp = 0;         // pixels per frame, positive to the right
    double vsp = 0;         // pixels per frame, positive down the screen
    double maxSpeed = 3.5;  // top speed on each axis
    double acc = 0.6;
    double animationSpeed = 1.5;  // running animation speed at top speed
    int var_flash = 0;

    void create() override;
    void step() override;
    void onTimer(int index) override;
    std::string stateLabel() const override { return std::to_string(state::code(state)); }

    // The speed model: hsp and vsp from the input record's directions.
    void allow_player_movement();
    // Moves by hsp and vsp, stepping up to an obstacle of `obstacleKind` and stopping there.
    void collision_and_moving(const std::string& obstacleKind);
    // The top speed the skills and fatigue allow now.
    double topSpeed() const;

  private:
    void stepState();
    void stepIdle();
    void stepRunning();
    void stepWaitServe();
    void stepStanceChange();
    void stepServeRelease();
    void stepVictory();
    void stepAim();
    void stepDecision();
    void stepSwing();
    void updateAim(JoState aimState);
    void strike(const Swing& swing, Shuttle& incoming);
    void show(int slot, double rate, double turn);
    bool blockedAt(double atX, double atY, const std::string& kind) const;
    runtime::Vec2 aimPoint() const;
    void putAimPoint(runtime::Vec2 at);
    bool effortAllowed() const;

    runtime::Vec2 aim_{416, 192};  // the aim point where no cross stands
};

// The direction from a place to a point: degrees counter-clockwise, 90 up the screen.
double directionTo(double fromX, double fromY, runtime::Vec2 to);

// A serve's flight by its aim point's y: short toward the net, long deep.
std::string_view serveProfile(double aimY);

void registerPlayer(runtime::Catalog& catalog);

}  // namespace rally
