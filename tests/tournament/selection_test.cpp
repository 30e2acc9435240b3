/*
 * Drives the tournament selection screens inside a running game and checks what they draw, what a
 * tap changes and where PLAY, the back buttons and the menus lead. Most tests go through the
 * Selection fixture, which sets the experience, enters a screen and runs one frame, so cards,
 * gates and drawings are ready before the first check. Taps then move shell.CPU_ADV, the index of
 * the chosen Open, and PLAY turns that index into match.Open_Floor and a move to the bracket
 * screen. The career screen gates its sixteen Opens by XP_General, while the quick-play screen
 * offers two and writes a preset player over the profile in memory.
 */
#include "tournament/selection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "challenge/opponents.h"
#include "challenge/setup_screens.h"
#include "shell/countries.h"
#include "shell/main_menu.h"
#include "shell/start_menu.h"
#include "support/harness.h"
#include "tournament/bracket_screens.h"
#include "tournament/open_cards.h"
#include "tournament/open_table.h"

namespace {

using testing_support::Harness;

// The third selection screen, kSelectionDemoScreen, is spelled out where it is used; the re-entry
// and back-button tests expect the same of it as of kQuick.
constexpr const char* kCareer = tournament::kSelectionScreen;
constexpr const char* kQuick = tournament::kSelectionDemo2Screen;
constexpr const char* kBracket = tournament::kBracketStartScreen;

// The whole game on a selection screen.
class Selection {
  public:
    // The experience has to be in place before enter(), because the cards are opened or locked
    // from it on entry. The single frame afterwards fills the canvas, which the draw checks read.
    explicit Selection(const char* screen, int xpGeneral = 0) {
        h.values().profile.XP_General = xpGeneral;
        h.world().enter(screen);
        h.frames(1);
    }

    // A failed ASSERT in a void helper leaves only the helper, so the test itself carries on after
    // a tap that found no target; the streamed kind tells which tap it was.
    void tapOn(std::string_view kind) { ASSERT_TRUE(h.tapOn(kind)) << kind; }
    bool wentTo(const std::string& screen) { return h.screen() == screen; }
    // Words and position must both match exactly. Comparing doubles with == works here because the
    // expected coordinates are whole numbers.
    bool drewText(const std::string& words, double x, double y) {
        for (const auto& t : h.canvas().find("text")) {
            if (t.name == words && t.x == x && t.y == y) return true;
        }
        return false;
    }
    bool drewPicture(const std::string& name, double x, double y) {
        for (const auto& p : h.canvas().find("picture", name)) {
            if (p.x == x && p.y == y) return true;
        }
        return false;
    }
    state::GameValues& g() { return h.values(); }

    // The default initializer runs before the constructor's body, so the game already stands on
    // the start screen when the body sets the experience and enters the screen under test.
    Harness h{"en", shell::kStartScreen};
};

// An open card is recognized by its entry text, "32 players"; a locked one carries another text
// there, such as "Not Available".
int openCards(const state::GameValues& g) {
    int open = 0;
    for (const state::Open_Card& c : g.tournament.TAB_GAME) open += c.entry == "32 players";
    return open;
}

// Each gate is tried one point below and exactly on it: 699 opens nothing and 700 opens one, 849
// still one and 850 two, 7389 fifteen and 7390 all sixteen. Far more experience than the last gate
// must not go past sixteen.
TEST(TournamentSelection, ExperienceOpensTheOpensAtExactlyTheirGates) {
    struct Case {
        int xp;
        int open;
    };
    const Case cases[] = {{0, 0},   {699, 0},   {700, 1},   {849, 1},
                          {850, 2}, {7389, 15}, {7390, 16}, {100000, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        Selection s(kCareer, c.xp);
        EXPECT_EQ(openCards(s.g()), c.open);
        for (int i = 0; i < state::kOpens; ++i) {
            const state::Open_Card& card = s.g().tournament.TAB_GAME[static_cast<std::size_t>(i)];
            EXPECT_EQ(card.name, tournament::open(i).cardName);
            // The Opens unlock in index order without gaps, so with 850 points cards 0 and 1 must
            // be open and cards 2 to 15 locked. The count alone would not notice the wrong two
            // being open.
            EXPECT_EQ(card.entry == "32 players", i < c.open) << "Open " << i;
        }
    }
}

TEST(TournamentSelection, ANewProfileSeesOpenZeroLockedAndItsPlayOnlySounds) {
    Selection s(kCareer, 0);
    // A marker value: PLAY on Open 0 would write floor 1 if it went through, so finding 3 at the
    // end shows that the locked PLAY left the floor alone.
    s.g().match.Open_Floor = 3;
    EXPECT_TRUE(s.drewText("NIGERIA Open", 417, 580));
    EXPECT_TRUE(s.drewText("Not Available", 287, 830));
    EXPECT_TRUE(s.drewText("NEEDS 700 EXP", 287, 930));
    // One placeholder for the venue, the badge and the flag.
    EXPECT_TRUE(s.drewPicture("F_Locked", 417, 1150));
    EXPECT_TRUE(s.drewPicture("F_Locked", 550, 850));
    EXPECT_TRUE(s.drewPicture("F_Locked", 287, 750));
    EXPECT_EQ(s.g().tournament.TAB_GAME[0].flag, shell::kLockedFlag);

    s.tapOn(tournament::PLAY_Tournoi::kKind);
    EXPECT_EQ(s.h.sounds("Snd_Menu_Valid"), 1);
    EXPECT_EQ(s.h.screen(), kCareer);
    EXPECT_FALSE(s.wentTo(kBracket));
    EXPECT_EQ(s.g().match.Open_Floor, 3);
}

// The rows include both sides of several changes: the badge goes from bronze to silver between
// Opens 4 and 5 and to gold between 11 and 12, and the reward rises from 350 to 500 at 12 and to
// 610 at 15.
TEST(TournamentSelection, OpenCardsAnnounceTheirRewardVenueBadgeAndFlag) {
    struct Case {
        int open;
        const char* reward;
        const char* venue;
        const char* badge;
    };
    const Case cases[] = {
        {0, "150 EXP", "Venue_Hall", "Badge_Bronze"},
        {1, "150 EXP", "Venue_Arena", "Badge_Bronze"},
        {4, "250 EXP", "Venue_Hall", "Badge_Bronze"},
        {5, "250 EXP", "Venue_Dome", "Badge_Silver"},
        {11, "350 EXP", "Venue_Hall", "Badge_Silver"},
        {12, "500 EXP", "Venue_Pavilion", "Badge_Gold"},
        {13, "500 EXP", "Venue_Arena", "Badge_Gold"},
        {15, "610 EXP", "Venue_Pavilion", "Badge_Gold"},
    };
    // 7390 is the last gate, so all sixteen cards are open and one entry serves every row.
    Selection s(kCareer, 7390);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        const state::Open_Card& card = s.g().tournament.TAB_GAME[static_cast<std::size_t>(c.open)];
        EXPECT_EQ(card.entry, "32 players");
        EXPECT_EQ(card.reward, c.reward);
        EXPECT_EQ(card.venue, c.venue);
        EXPECT_EQ(card.badge, c.badge);
        EXPECT_EQ(card.flag, shell::flagOf(tournament::open(c.open).hostCode));
    }
}

TEST(TournamentSelection, TheCareerSelectorWrapsThroughLockedOpensWithTheMarkerOnEachTown) {
    // 1000 points are below the last gate, so the walk crosses open and locked cards alike; the
    // selector must not skip the locked ones.
    Selection s(kCareer, 1000);
    // Seventeen taps are one more than the sixteen Opens. Step 16 wraps the index to 16 % 16 = 0,
    // and step 17 moves on to 1, which shows that the selector still works after the wrap.
    for (int step = 1; step <= 17; ++step) {
        // Read before the tap, so the checks below look at the Open now on show: 0 in step 1, 15
        // in step 16 and 0 again in step 17.
        const int c = s.g().shell.CPU_ADV;
        SCOPED_TRACE(c);
        const state::MapPoint town = tournament::open(c).town;
        const auto marker = s.h.canvas().find("picture", "Point_Town_Blind");
        // The fatal check guards the indexing below and also rules out a marker left behind on the
        // previous town.
        ASSERT_EQ(marker.size(), 1u);
        EXPECT_EQ(marker[0].x, town.x);
        EXPECT_EQ(marker[0].y, town.y);
        EXPECT_TRUE(s.drewPicture("Point_Town", town.x, town.y)) << "on a town dot";
        EXPECT_TRUE(s.drewText(std::string(tournament::open(c).cardName), 417, 580));
        s.tapOn(tournament::TOURNOI_Select_Open::kKind);
        EXPECT_EQ(s.g().shell.CPU_ADV, step % 16);
    }
    EXPECT_EQ(s.h.sounds("Snd_Menu_Select"), 17);
    EXPECT_EQ(s.h.canvas().find("picture", "Point_Town").size(), 16u);
}

TEST(TournamentSelection, CareerPlayEntersAnOpenOpenOnItsFloor) {
    struct Case {
        int open;
        int floor;
    };
    const Case cases[] = {{0, 1}, {1, 6}, {5, 5}, {12, 4}, {13, 0}, {15, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        Selection s(kCareer, 7390);
        // The selector only steps forward and a fresh entry starts at Open 0, so Open 5 takes five
        // taps.
        for (int i = 0; i < c.open; ++i) s.tapOn(tournament::TOURNOI_Select_Open::kKind);
        // Taken after the selecting taps and just before PLAY, so a difference later can come only
        // from PLAY.
        const auto demo = s.g().shell.DEMO;
        const int points = s.g().match.PointsMAX;
        s.tapOn(tournament::PLAY_Tournoi::kKind);
        EXPECT_EQ(s.h.sounds("Snd_Menu_Valid"), 1);
        EXPECT_TRUE(s.wentTo(kBracket));
        EXPECT_EQ(s.g().match.Open_Floor, c.floor);
        EXPECT_EQ(s.g().shell.DEMO, demo) << "career PLAY sets nothing else";
        EXPECT_EQ(s.g().match.PointsMAX, points);
    }
}

TEST(TournamentSelection, CareerPlayOnTheFirstLockedOpenOnlySounds) {
    // One point short of the second gate: Open 0 is open and Open 1 is the first locked one, a
    // single tap away.
    Selection s(kCareer, 849);
    s.tapOn(tournament::TOURNOI_Select_Open::kKind);
    ASSERT_EQ(s.g().shell.CPU_ADV, 1);
    EXPECT_TRUE(s.drewText("NEEDS 850 EXP", 287, 930));
    s.tapOn(tournament::PLAY_Tournoi::kKind);
    EXPECT_EQ(s.h.sounds("Snd_Menu_Valid"), 1);
    EXPECT_FALSE(s.wentTo(kBracket));
}

TEST(TournamentSelection, QuickPlayOffersTwoOpenOpensWhateverTheProfile) {
    // Zero experience would lock every Open on the career screen, so open cards here show that
    // quick play ignores the gates.
    Selection s(kQuick, 0);
    EXPECT_TRUE(s.drewText("NIGERIA Open", 605, 557));
    EXPECT_TRUE(s.drewText("32 players", 500, 680));
    EXPECT_TRUE(s.drewText("150 EXP", 500, 820));
    EXPECT_TRUE(s.drewPicture("Point_Town_Blind", 90, 385));
    // With two Opens the selector alternates from its start at 0. The third tap ends on Open 1,
    // the card the checks below expect.
    const int expected[] = {1, 0, 1};
    for (const int c : expected) {
        s.tapOn(tournament::TOURNOI_Select_Open_Demo2::kKind);
        EXPECT_EQ(s.g().shell.CPU_ADV, c);
    }
    // Quick-play Open 1 shows the USA Open's card.
    EXPECT_TRUE(s.drewText("USA Open", 605, 557));
    // Reward, venue and badge are those of career Open 5; quick-play Open 1 also enters on that
    // Open's floor, 5.
    EXPECT_TRUE(s.drewText("250 EXP", 500, 820));
    EXPECT_TRUE(s.drewPicture("Venue_Dome", 617, 1020));
    EXPECT_TRUE(s.drewPicture("Badge_Silver", 710, 775));
    EXPECT_TRUE(s.drewPicture("F_USA", 500, 770));
    EXPECT_TRUE(s.drewPicture("Point_Town_Blind", 675, 315));
    EXPECT_EQ(s.h.sounds("Snd_Menu_Select"), 3);
}

TEST(TournamentSelection, QuickPlayDrawsThePresetPanelAndTheGameLength) {
    Selection s(kQuick, 0);
    // One tap on each selector moves from the first choice to the second: preset 1 and a game to
    // 11 points.
    s.tapOn(challenge::MATCH_Select_Player::kKind);
    s.tapOn(challenge::MATCH_Select_Points::kKind);
    EXPECT_TRUE(s.drewPicture("Titre_My_Player", 200, 595));
    EXPECT_TRUE(s.drewPicture("F_FRA", 135, 690));
    EXPECT_TRUE(s.drewText("BELLAROCHE", 60, 750));
    EXPECT_TRUE(s.drewText("ADVANCED", 250, 670));
    EXPECT_TRUE(s.drewText("FRA", 260, 710));
    EXPECT_TRUE(s.drewText("40 %", 320, 815));  // Clear 120 of 300
    EXPECT_TRUE(s.drewPicture("grillage", 105, 1235));
    EXPECT_TRUE(s.drewPicture("JO1_Preview", 105, 1240));
    EXPECT_TRUE(s.drewText("MATCH", 411, 1171));
    EXPECT_TRUE(s.drewText("POINTS", 411, 1201));
    EXPECT_TRUE(s.drewText("11", 411, 1231));
    EXPECT_EQ(s.g().card.P.Clear, 40);
    EXPECT_EQ(s.g().card.P.Speed, 50);
}

TEST(TournamentSelection, QuickPlayWritesThePresetOverTheProfileInMemory) {
    struct Case {
        int open;
        int preset;
        int points;
        int floor;
    };
    // The preset index also gives the number of taps on the points selector, so presets 0, 1 and 2
    // go with games to 5, 11 and 21.
    const Case cases[] = {{0, 0, 5, 1}, {1, 1, 11, 5}, {0, 2, 21, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        Selection s(kQuick, 1234);
        // PLAY replaces Player_Name with the preset's name; this different value shows that
        // username is not overwritten along with it.
        s.g().shell.username = "KEPT";
        // Starting from Career makes the QuickPlay found after PLAY a value that PLAY itself must
        // have written.
        s.g().shell.DEMO = state::PlayMode::Career;
        for (int i = 0; i < c.open; ++i) s.tapOn(tournament::TOURNOI_Select_Open_Demo2::kKind);
        for (int i = 0; i < c.preset; ++i) s.tapOn(challenge::MATCH_Select_Player::kKind);
        for (int i = 0; i < c.preset; ++i) s.tapOn(challenge::MATCH_Select_Points::kKind);
        s.tapOn(tournament::PLAY_Tournoi_Demo::kKind);

        const challenge::Preset& p = challenge::kPresetRows[static_cast<std::size_t>(c.preset)];
        const auto& profile = s.g().profile;
        EXPECT_TRUE(s.wentTo(kBracket));
        EXPECT_EQ(s.g().match.PointsMAX, c.points);
        EXPECT_EQ(s.g().match.Open_Floor, c.floor);
        EXPECT_EQ(s.g().shell.DEMO, state::PlayMode::QuickPlay);
        EXPECT_EQ(profile.Player_Name, p.name);
        EXPECT_EQ(s.g().shell.username, "KEPT");
        EXPECT_EQ(profile.Pays_Abv, p.code);
        EXPECT_EQ(profile.Pays_Player, shell::flagOf(p.code));
        EXPECT_EQ(profile.JO_Color, p.outfit);
        EXPECT_EQ(profile.XP.Clear, p.skills[0]);
        EXPECT_EQ(profile.XP.Drop, p.skills[1]);
        EXPECT_EQ(profile.XP.Drive, p.skills[2]);
        EXPECT_EQ(profile.XP.Serve, p.skills[3]);
        EXPECT_EQ(profile.XP.Speed, p.skills[4]);
        EXPECT_EQ(profile.XP.Stamina, p.skills[5]);
        EXPECT_EQ(profile.XP_General, 1234);
        EXPECT_FALSE(std::filesystem::exists(s.h.saveFolder() + "/savefile.ini"));
    }
}

TEST(TournamentSelection, EveryEntryStartsAgainFromTheFirstChoice) {
    for (const char* screen : {kCareer, kQuick, tournament::kSelectionDemoScreen}) {
        SCOPED_TRACE(screen);
        // Going through std::string compares the characters; two const char* would be compared by
        // address.
        const bool quick = std::string(screen) != kCareer;
        Selection s(screen, 7390);
        s.tapOn(quick ? tournament::TOURNOI_Select_Open_Demo2::kKind
                      : tournament::TOURNOI_Select_Open::kKind);
        auto& g = s.g();
        // Values other than the starting ones are written by hand, so a field that the next entry
        // fails to reset keeps a visible trace.
        g.challenge.PLAYER_FLAG = 2;
        g.challenge.POINTS_FLAG = 2;
        g.challenge.i_D = 0;
        g.profile.JO_Color = 2;
        g.opponentSetup.niveau_ADV = 3;
        g.opponentSetup.ADV_Color = 4;
        g.opponentSetup.Clear_ADV = g.opponentSetup.A_Drop = g.opponentSetup.A_Drive =
            g.opponentSetup.A_Serve = g.opponentSetup.A_Stamina = 300;
        // Entering the same screen again must run its setup anew, although the game values
        // themselves live on across the change.
        s.h.world().enter(screen);
        s.h.frames(1);
        EXPECT_EQ(g.shell.CPU_ADV, 0);
        EXPECT_EQ(g.challenge.i_D, challenge::kPanelOffset);
        EXPECT_EQ(g.opponentSetup.ADV_Color, 0);
        // One sum covers five fields: each was set to 300, so a single one left over would give
        // 300 instead of 0.
        EXPECT_EQ(g.opponentSetup.Clear_ADV + g.opponentSetup.A_Drop + g.opponentSetup.A_Drive +
                      g.opponentSetup.A_Serve + g.opponentSetup.A_Stamina,
                  0);
        // The career screen leaves the user's outfit and the opponent's level alone.
        EXPECT_EQ(g.challenge.PLAYER_FLAG, quick ? 0 : 2);
        EXPECT_EQ(g.challenge.POINTS_FLAG, quick ? 0 : 2);
        EXPECT_EQ(g.profile.JO_Color, quick ? 0 : 2);
        EXPECT_EQ(g.opponentSetup.niveau_ADV, quick ? 0 : 3);
        if (quick) {
            EXPECT_TRUE(s.drewText("5", 411, 1231));
        }
    }
}

TEST(TournamentSelection, TheBackButtonsLeaveWithoutSaving) {
    struct Case {
        const char* screen;
        const char* button;
        const char* opens;
        int sounds;
    };
    // The career Return is silent, while the button of the two demo screens plays the valid sound
    // once.
    const Case cases[] = {
        {kCareer, "Return", shell::kMainMenuScreen, 0},
        {kQuick, "Return_Training_Demo", shell::kStartScreen, 1},
        {tournament::kSelectionDemoScreen, "Return_Training_Demo", shell::kStartScreen, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Selection s(c.screen, 900);
        // A copy, not a reference, so that it keeps the values from before the tap.
        const state::Profile before = s.g().profile;
        s.tapOn(c.button);
        EXPECT_EQ(s.h.screen(), c.opens);
        EXPECT_EQ(s.h.sounds("Snd_Menu_Valid"), c.sounds);
        EXPECT_FALSE(std::filesystem::exists(s.h.saveFolder() + "/savefile.ini"));
        EXPECT_EQ(s.g().profile.XP_General, before.XP_General);
    }
}

TEST(TournamentSelection, TheStartScreenAndBothMenusLeadHere) {
    struct Case {
        const char* from;
        const char* button;  // empty: the start screen's text item
        const char* opens;
    };
    const Case cases[] = {
        {shell::kStartScreen, "", kQuick},
        {shell::kMainMenuScreen, "MENU_Princip_Tour", kCareer},
        {shell::kMainMenuDemoScreen, "MENU_Princip_Tour_Demo", tournament::kSelectionDemoScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // A bare Harness is used because Selection would enter the target screen itself; here the
        // tap has to lead there.
        Harness h("en", c.from);
        h.frames(2);
        if (std::string(c.button).empty()) {
            h.tap(300, 700);
        } else {
            ASSERT_TRUE(h.tapOn(c.button));
        }
        EXPECT_EQ(h.screen(), c.opens);
        h.frames(1);
        const bool quick = std::string(c.opens) != kCareer;
        EXPECT_NE(h.world().find(quick ? tournament::TOURNOI_GESTION_MENU::kKind
                                       : tournament::GESTION_MENU_TOURNOI::kKind),
                  nullptr);
        // The preset selector exists only on the two quick-play screens, so finding it in career
        // would mean that the wrong set of objects was created.
        EXPECT_EQ(h.world().find(challenge::MATCH_Select_Player::kKind) != nullptr, quick);
    }
}

}  // namespace
