#pragma once

#include <array>
#include <string_view>

#include "play/match_rules.h"
#include "runtime/canvas.h"
#include "runtime/color.h"
#include "state/game_object.h"

namespace play {

// A tint multiplies a picture's colours; white leaves them as they are.
constexpr runtime::Color kUntinted = runtime::kWhite;

struct FloorLook {
    std::string_view floor;
    runtime::Color floorTint;
    runtime::Color courtTint;
};

// By Open_Floor.
constexpr std::array<FloorLook, kFloors> kFloorLooks{{
    {"Floor_A", kUntinted, kUntinted},
    {"Floor_B", {128, 128, 128, 255}, {255, 255, 0, 255}},
    {"Floor_B", {208, 174, 4, 255}, kUntinted},
    {"Floor_B", kUntinted, kUntinted},
    {"Floor_C", kUntinted, kUntinted},
    {"Floor_D", kUntinted, kUntinted},
    {"Floor_A", kUntinted, {0, 0, 0, 255}},
}};

constexpr std::string_view kCourtPicture = "Floor_Court";
// Top left corners: the floor covers the screen, the court's lines sit on it.
constexpr runtime::Vec2 kFloorAt{0, 0};
constexpr runtime::Vec2 kCourtAt{87, 0};
// Beneath everything else on the court layer.
constexpr double kVenueDepth = 100000;

// The venue floor of a match: the floor and the court lines of Open_Floor, every frame.
class TOURNOI_Background final : public state::GameObject {
  public:
    static constexpr const char* kKind = "TOURNOI_Background";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

}  // namespace play
