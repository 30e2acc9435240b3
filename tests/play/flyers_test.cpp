/*
 * Runs a match world frame by frame and checks the short pictures that announce a call or a
 * server: how long they hold, shrink and stay, where they are drawn, what they sound like and
 * which colour a venue gives them. Tests on the "EMPTY" screen create a flyer by hand to watch it
 * alone, while tests on a match screen let the game create it. The tests read drawn pictures,
 * played sounds and live objects after a frame has run. Anything chosen when a screen opens, such
 * as the floor, is set before start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match_world.h"
#include "play/match_screens.h"
#include "rally/shuttle/landing.h"
#include "rally/shuttle/shuttle.h"
#include "support/game_rules_tables.h"

using state::code;

namespace {

using play_testing::MatchWorld;

// The scale a flyer's picture was drawn at in the last frame; -1 when it was not drawn.
double drawnScale(const MatchWorld& m, const std::string& picture) {
    // Looks only at the first picture drawn under that name. The -1 lies outside the range of a
    // shrink, so follow counts such a frame neither as held nor as shrinking.
    const auto drawn = m.canvas.pictures(picture);
    return drawn.empty() ? -1 : drawn.front().scale;
}

// Frames from a flyer's creation: how long it holds, how long it shrinks.
struct Life {
    int full = 0;
    int shrinking = 0;
    // Stays false when the frame limit in follow runs out with the object still alive.
    bool gone = false;
};

// Runs the world itself, so frames run before the call are missing from the counts. The flyer must
// already exist, otherwise the first frame reports it gone with both counts at 0.
Life follow(MatchWorld& m, const std::string& kind, const std::string& picture) {
    Life life;
    // Above any scale a shrink can have, so the first shrinking frame passes the comparison below.
    double last = 2;
    // A limit, not an expected length: 50 held frames and 60 shrinking ones at 60 fps need about
    // 110. A flyer that never goes ends the loop instead of hanging the test.
    for (int f = 0; f < 400; ++f) {
        m.frame();
        const double scale = drawnScale(m, picture);
        if (m.count(kind) == 0) {
            life.gone = true;
            break;
        }
        // Full size counts only before the shrink begins, so a flyer that jumped back to 1 later
        // would not lengthen its hold.
        if (scale == 1 && life.shrinking == 0) {
            ++life.full;
        } else if (scale > 0 && scale < 1) {
            EXPECT_LT(scale, last) << "a shrink only shrinks";
            last = scale;
            ++life.shrinking;
        }
    }
    return life;
}

// 50 frames at full size whatever the frame rate; then one second of real time.
TEST(Flyers, HoldFiftyFramesThenShrinkWithinOneSecond) {
    struct Rate {
        int fps;
        int shrinkFrames;
    };
    for (const Rate rate : {Rate{60, 60}, Rate{30, 30}}) {
        SCOPED_TRACE(rate.fps);
        MatchWorld m;
        m.start("EMPTY");
        // Set before the flyer is created, so its whole life runs at this rate. The hold is
        // counted in frames and does not change, while a second of shrinking takes 60 frames of
        // 1/60 s or 30 of 1/30 s.
        m.world->services().frameSeconds = 1.0 / rate.fps;
        m.world->create("Message_Serviceover", 410, 612);
        const Life life = follow(m, "Message_Serviceover", "Mess_Service_Over");
        EXPECT_EQ(life.full, 49);  // the creation frame draws too
        // Two frames of slack below the nominal count: 58 to 60 pass at 60 fps, 28 to 30 at 30
        // fps.
        EXPECT_GE(life.shrinking, rate.shrinkFrames - 2);
        EXPECT_LE(life.shrinking, rate.shrinkFrames);
        EXPECT_TRUE(life.gone);
    }
}

TEST(Flyers, AFrameLongerThanASecondEndsTheShrink) {
    MatchWorld m;
    m.start("EMPTY");
    m.world->create("Message_Gameone", 497, 612);
    // Gets past the 50-frame hold and a few frames into the shrink; the two asserts confirm that
    // the long frame will fall in the middle of it.
    m.frame(55);
    ASSERT_GT(drawnScale(m, "Mess_Gameone"), 0);
    ASSERT_LT(drawnScale(m, "Mess_Gameone"), 1);
    // Longer than the whole one-second shrink, so a single frame carries the flyer past its end.
    // It must then be removed and not drawn, rather than drawn at a size below zero.
    m.world->services().frameSeconds = 1.5;
    m.frame();
    EXPECT_EQ(m.count("Message_Gameone"), 0);
    EXPECT_EQ(drawnScale(m, "Mess_Gameone"), -1);
}

TEST(Flyers, EachCallPlaysItsSoundOnceAndStandsWhereItIsDrawn) {
    struct Case {
        const char* kind;
        const char* picture;
        // The play and service-over calls are created at 410 but drawn at 497, so the object's
        // place and the picture's place are kept apart here.
        double createdX;
        double drawnX;
        std::vector<std::string> sounds;  // one of these, once
    };
    const Case cases[] = {
        {"Message_Gameone", "Mess_Gameone", 497, 497, {"Snd_LoveAll"}},
        {"Message_Gameone_Pink", "Mess_Gameone_Pink", 497, 497, {"Snd_LoveAll"}},
        {"Message_Play", "Mess_Play", 410, 497, {"Snd_Play"}},
        {"Message_Play_Pink", "Mess_Play_Pink", 410, 497, {"Snd_Play"}},
        {"Message_Serviceover",
         "Mess_Service_Over",
         410,
         497,
         {"Snd_ServiceOver_A", "Snd_ServiceOver_B"}},
        {"Message_Serviceover_Pink", "Mess_Service_Over_Pink", 410, 497, {"Snd_ServiceOver"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MatchWorld m;
        m.start("EMPTY");
        m.world->create(c.kind, c.createdX, 612);
        m.frame();
        int played = 0;
        // Sums over the allowed sounds because the normal service-over call may play either of
        // two; the sum must be 1 whichever it was.
        for (const std::string& s : c.sounds) played += m.sounds(s);
        EXPECT_EQ(played, 1);
        // Counts the whole sound log, which catches an extra sound that is not in the case's list.
        EXPECT_EQ(m.sound.played().size(), 1u);
        const auto drawn = m.canvas.pictures(c.picture);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn.front().x1, c.drawnX);
        EXPECT_EQ(drawn.front().y1, 612);
        EXPECT_EQ(drawn.front().color, runtime::kWhite) << "untinted";
    }
}

TEST(Flyers, TheNormalServiceOverCallIsEitherRecording) {
    int a = 0;
    int b = 0;
    MatchWorld m;
    m.start("EMPTY");
    // No frame runs between creation and the check, so the sound has to be played by the creation
    // itself. Over 40 calls both recordings must turn up at least 6 times.
    for (int i = 0; i < 40; ++i) m.world->create("Message_Serviceover", 410, 612);
    a = m.sounds("Snd_ServiceOver_A");
    b = m.sounds("Snd_ServiceOver_B");
    EXPECT_EQ(a + b, 40);
    EXPECT_GT(a, 5);
    EXPECT_GT(b, 5);
}

// A second service-over flyer that comes while the first shrinks shares its size, and both
// go together; the next one after that starts at full size again.
TEST(Flyers, ServiceOverFlyersShareTheirShrinkAndComeBackFull) {
    MatchWorld m;
    m.start("EMPTY");
    m.world->create("Message_Serviceover", 410, 612);
    // Ten frames past the 50-frame hold, so the first flyer is already shrinking when the second
    // arrives.
    m.frame(60);
    m.world->create("Message_Serviceover", 410, 612);
    m.frame();
    const auto drawn = m.canvas.pictures("Mess_Service_Over");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_LT(drawn[0].scale, 1);
    // Compared exactly: the late flyer takes over the running size instead of starting a hold of
    // its own.
    EXPECT_EQ(drawn[0].scale, drawn[1].scale);
    for (int f = 0; f < 120 && m.count("Message_Serviceover") > 0; ++f) m.frame();
    EXPECT_EQ(m.count("Message_Serviceover"), 0);
    // Both the flag and the o_timer object must be gone, or the next flyer would not begin with a
    // full hold.
    EXPECT_EQ(m.values.flyers.i_SO, 0);
    EXPECT_EQ(m.count("o_timer"), 0);

    m.world->create("Message_Serviceover", 410, 612);
    const Life life = follow(m, "Message_Serviceover", "Mess_Service_Over");
    EXPECT_EQ(life.full, 49);
    EXPECT_TRUE(life.gone);
}

// Love all and play come once a match: their flags stay up and their countdowns run on.
TEST(Flyers, LoveAllAndPlayStayDown) {
    MatchWorld m;
    m.start("EMPTY");
    m.world->create("Message_Gameone", 497, 612);
    m.world->create("Message_Play", 410, 612);
    // Well beyond the hold and the shrink together, so both flyers have left. Their two flags stay
    // at 1, where the service-over flag i_SO returns to 0.
    m.frame(200);
    EXPECT_EQ(m.count("Message_Gameone") + m.count("Message_Play"), 0);
    EXPECT_EQ(m.values.flyers.i_SO1, 1);
    EXPECT_EQ(m.values.flyers.i_SO2, 1);
    // Both flyers are gone by now, so a value that still falls shows that the countdown does not
    // depend on them being alive.
    const double before = m.values.flyers.myTime1;
    m.frame(10);
    EXPECT_LT(m.values.flyers.myTime1, before);
}

TEST(Flyers, AMatchShowsLoveAllThenPlayWhenTheFirstServerIsDrawn) {
    MatchWorld m;
    m.start(play::kSingleMatchScreen);
    ASSERT_EQ(m.count("Message_Gameone"), 1);
    EXPECT_EQ(m.find("Message_Gameone")->x, 497);
    EXPECT_EQ(m.find("Message_Gameone")->y, 612);
    EXPECT_EQ(m.sounds("Snd_LoveAll"), 1);
    // One frame short of the 240 that pass before the server is drawn, so the next single frame
    // must bring both the server and the play flyer.
    m.frame(4 * 60 - 1);
    EXPECT_EQ(code(m.values.match.serviceover), 0);
    EXPECT_EQ(m.count("Message_Play"), 0);
    m.frame();
    // Only "not 0" is checked, because the draw may pick either player.
    EXPECT_NE(code(m.values.match.serviceover), 0);
    ASSERT_EQ(m.count("Message_Play"), 1);
    EXPECT_EQ(m.find("Message_Play")->x, 410);
    EXPECT_EQ(m.sounds("Snd_Play"), 1);
}

// A second match in the same run shows its love all in full: the controller clears the
// flags that the first match left up.
TEST(Flyers, TheSecondMatchOfARunShowsItsFlyersInFull) {
    MatchWorld m;
    m.start(play::kSingleMatchScreen);
    m.frame(400);
    // Makes sure that the first match really left the flag up; without that the second match would
    // prove nothing about clearing it.
    ASSERT_EQ(m.values.flyers.i_SO1, 1);
    m.world->goTo(play::kTournamentMatchScreen);
    m.frame();
    const Life life = follow(m, "Message_Gameone", "Mess_Gameone");
    EXPECT_EQ(life.full, 49);
}

TEST(Flyers, TheVenueChoosesTheColour) {
    for (const testing_support::VenueFloor& venue : testing_support::kVenueFloors) {
        const int floor = venue.floor;
        SCOPED_TRACE(floor);
        const bool pink = venue.pink;
        MatchWorld m;
        // Set before start, because the love-all flyer is created as the screen opens and takes
        // its colour then.
        m.values.match.Open_Floor = floor;
        m.start(play::kSingleMatchScreen);
        // The sum of both colours is 1 and the expected colour is 1, which together rule out the
        // other one.
        EXPECT_EQ(m.count("Message_Gameone_Pink") + m.count("Message_Gameone"), 1);
        EXPECT_EQ(m.count(pink ? "Message_Gameone_Pink" : "Message_Gameone"), 1);
        m.skipIntro();
        EXPECT_EQ(m.count("Message_Play_Pink") + m.count("Message_Play"), 1);
        EXPECT_EQ(m.count(pink ? "Message_Play_Pink" : "Message_Play"), 1);
    }
}

TEST(Flyers, AFloorThatDoesNotExistShowsNoFlyer) {
    // Values just below, just above and far above the floors 0 to 6.
    for (const int floor : {-1, 7, 40}) {
        MatchWorld m;
        m.values.match.Open_Floor = floor;
        m.start(play::kSingleMatchScreen);
        m.skipIntro();
        // 21 against 0 ends the game, so the end flyer would be due as well.
        m.values.match.scorej = 21;
        m.frame(2);
        for (const char* kind :
             {"Message_Gameone", "Message_Gameone_Pink", "Message_Play", "Message_Play_Pink",
              "Message_Victory0", "Message_Victory0_Pink"}) {
            EXPECT_EQ(m.count(kind), 0) << floor << " " << kind;
        }
        EXPECT_EQ(code(m.values.match.victory), 2) << "the game still ends";
    }
}

// The first point of a match always announces the server, whoever wins it; a point won by
// the server announces nothing.
TEST(Flyers, TheFirstPointOfAMatchShowsTheServiceOverFlyer) {
    for (const bool userShot : {true, false}) {
        for (const int call : {0, 1}) {
            SCOPED_TRACE(std::string(userShot ? "user's shot" : "opponent's shot") +
                         (call == 0 ? " in" : " out"));
            MatchWorld m;
            m.start(play::kSingleMatchScreen);
            // Stays inside the opening 240 frames, so no server has been drawn yet and whoever
            // wins the point becomes a new server.
            m.frame(5);
            m.world->create(userShot ? rally::VOR::kKind : rally::VO::kKind, 500, 500);
            auto* shuttle = static_cast<rally::Shuttle*>(
                m.find(userShot ? rally::VOR::kKind : rally::VO::kKind));
            m.values.match.faute = call;
            // Calls the landing step directly instead of waiting for a flight, so the score can be
            // read before another frame runs.
            rally::onLandingTimer(*m.world, *shuttle);
            EXPECT_EQ(m.values.match.scorej + m.values.match.scoreadv, 1);
            EXPECT_EQ(m.count("Message_Serviceover"), 1);
            m.frame();
            EXPECT_EQ(m.sounds("Snd_ServiceOver_A") + m.sounds("Snd_ServiceOver_B"), 1);

            // The same shot with the same call gives the point to the same player, who is now the
            // server. The total reaches 2 but the flyer from the first point stays the only one.
            m.world->create(userShot ? rally::VOR::kKind : rally::VO::kKind, 500, 500);
            shuttle = static_cast<rally::Shuttle*>(
                m.find(userShot ? rally::VOR::kKind : rally::VO::kKind));
            m.values.match.faute = call;
            rally::onLandingTimer(*m.world, *shuttle);
            EXPECT_EQ(m.values.match.scorej + m.values.match.scoreadv, 2);
            EXPECT_EQ(m.world->all("Message_Serviceover").size(), 1u);
        }
    }
}

TEST(ServerMarkers, ShowSixtyFramesWhereTheServerStandsAndGo) {
    struct Case {
        int server;
        const char* kind;
        // Added to the server's y: the user's marker stands 150 above, the opponent's 150 below,
        // so both lie towards the other side of the court.
        double dy;
    };
    for (const Case c :
         {Case{2, "Message_Service_Bas", -150}, Case{1, "Message_Service_Haut", 150}}) {
        SCOPED_TRACE(c.kind);
        MatchWorld m;
        m.start(play::kSingleMatchScreen);
        m.frame(5);
        // Names the server by hand during the opening frames, without waiting for the draw.
        m.values.match.serviceover = state::ServiceOver{c.server};
        m.frame();
        ASSERT_EQ(m.count(c.kind), 1);
        const runtime::Object* server = c.server == 2 ? static_cast<runtime::Object*>(m.jo())
                                                      : static_cast<runtime::Object*>(m.adv());
        runtime::Object* marker = m.find(c.kind);
        EXPECT_EQ(marker->x, server->x);
        EXPECT_EQ(marker->y, server->y + c.dy);
        const double before = marker->frame;
        m.frame();
        // The animation advances 5 pictures a frame and wraps. Adding the count keeps the
        // difference from going negative: with 8 pictures, a step from 6 to 3 gives -3 + 8 = 5.
        EXPECT_EQ(std::fmod(marker->frame - before + marker->frameCount(), marker->frameCount()),
                  5);
        // Two frames have shown the marker already, so these 58 make 60 and the next one must
        // remove it.
        m.frame(58);
        EXPECT_EQ(m.count(c.kind), 1);
        m.frame();
        EXPECT_EQ(m.count(c.kind), 0);
    }
}

}  // namespace
