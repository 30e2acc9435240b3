/*
 * Checks how the user's aim moves while a stroke key is held, and how the cross and dotted line
 * show it. Most tests enter an aim from idle by holding a key, run a counted number of frames and
 * compare the cross with the start value plus steps times frames. On this screen y grows
 * downwards, so towards the net means a larger y on the far side and deeper means a smaller one.
 * The aim values build up from frame to frame, whereas the drawing is decided afresh from the keys
 * and shuttles present at each draw. The step formulas are also called directly, to cover skills
 * far beyond normal play.
 */
#include "rally/player/jo_aim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "jo_court.h"
#include "runtime/recording_canvas.h"

using state::code;

namespace {

using jo_testing::Court;
using Key = bool state::InputRecord::*;

// Holds a stroke key from idle; `frames` counts the aim's own updates.
void aim(Court& c, Key key, int frames) {
    // The first frame only moves the player from idle into the aim, hence the one added to the
    // count.
    c.hold(key);
    c.frame(1 + frames);
}

TEST(JoAim, DropComesToTheNetLineIn84Frames) {
    Court c;
    // After 83 updates the cross is at 404 + 190.9 = 594.9, just short of the line. The 84th would
    // reach 597.2 and is clamped to 597.
    aim(c, &state::InputRecord::X_Size, 83);
    EXPECT_EQ(code(c.jo().state), 1);
    EXPECT_NEAR(c.cross().y, 404 + 83 * 2.3, 1e-6);
    EXPECT_LT(c.cross().y, 597);
    c.frame();
    EXPECT_EQ(c.cross().y, 597);
    c.frame(50);
    EXPECT_EQ(c.cross().y, 597);
    // The stored depth runs on past the clamp, to 712.2 after 134 updates; only the cross is held
    // at the line.
    EXPECT_NEAR(c.values.user.i_CFy, 404 + 134 * 2.3, 1e-6);  // unclamped
}

TEST(JoAim, DriveAndClearGoDeeperFasterAndSettle) {
    struct Case {
        Key key;
        double base;
    };
    for (const Case& k :
         {Case{&state::InputRecord::C_Size, 350}, Case{&state::InputRecord::W_Size, 288}}) {
        Court c;
        aim(c, k.key, 20);
        // Depth grows by 0.25 a frame for the first 20 frames, then by 0.45. Each unit moves the
        // cross 23 pixels, so a depth of 5 puts the drive at 350 - 115 = 235.
        EXPECT_NEAR(c.values.aim.profondeur, 20 * 0.25, 1e-9);
        EXPECT_NEAR(c.cross().y, k.base - 5 * 23, 1e-6);
        c.frame(12);
        EXPECT_NEAR(c.values.aim.profondeur, 5 + 12 * 0.45, 1e-9);
        c.frame(200);
        // Depth settles between 19 and 20 instead of growing for ever. That is 437 pixels or more,
        // past either base, so the cross rests at 0.
        EXPECT_GE(c.values.aim.profondeur, 19);
        EXPECT_LT(c.values.aim.profondeur, 20);
        EXPECT_EQ(c.cross().y, 0);
    }
}

// The cross meets its side clamp and comes back the first frame the joystick turns.
TEST(JoAim, LateralValueStaysWhereTheCrossAnswers) {
    struct Case {
        Key key;
        runtime::Vec2 at;
        double step;
    };
    const std::vector<Case> cases{
        {&state::InputRecord::C_Size, {500, 900}, 0.6},
        {&state::InputRecord::W_Size, {300, 900}, 0.6},
        {&state::InputRecord::X_Size, {700, 900}, 0.4},
    };
    for (const Case& k : cases) {
        Court c({}, k.at);
        c.input.keyDown(runtime::keys::Right);
        aim(c, k.key, 300);
        EXPECT_EQ(c.cross().x, 768);
        // The stored value must stop with the cross. If it kept growing through the 300 frames,
        // the player would have to unwind the excess before the cross moved back.
        EXPECT_LE(k.at.x + c.values.aim.variation * 30, 768 + 1e-9);
        c.input.keyUp(runtime::keys::Right);
        c.input.keyDown(runtime::keys::Left);
        c.frame();
        // One unit of the lateral value is 30 pixels, so a step of 0.6 moves the cross 18 and a
        // step of 0.4 moves it 12. From 768 the first frame back gives 750 or 756.
        EXPECT_NEAR(c.cross().x, 768 - k.step * 30, 1e-6) << k.at.x;
        c.frame(300);
        EXPECT_EQ(c.cross().x, 64);
        c.input.keyUp(runtime::keys::Left);
        // The joystick direction is tried with both arrow keys up, and must free the cross from
        // the left limit just as quickly.
        c.values.controls.Joystick_Val = state::JoyDirection::Right;
        c.frame();
        EXPECT_NEAR(c.cross().x, 64 + k.step * 30, 1e-6);
    }
}

TEST(JoAim, DriveCrossReachesTheSideIn15Frames) {
    Court c({}, {500, 900});
    c.input.keyDown(runtime::keys::Right);
    aim(c, &state::InputRecord::C_Size, 14);
    // Fourteen steps of 18 bring the cross to 752; the fifteenth would make 770 and meets the
    // clamp at 768.
    EXPECT_NEAR(c.cross().x, 500 + 14 * 18, 1e-6);
    c.frame();
    EXPECT_EQ(c.cross().x, 768);
}

TEST(JoAim, FacesAndHoldsAsEachAimDoes) {
    Court far({}, {500, 1000});
    aim(far, &state::InputRecord::X_Size, 5);
    EXPECT_EQ(far.jo().picture, far.values.user.JO_ANIM[17]);
    far.frame(20);
    // The counter may rest up to one step above its hold, hence a band from 2 to 2.3 instead of a
    // single value.
    EXPECT_GE(far.jo().frame, 2 - 1e-9);
    EXPECT_LE(far.jo().frame, 2.3 + 1e-9);
    EXPECT_EQ(far.jo().angle, 0);

    // A hold is a ceiling: the counter climbs to it and rests there.
    Court net({}, {500, 700});
    aim(net, &state::InputRecord::X_Size, 30);
    EXPECT_EQ(net.jo().picture, net.values.user.JO_ANIM[5]);
    EXPECT_GE(net.jo().frame, 5 - 1e-9);
    EXPECT_LE(net.jo().frame, 5.3 + 1e-9);

    Court drive({}, {500, 900});
    aim(drive, &state::InputRecord::C_Size, 5);
    EXPECT_EQ(drive.jo().picture, drive.values.user.JO_ANIM[6]);
    // Toward the last frame's aim point, less 90: the picture faces up the screen.
    const double toward =
        std::atan2(900 - drive.cross().y, drive.cross().x - 500) * 180 / std::numbers::pi;
    // A cross straight above the player gives 90 degrees, so an angle of 0. The 3 degrees of slack
    // cover the movement of the cross since the angle was taken.
    EXPECT_NEAR(drive.jo().angle, toward - 90, 3);
}

// Skills well past the career's 300 (rewards keep adding) never turn an aim round.
TEST(JoAim, LargeSkillsKeepEveryDirection) {
    for (int skill = 0; skill <= 1500; skill += 50) {
        state::GameValues g;
        g.profile.XP.Serve = skill;
        // The sign is the direction: a negative depth step brings the short serve nearer the net
        // and a positive one sends the long serve deeper. A step reaching 0 would freeze the aim,
        // and one changing sign would reverse it.
        EXPECT_LT(rally::aimDepthStep(rally::AimKind::ShortServe, 0, g), 0) << skill;
        EXPECT_GT(rally::aimDepthStep(rally::AimKind::LongServe, 0, g), 0) << skill;
        EXPECT_GT(rally::aimLateralStep(rally::AimKind::ShortServe, true, g), 0) << skill;
        EXPECT_GT(rally::aimLateralStep(rally::AimKind::LongServe, false, g), 0) << skill;
        state::GameValues less = g;
        less.profile.XP.Serve = skill - 50;
        // More skill, finer steps, down to a floor.
        EXPECT_LE(rally::aimLateralStep(rally::AimKind::LongServe, true, g),
                  rally::aimLateralStep(rally::AimKind::LongServe, true, less));
        // The short serve's step is negative, so a finer step is a greater number, which is why
        // this comparison runs the other way.
        EXPECT_GE(rally::aimDepthStep(rally::AimKind::ShortServe, 0, g),
                  rally::aimDepthStep(rally::AimKind::ShortServe, 0, less));
    }
    // The formulas keep their sense: more drop skill starts nearer the net, more drive or
    // clear skill deeper, and the clamps hold.
    double lastDrop = 0;
    // Both starting values lie beyond anything the clamps allow, so the first skill passes and
    // each later one is compared with the skill before it.
    double lastDrive = 1e9;
    for (int skill = 0; skill <= 1500; skill += 50) {
        state::GameValues g;
        g.profile.XP.Drop = g.profile.XP.Drive = skill;
        const double drop =
            rally::clampAimY(rally::AimKind::Drop, rally::aimRawY(rally::AimKind::Drop, 0, g));
        const double drive =
            rally::clampAimY(rally::AimKind::Drive, rally::aimRawY(rally::AimKind::Drive, 0, g));
        EXPECT_GE(drop, lastDrop);
        EXPECT_LE(drive, lastDrive);
        EXPECT_LE(drop, 597);
        EXPECT_GE(drive, 0);
        lastDrop = drop;
        lastDrive = drive;
    }
}

TEST(JoAim, ServeAimsMoveTheirWayAtAnySkill) {
    for (int skill : {0, 300, 1200, 1500}) {
        Court c({"GESTION_MATCH"}, {561, 864});
        c.values.profile.XP.Serve = skill;
        c.values.user.i_Serv = 1;
        // The state is set by hand to skip the walk to the serve. The two frames then enter the
        // aim and run it once, so the first reading is already a moving cross.
        c.jo().state = rally::JoState::WaitServe;
        c.hold(&state::InputRecord::C_Size);
        c.frame(2);
        const double first = c.cross().y;
        c.frame(5);
        EXPECT_GT(c.cross().y, first) << skill;  // toward the net
        EXPECT_EQ(c.values.user.varjsf, 1);

        Court l({"GESTION_MATCH"}, {561, 864});
        l.values.profile.XP.Serve = skill;
        l.jo().state = rally::JoState::WaitServe;
        l.hold(&state::InputRecord::W_Size);
        l.frame(2);
        const double start = l.cross().y;
        l.frame(5);
        EXPECT_LT(l.cross().y, start) << skill;  // deeper
    }
}

// The cross takes the incoming shuttle's colour while a stroke key is held.
TEST(JoAimCross, PictureByHeightClass) {
    struct Case {
        const char* heightClass;
        const char* picture;
    };
    for (const Case& k : {Case{"V18", "CRouge"}, Case{"V28", "CBleu"}, Case{"V38", "CVert"},
                          Case{"V5", "C"}, Case{"Vsol", "C"}}) {
        // Only V18, V28 and V38 have a colour of their own; the other classes tried here, the
        // floor included, show the plain cross.
        Court c({}, {400, 900}, true);
        c.feed("CLEAR", {400, 700}, {400, 1000}).picture = k.heightClass;
        runtime::RecordingCanvas rec;
        c.cross().draw(rec);
        // The same canvas records both draws, so finding nothing here means the single picture
        // counted later comes from the draw with the key down.
        EXPECT_TRUE(rec.find("picture").empty());
        c.input.keyDown(runtime::keys::X);
        c.frame();
        c.cross().draw(rec);
        ASSERT_EQ(rec.find("picture").size(), 1u);
        EXPECT_EQ(rec.find("picture")[0].name, k.picture);
        EXPECT_EQ(rec.find("picture")[0].x, c.cross().x);
    }
    // No shuttle: a plain cross for each key held; only the returned one: none.
    Court c;
    c.input.keyDown(runtime::keys::W);
    c.input.keyDown(runtime::keys::C);
    c.frame();
    runtime::RecordingCanvas rec;
    c.cross().draw(rec);
    // Two keys held give two crosses. Once a returned shuttle is the only one on court nothing is
    // drawn, even though both keys are still down.
    EXPECT_EQ(rec.find("picture", "C").size(), 2u);
    c.world->create(rally::VOR::kKind, 400, 800);
    runtime::RecordingCanvas after;
    c.cross().draw(after);
    EXPECT_TRUE(after.find("picture").empty());
}

TEST(JoAimLine, DottedRunsOfEightFromThePlayerToTheCross) {
    runtime::RecordingCanvas rec;
    rally::draw_line_DDA_ext(rec, 0, 0, 40, 0, 8, {255, 255, 255, 255});
    const auto dots = rec.find("circle");
    std::vector<double> xs;
    for (const auto& d : dots) xs.push_back(d.x);
    std::vector<double> expected;
    for (int x = 0; x <= 40; ++x) {
        // A width of 8 gives 8 dots drawn and 8 skipped: 0 to 7, 16 to 23, 32 to 39. The end point
        // 40 falls in a gap and gets no dot.
        if (x % 16 < 8) expected.push_back(x);
    }
    EXPECT_EQ(xs, expected);
    for (const auto& d : dots) EXPECT_EQ(d.y, 0);

    runtime::RecordingCanvas fine;
    // The longer side sets the number of points: 12 down against 3 across gives 13. At a width of
    // 0.5 they are drawn as pixels and not circles.
    rally::draw_line_DDA_ext(fine, 10, 10, 13, 22, 0.5, {255, 255, 255, 255});
    EXPECT_EQ(fine.find("rect").size(), 13u);  // one pixel a row, both ends included
    EXPECT_TRUE(fine.find("circle").empty());

    runtime::RecordingCanvas dot;
    // A line of no length has no steps to divide by, yet still leaves one dot.
    rally::draw_line_DDA_ext(dot, 5, 5, 5, 5, 8, {255, 255, 255, 255});
    EXPECT_EQ(dot.find("circle").size(), 1u);
    runtime::RecordingCanvas bad;
    // A coordinate that is not a number must draw nothing at all, as no step count can be worked
    // out from it.
    rally::draw_line_DDA_ext(bad, 0, 0, std::nan(""), 5, 8, {255, 255, 255, 255});
    EXPECT_TRUE(bad.calls().empty());

    // On the court: only while a shuttle comes in and a key is held.
    Court c({}, {400, 900}, true);
    c.world->create("Ligne_Trajectoire", 0, 0);
    auto* line = c.world->find("Ligne_Trajectoire");
    c.input.keyDown(runtime::keys::W);
    c.frame();
    runtime::RecordingCanvas none;
    line->draw(none);
    // The key alone is not enough. The same object draws as soon as a shuttle comes in, without
    // another frame, starting from the player at 400, 900.
    EXPECT_TRUE(none.find("circle").empty());
    c.feed("CLEAR", {400, 700}, {400, 1000}).picture = "V5";
    runtime::RecordingCanvas some;
    line->draw(some);
    ASSERT_FALSE(some.find("circle").empty());
    EXPECT_EQ(some.find("circle")[0].x, 400);
    EXPECT_EQ(some.find("circle")[0].y, 900);
}

}  // namespace
