#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "jo_court.h"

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
// An incoming shuttle's flight depends only on where it is against its marker, so one
// launched from further down the same line flies the same last part: start it at 80 %,
// before any comes within reach of a player near the marker.
constexpr double kLaunchAt = 0.8;
constexpr runtime::Vec2 kLaunch{kFeeder.x + kLaunchAt * (kMarker.x - kFeeder.x),
                                kLaunchAt* kMarker.y};

struct Outcome {
    int swing = 0;  // the first swing state entered after the release, 0 for none
    bool struck = false;
};

// The shuttle flies the same whatever the player does until it is struck, so one flight
// tells the frames on which it is within reach.
std::vector<int> framesInReach(const char* profile, runtime::Vec2 at) {
    Court c({}, at);
    c.feed(profile, kLaunch, kMarker);
    std::vector<int> frames;
    // Up to the first frame on the floor: from then on every stroke only goes back to idle.
    for (int f = 1; f <= 400 && c.incoming() != nullptr; ++f) {
        c.frame();
        if (c.values.fanion_Hitbox_Circle == 1) frames.push_back(f);
        if (c.incoming()->heightClass() == "Vsol") break;
    }
    return frames;
}

Outcome play(const char* profile, runtime::Vec2 at, const StrokeKey& key, int releaseFrame) {
    Court c({}, at);
    c.feed(profile, kLaunch, kMarker);
    c.hold(key.held);
    Outcome out;
    for (int f = 1; f <= 400; ++f) {
        if (f == releaseFrame) c.release(key.held, key.released);
        c.frame();
        const int s = c.jo().state;
        if (out.swing == 0 && f >= releaseFrame && s >= 8 && s <= 21 && s != 12 && s != 13 &&
            s != 17 && s != 18) {
            out.swing = s;
        }
        if (c.returned() != nullptr) out.struck = true;
        if (out.struck || (out.swing != 0 && !kStriking.contains(out.swing))) break;
        if (f > releaseFrame + 2 && s == 0) break;
    }
    return out;
}

// Whenever the decision picks a striking swing, the swing meets the shuttle within its
// window: released on any frame of reach, from anywhere near the landing point.
TEST(JoSwingWindow, EveryStrikingSwingMeetsItsShuttle) {
    const std::vector<const char*> profiles{"CLEAR", "CLEAR_SERVE", "DROP",      "DRIVE2",
                                            "SMASH", "MID_SERVE",   "DROP_SERVE"};
    const std::vector<runtime::Vec2> offsets{{0, 0}, {-45, 0}, {45, 0}, {0, -40}, {35, -30}};
    std::set<int> seen;
    for (const char* profile : profiles) {
        for (const runtime::Vec2 off : offsets) {
            const runtime::Vec2 at{kMarker.x + off.x, kMarker.y + off.y};
            const std::vector<int> reach = framesInReach(profile, at);
            ASSERT_FALSE(reach.empty()) << profile << " never comes within reach";
            for (const StrokeKey& key : kStrokes) {
                // The edges of reach, where a miss would show first, and every sixth frame
                // between them.
                for (std::size_t i = 0; i < reach.size(); ++i) {
                    const bool edge = i < 4 || i + 4 >= reach.size();
                    if (!edge && i % 6 != 0) continue;
                    const int f = reach[i];
                    const Outcome o = play(profile, at, key, f);
                    if (!kStriking.contains(o.swing)) continue;
                    seen.insert(o.swing);
                    EXPECT_TRUE(o.struck) << key.name << " under " << profile << " from (" << off.x
                                          << ", " << off.y << ") released at frame " << f
                                          << ": swing " << o.swing << " missed";
                }
            }
        }
    }
    EXPECT_EQ(seen, kStriking);
}

}  // namespace
