#pragma once

#include <string_view>

#include "runtime/geometry.h"
#include "state/game_values.h"

namespace rally {

// The serve's random offsets are drawn from 0 to these.
constexpr int kServeXSpread = 225;
constexpr int kServeYSpread = 25;
// A serve's landing point keeps this far inside the service box it is judged against, so
// that no offset puts it on or past a line.
constexpr double kServeMargin = 8;

// Marker depths that choose the serve's flight: a drop serve up to this y ...
constexpr double kDropServeUpTo = 901;
// ... a mid serve up to this one, and a high serve beyond.
constexpr double kMidServeUpTo = 1002;

struct ServeLanding {
    runtime::Vec2 at;
    std::string_view profile;
};

// Where the opponent's serve comes down and how it flies, from its serve choice, the
// offsets drawn in the wind-up, its score and its skills (no fatigue applies to a serve).
// The offsets spread the serve across the diagonal service box, and the long serve reaches
// as deep as its clear skill allows but never the back line.
ServeLanding serveLanding(const state::GameValues& v, bool longServe, int servX, int servY);

// The box the line judge holds the opponent's serve to at a score.
struct ServeBox {
    double left;
    double right;
    double top;
    double bottom;
};
ServeBox serveBox(const state::GameValues& v, int scoreadv);

}  // namespace rally
