/*
 * Plays the user's serve and victory pose frame by frame on a scripted court and checks the state
 * codes, pictures and shared values after chosen frames. A test either raises the service flag or
 * sets the waiting state directly, then holds and releases keys between frames. Holding a serve
 * key moves the aiming cross; letting go launches a shuttle whose profile depends on how deep the
 * cross stood. Frame counts matter throughout, because entering a state and running it take
 * separate frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jo_court.h"

using state::code;

namespace {

using jo_testing::Court;

// An even score must give i_Pair 1 and an odd one 0. Each round starts from the opposite value, so
// a court left untouched fails at every score from 0 to 30.
TEST(JoServeCourt, MatchScreensServeFromTheRightOnEvenScores) {
    for (const char* controller : {"GESTION_MATCH", "GESTION_MATCH_CHALLENGE"}) {
        for (int score = 0; score <= 30; ++score) {
            Court c({controller}, {561, 864});
            c.values.match.scorej = score;
            c.values.aim.i_Pair = score % 2;  // the wrong court, to see it chosen
            c.values.match.serviceover = state::ServiceOver::UserServes;
            // The first frame answers the service flag and enters state 22; the second runs that
            // state, which picks the court.
            c.frame(2);
            ASSERT_EQ(code(c.jo().state), 22);
            EXPECT_EQ(c.values.aim.i_Pair, score % 2 == 0 ? 1 : 0) << controller << " " << score;
            EXPECT_EQ(code(c.values.match.serviceover), 0);
        }
    }
}

// In the drill the draw decides: 0 gives i_Pair 1 and 1 gives 0. The pair starts equal to the
// draw, so it has to change to pass.
TEST(JoServeCourt, ServeDrillFollowsItsDraw) {
    for (int draw : {0, 1}) {
        Court c({"GESTION_PRACTICE_SERVE"});
        c.values.practice.loterie_Serve = draw;
        c.values.aim.i_Pair = draw;
        c.jo().state = rally::JoState::WaitServe;
        c.frame();
        EXPECT_EQ(c.values.aim.i_Pair, draw == 0 ? 1 : 0);
    }
    // Elsewhere the court stays as it was set.
    for (int pair : {0, 1}) {
        Court c({"GESTION_HELP"});
        c.values.aim.i_Pair = pair;
        // An odd score would force i_Pair to 0 on a match screen, so the round with pair 1 shows
        // that the score is ignored here.
        c.values.match.scorej = 3;
        c.jo().state = rally::JoState::WaitServe;
        c.frame();
        EXPECT_EQ(c.values.aim.i_Pair, pair);
    }
}

// i_Serv 0 rests on slot 9 and i_Serv 1 on slot 10, with slot 11 shown while changing from the
// first to the second. The key is let go after one frame so that a single change can be followed
// to its end.
TEST(JoServeStance, DropKeyTogglesTheStance) {
    Court c({"GESTION_MATCH"}, {561, 864});
    c.jo().state = rally::JoState::WaitServe;
    c.frame();
    EXPECT_EQ(c.jo().picture, c.values.user.JO_ANIM[9]);
    // A tap flips the stance at once and the change plays out.
    c.hold(&state::InputRecord::X_Size);
    c.frame();
    c.release(&state::InputRecord::X_Size, &state::InputRecord::X_Size_R);
    EXPECT_EQ(code(c.jo().state), 23);
    c.frame();
    EXPECT_EQ(c.values.user.i_Serv, 1);
    EXPECT_EQ(c.jo().picture, c.values.user.JO_ANIM[11]);
    // Starts at 1 because the frame that showed slot 11 already belongs to the change. The limit
    // of 100 ends the loop if the change never finishes, and the state check after it then fails.
    int frames = 1;
    while (c.jo().state == rally::JoState::ToShortServeStance && frames < 100) {
        c.frame();
        ++frames;
    }
    EXPECT_EQ(code(c.jo().state), 22);
    EXPECT_GT(frames, 25);  // 0.4 a frame up to 16
    c.frame();
    EXPECT_EQ(c.jo().picture, c.values.user.JO_ANIM[10]);

    // Held, the key toggles again and again.
    c.hold(&state::InputRecord::X_Size);
    std::vector<int> stances;
    for (int i = 0; i < 200; ++i) {
        c.frame();
        if (stances.empty() || stances.back() != c.values.user.i_Serv)
            stances.push_back(c.values.user.i_Serv);
    }
    // A stance is recorded only when it differs from the last one, so four entries mean at least
    // three toggles within the 200 frames.
    EXPECT_GE(stances.size(), 4u);
}

// One frame of the waiting state: the stance held in i_Serv, the two serve keys, and the state
// code expected afterwards.
struct KeyCase {
    int stance;
    bool w;
    bool cKey;
    int expected;
};

// W starts the long serve (31) from stance 0 and C the short one (29) from stance 1. The wrong key
// for the stance leaves the player waiting in 22.
TEST(JoServeStance, EachServeKeyServesOnlyFromItsStance) {
    const std::vector<KeyCase> cases{
        {0, true, false, 31},
        {1, false, true, 29},
        {0, false, true, 22},
        {1, true, false, 22},
    };
    for (const KeyCase& k : cases) {
        Court c({"GESTION_MATCH"}, {561, 864});
        c.values.user.i_Serv = k.stance;
        c.jo().state = rally::JoState::WaitServe;
        c.in().W_Size = k.w;
        c.in().C_Size = k.cKey;
        c.frame();
        EXPECT_EQ(code(c.jo().state), k.expected) << k.stance;
    }
}

// A smaller y lies deeper in the far court. The lower edge of each band belongs to it: 192 is
// already MID_SERVE and 300 already DROP_SERVE.
TEST(JoServeProfile, ByTheAimPointsDepth) {
    struct Case {
        double y;
        const char* profile;
    };
    const std::vector<Case> cases{{0, "CLEAR_SERVE"},  {191.5, "CLEAR_SERVE"},
                                  {192, "MID_SERVE"},  {299.99, "MID_SERVE"},
                                  {300, "DROP_SERVE"}, {597, "DROP_SERVE"}};
    for (const Case& k : cases) EXPECT_EQ(rally::serveProfile(k.y), k.profile) << k.y;
}

// The whole serve: stance, aim, release, one shuttle, and back to idle once it is away.
TEST(JoServe, LongServeLaunchesOneShuttle) {
    Court c({"GESTION_MATCH"}, {561, 864});
    c.values.match.serviceover = state::ServiceOver::UserServes;
    c.frame();
    ASSERT_EQ(code(c.jo().state), 22);
    c.hold(&state::InputRecord::W_Size);
    // The first of these frames only enters state 31, so the cross moves on the other 19 and ends
    // at 512 - 437 = 75. That is below 192, hence the CLEAR_SERVE expected later.
    c.frame(20);
    EXPECT_EQ(code(c.jo().state), 31);
    EXPECT_EQ(c.values.user.varjsf, 1);
    // 512 - 19 frames of 23 pixels: deep in the far court.
    EXPECT_NEAR(c.cross().y, 512 - 19 * 23.0, 1e-6);
    EXPECT_FALSE(c.returned());
    c.release(&state::InputRecord::W_Size, &state::InputRecord::W_Size_R);
    // Letting go takes two frames: this one enters the release state, the next launches the
    // shuttle from the player's place.
    c.frame();
    EXPECT_EQ(code(c.jo().state), 32);
    c.frame();
    ASSERT_TRUE(c.returned());
    EXPECT_EQ(c.world->count("VOR"), 1);
    EXPECT_EQ(c.returned()->state, "CLEAR_SERVE");
    EXPECT_EQ(c.returned()->start.x, 561);
    EXPECT_EQ(c.returned()->start.y, 864);
    const runtime::Object* marker = c.world->find("CO");
    EXPECT_EQ(marker->x, c.cross().x);
    EXPECT_EQ(marker->y, c.cross().y);
    EXPECT_EQ(c.values.rally.derniercoup, 1);
    EXPECT_EQ(c.values.user.varjsf, 0);
    EXPECT_EQ(c.values.userFatigue.effort, 2);
    EXPECT_EQ(c.sound.count("Snd_Clear"), 1);
    int frames = 0;
    // The release state lasts until the shuttle is more than 120 pixels up the court. The counts
    // repeated after the loop show that staying in it launches and sounds nothing more.
    while (c.jo().state == rally::JoState::LongServeRelease && frames < 60) {
        c.frame();
        ++frames;
    }
    EXPECT_EQ(code(c.jo().state), 0);
    EXPECT_GT(c.jo().y - c.returned()->y, 120);
    EXPECT_EQ(c.world->count("VOR"), 1);
    EXPECT_EQ(c.sound.count("Snd_Clear"), 1);
}

// However long the key is held, the cross goes no further than y 597, which is within the
// DROP_SERVE band.
TEST(JoServe, ShortServeHeldLongStopsOnTheNetLine) {
    Court c({"GESTION_MATCH"}, {561, 864});
    c.values.user.i_Serv = 1;
    c.jo().state = rally::JoState::WaitServe;
    c.hold(&state::InputRecord::C_Size);
    c.frame(40);
    EXPECT_EQ(c.cross().y, 597);
    c.release(&state::InputRecord::C_Size, &state::InputRecord::C_Size_R);
    c.frame(2);
    ASSERT_TRUE(c.returned());
    EXPECT_EQ(c.returned()->state, "DROP_SERVE");
    // Either drop sound may be played, so only their sum is fixed.
    EXPECT_EQ(c.sound.count("Snd_Drop_A") + c.sound.count("Snd_Drop_B"), 1);
}

// The single held frame is spent entering state 31, so the cross never moves. Its y of 250 lies
// between 192 and 300, which makes the serve a MID_SERVE.
TEST(JoServe, KeyHeldOneFrameServesWhereTheCrossStood) {
    Court c({"GESTION_MATCH"}, {561, 864});
    c.cross().x = 500;
    c.cross().y = 250;
    c.jo().state = rally::JoState::WaitServe;
    c.hold(&state::InputRecord::W_Size);
    c.frame();
    ASSERT_EQ(code(c.jo().state), 31);
    c.release(&state::InputRecord::W_Size, &state::InputRecord::W_Size_R);
    c.frame(2);
    ASSERT_TRUE(c.returned());
    EXPECT_EQ(c.cross().x, 500);
    EXPECT_EQ(c.cross().y, 250);
    EXPECT_EQ(c.returned()->state, "MID_SERVE");
    EXPECT_EQ(c.sound.count("Snd_Drive"), 1);
}

TEST(JoVictory, PoseLastsExactlyAHundredFrames) {
    Court c;
    c.values.match.victory = state::Victory::UserWon;
    // The service flag is raised together with the victory. The pose must win over it and clear it
    // at the end, so the player finishes idle rather than in state 22.
    c.values.match.serviceover = state::ServiceOver::UserServes;
    c.frame();
    ASSERT_EQ(code(c.jo().state), 49);
    int frames = 1;
    while (c.values.match.victory == state::Victory::UserWon && frames < 500) {
        EXPECT_EQ(code(c.jo().state), 49);
        c.frame();
        ++frames;
        // The picture is checked only while the victory stands, since the frame that ends the pose
        // has already left it.
        if (c.values.match.victory == state::Victory::UserWon) {
            EXPECT_EQ(c.jo().picture, c.values.user.JO_ANIM[19]);
        }
    }
    // Entered in frame 1, posed from frame 2, over in frame 102: 100 frames on.
    EXPECT_EQ(frames, 102);
    EXPECT_EQ(code(c.values.match.victory), 0);
    EXPECT_EQ(code(c.values.match.serviceover), 0);
    EXPECT_EQ(code(c.jo().state), 0);
    // One more frame shows that idle holds and no serve starts late.
    c.frame();
    EXPECT_EQ(c.jo().var_flash, 0);
    EXPECT_EQ(code(c.jo().state), 0);
}

}  // namespace
