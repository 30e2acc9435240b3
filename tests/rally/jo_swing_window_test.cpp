#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "jo_court.h"

using state::code;

namespace {

using jo_testing::Court;
using Key = bool state::InputRecord::*;

struct StrokeKey {
    const char* name;
    Key held;
    Key released;
};
constexpr std::array<StrokeKey, 3> kStrokes{{
    {"drop", &state::InputRecord::X_Size, &state::InputRecord::X_Size_R},
    {"drive", &state::InputRecord::C_Size, &state::InputRecord::C_Size_R},
    {"clear", &state::InputRecord::W_Size, &state::InputRecord::W_Size_R},
}};
const std::set<int> kStriking{9, 10, 14, 15, 20, 21};

constexpr runtime::Vec2 kFeeder{462, 370};
constexpr runtime::Vec2 kMarker{500, 1000};

// A shuttle as the others see it at the end of a frame.
struct Sample {
    double x;
    double y;
    double scale;
    double angle;
    std::string heightClass;
};
using Flight = std::vector<Sample>;

// Plays a recorded flight back frame by frame, from a given frame on.
class ReplayVO : public rally::Shuttle {
  public:
    ReplayVO(const Flight& flight, std::size_t from)
        : Shuttle(false), flight_(flight), next_(from) {}
    void create() override { show(next_ - 1); }
    void step() override {
        if (next_ < flight_.size()) show(next_++);
    }

  private:
    void show(std::size_t i) {
        const Sample& s = flight_[std::min(i, flight_.size() - 1)];
        x = s.x;
        y = s.y;
        xscale = yscale = s.scale;
        angle = s.angle;
        picture = s.heightClass;
        speed = 0;
    }
    const Flight& flight_;
    std::size_t next_;
};

struct Scan {
    Flight flight;             // index 0: as created
    std::vector<int> inReach;  // frames (1 on) at whose end the shuttle was within reach
};

// A real flight, fed as a feeder feeds, with the player standing at `at`. Until it is
// struck the shuttle flies the same whatever the player does. Up to its first frame on the
// floor: from then on every stroke only goes back to idle.
Scan scan(const char* profile, runtime::Vec2 at) {
    Court c({}, at);
    rally::Shuttle* vo = &c.feed(profile, kFeeder, kMarker);
    Scan s;
    auto sample = [&] {
        s.flight.push_back({vo->x, vo->y, vo->xscale, vo->angle, vo->heightClass()});
    };
    sample();
    for (int f = 1; f <= 600 && c.incoming() != nullptr; ++f) {
        c.frame();
        sample();
        if (c.values.rally.fanion_Hitbox_Circle == 1) s.inReach.push_back(f);
        if (vo->heightClass() == "Vsol") break;
    }
    return s;
}

struct Outcome {
    int swing = 0;  // the first swing state entered after the release
    bool struck = false;
};

constexpr bool isSwing(int s) {
    return s >= 8 && s <= 21 && s != 12 && s != 13 && s != 17 && s != 18;
}

// The key held, let go on frame `release` of the flight, with the flight replayed from a
// few frames before.
Outcome play(const Scan& s, const char* profile, runtime::Vec2 at, const StrokeKey& key,
             int release) {
    constexpr int kLeadIn = 6;
    const int from = std::max(1, release - kLeadIn);
    Court c({}, at);
    c.catalog.addKind(rally::VO::kKind, [&s, from] {
        return std::make_unique<ReplayVO>(s.flight, static_cast<std::size_t>(from));
    });
    c.feed(profile, kFeeder, kMarker);
    Outcome out;
    c.hold(key.held);
    for (int f = from; f < from + 200; ++f) {
        if (f == release) c.release(key.held, key.released);
        c.frame();
        const int state = code(c.jo().state);
        if (out.swing == 0 && f >= release && isSwing(state)) out.swing = state;
        if (c.returned() != nullptr) out.struck = true;
        if (out.struck || (out.swing != 0 && !kStriking.contains(out.swing))) break;
        if (f > release + 2 && state == 0) break;
    }
    return out;
}

// Whenever the decision picks a striking swing, the swing meets the shuttle within its
// window: released on any frame of reach, standing anywhere near the landing point.
TEST(JoSwingWindow, EveryStrikingSwingMeetsItsShuttle) {
    // "CLEAR_SERVE" flies the very same high arc as "CLEAR".
    const std::vector<const char*> profiles{"CLEAR", "DROP",      "DRIVE2",
                                            "SMASH", "MID_SERVE", "DROP_SERVE"};
    const std::vector<runtime::Vec2> offsets{{0, 0},  {-45, 0},  {45, 0},   {0, -40},
                                             {0, 40}, {-35, 30}, {35, -30}, {30, 30}};
    std::set<int> seen;
    for (const char* profile : profiles) {
        for (const runtime::Vec2 off : offsets) {
            const runtime::Vec2 at{kMarker.x + off.x, kMarker.y + off.y};
            const Scan s = scan(profile, at);
            ASSERT_FALSE(s.inReach.empty()) << profile << " never comes within reach";
            for (const StrokeKey& key : kStrokes) {
                // Every other frame of reach, and its edges, where a miss would show first.
                for (std::size_t i = 0; i < s.inReach.size(); ++i) {
                    const bool edge = i < 3 || i + 3 >= s.inReach.size();
                    if (!edge && i % 2 == 1) continue;
                    const int f = s.inReach[i];
                    const Outcome o = play(s, profile, at, key, f);
                    if (!kStriking.contains(o.swing)) continue;
                    seen.insert(o.swing);
                    EXPECT_TRUE(o.struck)
                        << key.name << " under " << profile << " from (" << off.x << ", " << off.y
                        << ") released at frame " << f << ": swing " << o.swing << " missed";
                }
            }
        }
    }
    EXPECT_EQ(seen, kStriking);
}

}  // namespace
