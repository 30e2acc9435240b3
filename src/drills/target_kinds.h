#pragma once

#include <array>
#include <string_view>

#include "drills/practice_targets.h"
#include "runtime/canvas.h"
#include "state/game_object.h"

namespace drills {

// One practice target kind: the picture that gives its area, whether it clears the last
// stroke as it is made, and the level it shows at (-1: always).
struct TargetLook {
    std::string_view kind;
    std::string_view picture;
    bool clearsLastStroke;
    int shownAtLevel;
};

// The serve targets and three of the drive targets clear the last stroke and show only at
// their own level; the drive targets borrow the clear targets' pictures, all but Int.
constexpr std::array<TargetLook, 16> kTargetLooks{{
    {"Target_Serve_Obj_Rk", "Target_Serve_Rk", true, 0},
    {"Target_Serve_Obj_Int", "Target_Serve_Int", true, 1},
    {"Target_Serve_Obj_Adv", "Target_Serve_Adv", true, 2},
    {"Target_Serve_Obj_Exp", "Target_Serve_Exp", true, 3},
    {"Target_Drive_Obj_Rk", "Target_Clear_Rk", true, 0},
    {"Target_Drive_Obj_Int", "Target_Drive_Int", false, -1},
    {"Target_Drive_Obj_Adv", "Target_Clear_Adv", true, 2},
    {"Target_Drive_Obj_Exp", "Target_Clear_Exp", true, 3},
    {"Target_Clear_Obj_Rk", "Target_Clear_Rk", false, -1},
    {"Target_Clear_Obj_Int", "Target_Clear_Int", false, -1},
    {"Target_Clear_Obj_Adv", "Target_Clear_Adv", false, -1},
    {"Target_Clear_Obj_Exp", "Target_Clear_Exp", false, -1},
    {"Target_Drop_Obj_Rk", "Target_Drop_Rk", false, -1},
    {"Target_Drop_Obj_Int", "Target_Drop_Int", false, -1},
    {"Target_Drop_Obj_Adv", "Target_Drop_Adv", false, -1},
    {"Target_Drop_Obj_Exp", "Target_Drop_Exp", false, -1},
}};

// A practice target: its picture's box is the area the landing marker must lie on.
class PracticeTarget final : public state::GameObject {
  public:
    explicit PracticeTarget(const TargetLook& look) : look_(look) {}
    void create() override;
    void draw(runtime::Canvas& canvas) const override;

  private:
    const TargetLook& look_;
};

}  // namespace drills
