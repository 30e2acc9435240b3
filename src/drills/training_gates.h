#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drills/drill_kinds.h"
#include "runtime/geometry.h"

namespace drills {

// What the training menu shows over one level button: a check on an open level, a lock and
// the experience it needs on a locked one.
struct GateMark {
    std::string_view picture;  // Check or Cadenas
    runtime::Vec2 markAt;
    std::optional<std::string> text;  // only on a locked level
    runtime::Vec2 textAt;
};

GateMark gateMark(const Drill& drill, int level, int xpGeneral, runtime::Vec2 button);

// The gate texts' look: font7, navy, left aligned.
inline constexpr std::string_view kGateFont = "font7";

}  // namespace drills
