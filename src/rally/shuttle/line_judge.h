#pragma once

#include <optional>
#include <string_view>

#include "runtime/catalog.h"
#include "runtime/world.h"
#include "state/game_object.h"
#include "state/game_values.h"

namespace rally {

// An open rectangle of the court: a point on any of its bounds is outside.
struct Zone {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    bool contains(double px, double py) const {
        return px > left && px < right && py > top && py < bottom;
    }
};

// Sets the eight court lines.
void setCourtLines(state::GameValues& v);

// The zone a shuttle must come down in, by who struck it (`returned`: the user), its profile
// and the server's score; none for a profile that is not judged, so the call in force stands.
std::optional<Zone> callZone(const state::GameValues& v, bool returned, std::string_view profile,
                             int serverScore);

// The match line judge: faute from the landing marker while a shuttle flies.
class FAULT final : public state::GameObject {
  public:
    static constexpr const char* kKind = "FAULT";
    void create() override;
    void step() override;
    void draw(runtime::Canvas&) override {}
};

// Renews faute now from the shuttles in play, as the line judge does in its update. Does
// nothing on a screen without the match line judge. For an object that must not act on a
// call older than this frame's strokes, whatever its place in the update order.
void renewLineCall(runtime::World& world);

void registerLineJudges(runtime::Catalog& catalog);

}  // namespace rally
