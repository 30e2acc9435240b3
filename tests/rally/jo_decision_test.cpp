/*
 * Checks which swing the player picks once a stroke key is let go, and what that swing does to the
 * shuttle, the sounds and the stamina. The tests set the input flags and the shuttle's height
 * class, advance frames and read back the state code. The order matters: the key is held for at
 * least a frame, then released, the next frame reaches the waiting state and the one after it
 * decides. Each case builds its own Court, so no stamina or flag carries over.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "jo_court.h"

using state::code;

namespace {

using jo_testing::Court;
using Key = bool state::InputRecord::*;

// Pointers to members let one test body work whichever key a case names. The decision is the code
// of the state the player waits in after the release, 13 for the drive.
struct StrokeKey {
    const char* name;
    Key held;
    Key released;
    int decision;
};
// The order is relied on by position: Row and HitCase store an index into it, the miss codes 8, 16
// and 19 are listed the same way, and the miss test treats index 2 as the clear.
constexpr std::array<StrokeKey, 3> kStrokes{{
    {"drop", &state::InputRecord::X_Size, &state::InputRecord::X_Size_R, 2},
    {"drive", &state::InputRecord::C_Size, &state::InputRecord::C_Size_R, 13},
    {"clear", &state::InputRecord::W_Size, &state::InputRecord::W_Size_R, 18},
}};

// These marks are negative so that they cannot be taken for a state code; 0 is a real result, used
// in the Vsol column.
constexpr int W = -1;  // keeps waiting
constexpr int S = -2;  // the smash, stamina allowing

// The decision table as the rules give it, class by class.
constexpr std::array<const char*, 12> kClasses{"V1", "V2", "V3",  "V4",  "V5",  "V6",
                                               "V7", "V8", "V18", "V28", "V38", "Vsol"};
// One row covers the profiles that share their outcomes for a stroke. The cells follow the order
// of kClasses, and a row with too few would be filled up with zeros, which read as idle, so write
// all twelve.
struct Row {
    int stroke;  // index into kStrokes
    std::vector<const char*> profiles;
    std::array<int, 12> cells;
};
// As an example, stroke 1 with CLEAR gives 16 at V7, the smash mark at V8, 15 at V28 and 21 at
// V38. The last two rows keep waiting even at Vsol, where the rows above them give 0.
const std::vector<Row> kRows{
    // stroke profiles                                      V1 V2 V3 V4 V5  V6  V7  V8  V18 V28 V38
    // Vsol
    {0, {"DRIVE2", "DROP", "MID_SERVE", "SMASH"}, {W, W, W, W, 9, 9, 9, 9, W, 9, 10, 0}},
    {0, {"DROP_SERVE"}, {W, W, W, W, 9, 9, 9, 9, W, W, 10, 0}},
    {0, {"CLEAR", "CLEAR_SERVE"}, {W, W, W, W, 8, 8, 8, 8, 8, 9, 10, 0}},
    {1, {"DRIVE2", "DROP", "MID_SERVE", "SMASH"}, {W, W, W, W, 15, 15, 15, 15, W, 15, 21, 0}},
    {1, {"DROP_SERVE"}, {W, W, W, W, 15, 15, 15, 15, W, W, 21, 0}},
    {1, {"CLEAR", "CLEAR_SERVE"}, {W, W, W, W, 16, 16, 16, S, S, 15, 21, 0}},
    {2, {"DRIVE2", "DROP", "MID_SERVE", "SMASH"}, {W, W, W, W, 20, 20, 20, 20, W, 20, 21, 0}},
    {2, {"DROP_SERVE"}, {W, W, W, W, 20, 20, 20, 20, W, W, 21, 0}},
    {2, {"CLEAR", "CLEAR_SERVE"}, {W, W, W, W, 19, 19, 19, 19, 19, 20, 21, 0}},
    {0, {"P_CLEAR", "DRIVE", ""}, {W, W, W, W, W, W, W, W, W, W, W, W}},
    {1, {"P_SMASH", "CLEAR_SERVE_LEVRAI"}, {W, W, W, W, W, W, W, W, W, W, W, W}},
};

// The player, a still shuttle at the middle of its reach, the key held and let go.
int decisionAfter(int stroke, const char* profile, const char* heightClass, double ratio) {
    Court c({}, {400, 900}, true);
    c.values.userFatigue.ratio = ratio;
    rally::Shuttle& vo = c.feed(profile, {400, 880}, {400, 1000});
    vo.picture = heightClass;
    const StrokeKey& k = kStrokes[static_cast<std::size_t>(stroke)];
    c.hold(k.held);
    // This frame takes the player from idle into the held state, and the frame after the release
    // takes it into the waiting state.
    c.frame();
    c.release(k.held, k.released);
    c.frame();
    // Both must hold before the deciding frame, because the player reads this reach flag there;
    // with the flag at 0 the test would see the miss swing instead of the table.
    EXPECT_EQ(code(c.jo().state), k.decision);
    EXPECT_EQ(c.values.rally.fanion_Hitbox_Circle, 1);
    c.frame();
    return code(c.jo().state);
}

TEST(JoDecision, EveryCellOfTheTable) {
    for (const Row& row : kRows) {
        for (const char* profile : row.profiles) {
            for (std::size_t i = 0; i < kClasses.size(); ++i) {
                const int cell = row.cells[i];
                const int waiting = kStrokes[static_cast<std::size_t>(row.stroke)].decision;
                const std::string where =
                    std::string(kStrokes[row.stroke].name) + " " + profile + " " + kClasses[i];
                // The limit is inclusive: a ratio of 55 still smashes, while 54.999 falls back to
                // 16, the same code as the drive's miss swing.
                if (cell == S) {
                    EXPECT_EQ(decisionAfter(row.stroke, profile, kClasses[i], 55), 14) << where;
                    EXPECT_EQ(decisionAfter(row.stroke, profile, kClasses[i], 54.999), 16) << where;
                    continue;
                }
                const int expected = cell == W ? waiting : cell;
                EXPECT_EQ(decisionAfter(row.stroke, profile, kClasses[i], 100), expected) << where;
            }
        }
    }
}

TEST(JoDecision, NoShuttleOrNoReachMeansTheMissSwing) {
    for (std::size_t s = 0; s < kStrokes.size(); ++s) {
        const int miss = std::array{8, 16, 19}[s];
        Court none;
        none.hold(kStrokes[s].held);
        none.frame();
        none.release(kStrokes[s].held, kStrokes[s].released);
        none.frame(2);
        EXPECT_EQ(code(none.jo().state), miss);

        // In reach, CLEAR at V28 would give 9, 15 or 20 by the table. Here the shuttle hangs 300
        // above the player, so 8, 16 or 19 shows that reach is tested before the class counts.
        Court far({}, {400, 900}, true);
        far.feed("CLEAR", {400, 600}, {400, 1000}).picture = "V28";
        far.hold(kStrokes[s].held);
        far.frame();
        far.release(kStrokes[s].held, kStrokes[s].released);
        far.frame(2);
        EXPECT_EQ(code(far.jo().state), miss);
    }
}

TEST(JoDecision, LosingReachWhileWaitingSwingsAtOnce) {
    Court c({}, {400, 900}, true);
    rally::Shuttle& vo = c.feed("DROP_SERVE", {400, 880}, {400, 1000});
    vo.picture = "V18";
    c.hold(&state::InputRecord::C_Size);
    c.frame();
    c.release(&state::InputRecord::C_Size, &state::InputRecord::C_Size_R);
    // DROP_SERVE at V18 is a waiting cell for the drive, so 13 lasts as long as the shuttle stays
    // in reach.
    c.frame(5);
    EXPECT_EQ(code(c.jo().state), 13);
    vo.y = 500;
    c.frame();  // the reach test sees it gone ...
    c.frame();  // ... and the decision reads the flag
    EXPECT_EQ(code(c.jo().state), 16);
}

// The swing repeats the table's result for the stroke, profile and class. It is asserted before
// the strike is examined, so a wrong decision is told apart from a wrong strike.
struct HitCase {
    int stroke;
    const char* profile;
    const char* heightClass;
    int swing;
    const char* returned;
    std::vector<const char*> sounds;  // one of these, once
};

// A swing that meets the shuttle strikes it once: one returned shuttle where the incoming
// one was, with the stroke's profile; the marker on the aim point; the incoming one gone.
TEST(JoStrike, OneReturnedShuttleOneSoundOneEffort) {
    const std::vector<HitCase> cases{
        {0, "DROP", "V5", 9, "DROP", {"Snd_Drop_A", "Snd_Drop_B"}},
        {0, "CLEAR", "V38", 10, "DROP", {"Snd_Drop_A", "Snd_Drop_B"}},
        {1, "CLEAR", "V18", 14, "DRIVE2", {"Snd_Smash"}},
        {1, "SMASH", "V8", 15, "DRIVE", {"Snd_Drive"}},
        {2, "DRIVE2", "V28", 20, "CLEAR", {"Snd_Clear"}},
        {2, "MID_SERVE", "V38", 21, "CLEAR", {"Snd_Clear"}},
    };
    for (const HitCase& k : cases) {
        Court c({}, {400, 900}, true);
        // The shuttle is set off the player's own 400, 900, so a returned shuttle starting at 410,
        // 875 must have taken its place from the incoming one.
        rally::Shuttle& vo = c.feed(k.profile, {410, 875}, {400, 1000});
        vo.picture = k.heightClass;
        const double staminaBefore = c.values.userFatigue.stamina;
        const StrokeKey& key = kStrokes[static_cast<std::size_t>(k.stroke)];
        c.hold(key.held);
        c.frame(3);
        c.release(key.held, key.released);
        c.frame(2);
        ASSERT_EQ(code(c.jo().state), k.swing) << k.swing;
        int returns = 0;
        for (int i = 0; i < 40; ++i) {
            c.frame();
            returns = std::max(returns, c.world->count("VOR"));
        }
        EXPECT_EQ(returns, 1) << k.swing;
        ASSERT_NE(c.returned(), nullptr);
        EXPECT_EQ(c.world->count("VO"), 0);
        EXPECT_EQ(c.returned()->state, k.returned);
        EXPECT_EQ(c.returned()->start.x, 410);
        EXPECT_EQ(c.returned()->start.y, 875);
        const runtime::Object* marker = c.world->find("CO");
        EXPECT_EQ(marker->x, c.cross().x);
        EXPECT_EQ(marker->y, c.cross().y);
        int played = 0;
        for (const char* s : k.sounds) played += c.sound.count(s);
        EXPECT_EQ(played, 1) << k.swing;
        EXPECT_EQ(c.sound.played().size(), 1u) << k.swing;
        EXPECT_EQ(c.values.rally.derniercoup, 1);
        EXPECT_EQ(code(c.jo().state), 0);
        // The smash takes a point of stamina and adds no effort; the other swings leave the
        // stamina alone and add 2 to the effort.
        if (k.swing == 14) {
            EXPECT_EQ(c.values.userFatigue.stamina, staminaBefore - 1);
            EXPECT_EQ(c.values.userFatigue.effort, 0);
        } else {
            EXPECT_EQ(c.values.userFatigue.stamina, staminaBefore);
            EXPECT_EQ(c.values.userFatigue.effort, 2);
        }
    }
}

TEST(JoStrike, NoEffortAtTheEndOfStamina) {
    // For the drive, V18 asks for the smash and falls back to 16, which strikes nothing, while V28
    // asks for 15, which has no stamina limit.
    for (const char* heightClass : {"V18", "V28"}) {
        Court c({}, {400, 900}, true);
        c.values.userFatigue.ratio = 5;
        c.feed("CLEAR", {400, 880}, {400, 1000}).picture = heightClass;
        c.hold(&state::InputRecord::C_Size);
        c.frame();
        c.release(&state::InputRecord::C_Size, &state::InputRecord::C_Size_R);
        c.frame(30);
        // The smash is refused at 5; the drive still strikes, and costs nothing.
        EXPECT_EQ(c.world->count("VOR"), heightClass == std::string("V28") ? 1 : 0);
        EXPECT_EQ(c.values.userFatigue.effort, 0);
        EXPECT_EQ(c.values.userFatigue.stamina, 120);
    }
}

TEST(JoStrike, MissSwingsStrikeNothing) {
    for (std::size_t s = 0; s < kStrokes.size(); ++s) {
        Court c;
        c.hold(kStrokes[s].held);
        c.frame();
        c.release(kStrokes[s].held, kStrokes[s].released);
        c.frame(40);
        EXPECT_EQ(code(c.jo().state), 0);
        EXPECT_FALSE(c.returned());
        EXPECT_TRUE(c.sound.played().empty());
        // Only the clear's miss swing counts as having struck.
        EXPECT_EQ(c.values.rally.derniercoup, s == 2 ? 1 : 0) << kStrokes[s].name;
    }
}

TEST(JoStrike, SmashEffectPlaysOnceAndEnds) {
    Court c({}, {400, 900}, true);
    c.feed("CLEAR", {400, 880}, {400, 1000}).picture = "V18";
    c.hold(&state::InputRecord::C_Size);
    c.frame();
    c.release(&state::InputRecord::C_Size, &state::InputRecord::C_Size_R);
    int seen = 0;
    int alive = 0;
    for (int i = 0; i < 80; ++i) {
        c.frame();
        const int n = c.world->count("Vibrations");
        seen = std::max(seen, n);
        // Adds one for each frame the effect exists. As there is at most one at a time, the sum is
        // its lifetime in frames.
        alive += n;
    }
    EXPECT_EQ(seen, 1);
    // Counter 0 to 8 at one a frame, then 5 frames of rest.
    EXPECT_EQ(alive, 13);
    EXPECT_EQ(c.world->count("Vibrations"), 0);
}

}  // namespace
