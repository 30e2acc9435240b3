#pragma once

#include <string>

#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "state/game_object.h"

namespace rally {

// The frame timer that runs from a shuttle's first contact with its landing marker.
constexpr int kLandingTimer = 0;
constexpr int kLandingFramesVO = 80;
constexpr int kLandingFramesVOR = 40;

// A shuttle in flight. Every frame it turns toward the landing marker and takes its scale,
// speed and height class (its picture) from the row of its flight table that its progress
// has reached. The creator sets `state` and moves the marker in the same frame.
class Shuttle : public state::GameObject {
  public:
    std::string state;    // the Flight_Profile, or a hold value on VOR
    runtime::Vec2 start;  // where the shuttle was created

    void step() override;
    std::string stateLabel() const override { return state; }

    // How far the shuttle has come, in the measure its table thresholds are compared with
    // (for VO its y over the marker's y); 1 on the marker, and 1 without one.
    double progress() const;
    // Whether the row with threshold `hundredths` / 100 has been passed (strictly).
    bool passed(int hundredths) const;
    // The height class is the picture name: V1..V8, V18, V28, V38 or Vsol.
    const std::string& heightClass() const { return picture; }
    bool returned() const { return returned_; }

  protected:
    explicit Shuttle(bool returned) : returned_(returned) {}
    void startFlight();

  private:
    struct Measure;
    Measure measure() const;
    bool passed(const Measure& m, int hundredths) const;

    bool returned_;
    bool outCalled_ = false;
    bool landingStarted_ = false;
};

// The incoming shuttle, flying toward the user.
class VO final : public Shuttle {
  public:
    static constexpr const char* kKind = "VO";
    VO() : Shuttle(false) {}
    void create() override;
    void onTimer(int index) override;
};

// The returned shuttle, flying toward the opponent.
class VOR final : public Shuttle {
  public:
    static constexpr const char* kKind = "VOR";
    VOR() : Shuttle(true) {}
    void create() override;
    void onTimer(int index) override;
};

// VO, VOR and the landing marker CO.
void registerShuttles(runtime::Catalog& catalog);

}  // namespace rally
