// The hand-off of the user's match: both sides from the pair under the cursor, whichever side
// the user holds, in round 1 and in later rounds.
#include "tournament/match_handoff.h"

#include <gtest/gtest.h>

#include "bracket_world.h"
#include "play/match_screens.h"
#include "state/game_values.h"
#include "support/harness.h"
#include "tournament/bracket_screens.h"
#include "tournament/selection.h"

namespace {

using tournament::Round;

// One side of a match, kept apart from both tables so that a single set of expected values serves
// every round. roster() turns it into a round 1 row and result() into a row of the later rounds.
struct Side {
    int flag;
    std::string code;
    std::string name;
    int marker;
    int level;
    int outfit;
};

// Designated initializers must follow the order in which the struct declares its members, which is
// why this list and the one in result() run differently. The label stays empty here.
state::Roster_Entry roster(const Side& s) {
    return {.label = "",
            .flag = s.flag,
            .code = s.code,
            .name = s.name,
            .marker = s.marker,
            .level = s.level,
            .outfit = s.outfit};
}
state::Result_Entry result(const Side& s) {
    return {.name = s.name,
            .flag = s.flag,
            .level = s.level,
            .marker = s.marker,
            .code = s.code,
            .outfit = s.outfit};
}

// The two sides differ in every field, and the numbers within each side differ too. A swapped side
// or a swapped field therefore fails at least one check below.
const Side kUser{17, "FRA", "NOVA", 6, 3, 0};
const Side kRival{42, "JPN", "SATO", 1, 4, 5};

TEST(TournamentHandOff, WritesBothSidesWhicheverSideTheUserHolds) {
    struct Case {
        const char* name;
        Round round;
        int define;  // 1 the user is upper, 2 lower
        int cpuAdv;
        int skill;
    };
    // The skill follows CPU_ADV alone: 0 gives 75, 5 gives 150, 9 gives 225 and 15 gives 300,
    // while the rival's level stays 4 throughout.
    const Case cases[] = {
        {"round 1, upper", Round::First, 1, 0, 75},
        {"round 1, lower", Round::First, 2, 5, 150},
        {"later, upper", Round::Later, 1, 9, 225},
        {"later, lower", Round::Later, 2, 15, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state::GameValues g;
        auto& t = g.tournament;
        g.shell.CPU_ADV = c.cpuAdv;
        g.profile.JO_Color = 1;
        // Both names start as "before" because each round writes only one of them. The one left
        // alone must still read "before" at the end.
        g.shell.username = "before";
        g.profile.Player_Name = "before";
        t.Player_define = c.define;
        // The user is always kUser. Player_define only decides which of the two rows holds them,
        // so the expectations need no branch for the side.
        const Side& upper = c.define == 1 ? kUser : kRival;
        const Side& lower = c.define == 1 ? kRival : kUser;
        // The upper entrant goes into the row given by n or k and the lower one into the next row:
        // TT 12 and 13 in round 1, TAB_RESULT 20 and 21 later.
        if (c.round == Round::First) {
            t.n = 12;
            t.j = 6;
            t.TT[12] = roster(upper);
            t.TT[13] = roster(lower);
        } else {
            t.n = 32;
            t.k = 20;
            t.m = 26;
            t.j = 26;
            t.TAB_RESULT[20] = result(upper);
            t.TAB_RESULT[21] = result(lower);
        }
        // The last argument, 1 or 3, must come back in i_Tour. A refused hand-off stops the test
        // here, as every check below would fail with it.
        ASSERT_TRUE(tournament::handOffMatch(g, c.round, c.round == Round::First ? 1 : 3));

        EXPECT_EQ(g.profile.Pays_Player, kUser.flag);
        EXPECT_EQ(g.profile.Pays_Abv, kUser.code);
        EXPECT_EQ(t.Player_IA, kUser.marker);
        EXPECT_EQ(t.Player_Level, kUser.level);
        const auto& o = g.opponentSetup;
        EXPECT_EQ(o.Pays_ADV_Flag, kRival.flag);
        EXPECT_EQ(o.Pays_ADV_Abv, kRival.code);
        EXPECT_EQ(o.Pays_ADV, kRival.name);
        EXPECT_EQ(o.ADV_IA, kRival.marker);
        EXPECT_EQ(o.niveau_ADV, kRival.level) << "the entrant's own level, not the tier";
        EXPECT_EQ(o.ADV_Color, kRival.outfit);
        // All six skills take the one value of the tier; none of them depends on the entrant's own
        // level.
        for (const int skill :
             {o.vitesse_ADV, o.Clear_ADV, o.A_Drop, o.A_Drive, o.A_Stamina, o.A_Serve}) {
            EXPECT_EQ(skill, c.skill);
        }
        // The rounds differ in three ways: which name field is written, whether the outfit
        // changes, and which cursor is remembered. JO_Color goes from 1 to 2 in round 1, which is
        // not kUser's outfit of 0.
        if (c.round == Round::First) {
            EXPECT_EQ(g.shell.username, kUser.name);
            EXPECT_EQ(g.profile.Player_Name, "before");
            EXPECT_EQ(g.profile.JO_Color, 2) << "the tournament's outfit from round 1 on";
            EXPECT_EQ(t.n_Init, 12);
            EXPECT_EQ(t.i_Tour, 1);
        } else {
            EXPECT_EQ(g.profile.Player_Name, kUser.name);
            EXPECT_EQ(g.shell.username, "before");
            EXPECT_EQ(g.profile.JO_Color, 1) << "later rounds keep the outfit";
            EXPECT_EQ(t.j_Init, 26);
            EXPECT_EQ(t.i_Tour, 3);
        }
    }
}

// From the selection screens to the first match: quick play's second Open shows the USA
// Open's card and title, yet its opponents have the first tier's skill, as its index says;
// career's USA Open hands over its own tier's.
TEST(TournamentHandOff, BothQuickPlayOpensHandOverTheFirstTiersSkill) {
    struct Case {
        const char* what;
        state::PlayMode mode;
        const char* screen;
        const char* selector;
        int presses;
        const char* play;
        int skill;
    };
    // One press in quick play still gives 75, while career's five presses reach 150, the value the
    // table test above expects for CPU_ADV 5.
    const Case cases[] = {
        {"quick play, the first Open", state::PlayMode::QuickPlay,
         tournament::kSelectionDemo2Screen, tournament::TOURNOI_Select_Open_Demo2::kKind, 0,
         tournament::PLAY_Tournoi_Demo::kKind, 75},
        {"quick play, the USA card", state::PlayMode::QuickPlay, tournament::kSelectionDemo2Screen,
         tournament::TOURNOI_Select_Open_Demo2::kKind, 1, tournament::PLAY_Tournoi_Demo::kKind, 75},
        {"career, the USA Open", state::PlayMode::Career, tournament::kSelectionScreen,
         tournament::TOURNOI_Select_Open::kKind, 5, tournament::PLAY_Tournoi::kKind, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::Harness h;
        h.values().shell.DEMO = c.mode;
        h.values().profile.XP_General = 9000;
        h.world().enter(c.screen);
        h.frames(1);
        for (int i = 0; i < c.presses; ++i) ASSERT_TRUE(h.tapOn(c.selector));
        ASSERT_TRUE(h.tapOn(c.play));
        // openBracket() is not used here, so the bracket is the one the game draws itself. The
        // user's row is not known in advance, and stepToUsersMatch() presses on until their
        // confirm shows.
        ASSERT_EQ(h.screen(), tournament::kBracketStartScreen);
        ASSERT_TRUE(h.tapOn(tournament::ButtonTournoi_First_Start::kKind));
        ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
        ASSERT_TRUE(h.tapOn(bracket_test::activeConfirm(h)));
        ASSERT_EQ(h.screen(), play::kTournamentMatchScreen);
        const auto& o = h.values().opponentSetup;
        for (const int skill :
             {o.vitesse_ADV, o.Clear_ADV, o.A_Drop, o.A_Drive, o.A_Stamina, o.A_Serve}) {
            EXPECT_EQ(skill, c.skill);
        }
    }
}

TEST(TournamentHandOff, ACursorOutsideItsTableWritesNothing) {
    state::GameValues g;
    // TT has rows 0 to 31, so 32 is the first row past its end.
    g.tournament.n = 32;
    g.tournament.Player_define = 2;
    EXPECT_FALSE(tournament::handOffMatch(g, Round::First, 1));
    g.tournament.k = 30;
    g.tournament.m = 31;
    EXPECT_FALSE(tournament::handOffMatch(g, Round::Later, 5));
    // The calls passed 1 and 5 as the round, so a 0 here shows that both refusals came before
    // i_Tour was written.
    EXPECT_EQ(g.tournament.i_Tour, 0);
}

}  // namespace
