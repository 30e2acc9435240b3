/*
 * Checks the start menu and the lookup of its translated texts. The StartScreen tests and the
 * StartMenuTouch cases build a Harness for a device language, run frames, and then read the
 * recorded drawing calls, the game values, the session or the count of sounds. A frame runs before
 * the first touch, so the menu is up when the finger lands. The Text tests do without the harness:
 * they fill a translation table, from rows in memory or from the shipped CSV, and look keys up
 * under a chosen locale.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "shell/start_menu.h"
#include "shell/translations.h"
#include "support/harness.h"
#include "support/param_names.h"

namespace {

using testing_support::Harness;

std::vector<runtime::RecordingCanvas::Call> texts(Harness& h) {
    return h.canvas().find("text");
}

TEST(StartScreen, EnglishDeviceShowsTitleAndSixLabelsOnly) {
    Harness h("en");
    h.frames(2);
    EXPECT_EQ(h.screen(), shell::kStartScreen);
    EXPECT_EQ(h.values().shell.locale, 0);
    std::vector<std::string> labels;
    for (const auto& t : texts(h)) labels.push_back(t.name);
    // The whole list is compared, so a subtitle drawn in English, or a label drawn twice, fails
    // here too.
    EXPECT_EQ(labels, (std::vector<std::string>{"Training", "Match", "Tournament", "Career",
                                                "Controls", "Quit"}));
    const auto title = h.canvas().find("picture", "Titre_QLW");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].frame, 1);
    EXPECT_EQ(title[0].x, 420);
    EXPECT_EQ(title[0].y, 180);
}

TEST(StartScreen, OtherLanguageShowsFiveGreenSubtitlesFromTheSecondColumn) {
    Harness h("fr");
    h.frames(1);
    EXPECT_EQ(h.values().shell.locale, 1);
    std::vector<runtime::RecordingCanvas::Call> subtitles;
    for (const auto& t : texts(h)) {
        if (t.font == "Font18_Start_Traduction") subtitles.push_back(t);
    }
    ASSERT_EQ(subtitles.size(), 5u);
    EXPECT_EQ(subtitles[0].name, "Entraînement");
    EXPECT_EQ(subtitles[0].x, 280);
    EXPECT_EQ(subtitles[0].y, 440);
    // The subtitles span 440 to 1240, the same 800 pixels as from the touch on Training (370) to
    // the one on Quit (1170), so the fifth is Quit's.
    EXPECT_EQ(subtitles[4].y, 1240);
    EXPECT_EQ(subtitles[4].color, (runtime::Color{0, 255, 0, 255}));
}

struct MenuTouch {
    const char* language;
    double y;  // where the finger lands, inside a label
    bool quits;
};

// How the list of tests and the failures show a case.
void PrintTo(const MenuTouch& c, std::ostream* os) {
    *os << c.language << " at y " << c.y;
}

class StartMenuTouch : public ::testing::TestWithParam<MenuTouch> {};

TEST_P(StartMenuTouch, ATouchOnQuitEndsTheRunAndOthersDoNot) {
    const MenuTouch c = GetParam();
    Harness h(c.language);
    h.frames(1);
    h.tap(175, c.y);
    EXPECT_EQ(h.session().quitting(), c.quits);
    // The sound is expected in the cases that do not quit as well, which proves that their taps
    // landed on a label.
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartMenuTouch,
                         ::testing::Values(MenuTouch{"en", 1170, true}, MenuTouch{"fr", 1170, true},
                                           MenuTouch{"en", 370, false},
                                           MenuTouch{"de", 850, false}),
                         [](const testing::TestParamInfo<MenuTouch>& p) {
                             // The name is built from the language and the whole part of y, such
                             // as "en y 1170". Names must be unique in the suite, so two cases
                             // must not differ in the fraction of y alone.
                             return testing_support::testName(std::string(p.param.language) +
                                                              " y " +
                                                              std::to_string(int(p.param.y)));
                         });

TEST(StartScreen, ATouchOutsideEveryLabelDoesNothing) {
    Harness h("fr");
    h.frames(1);
    h.tap(300, 1250);  // on the Quit subtitle, not on the label
    h.tap(700, 370);   // right of "Training"
    EXPECT_FALSE(h.session().quitting());
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 0);
}

TEST(StartScreen, SlidingOntoALabelHighlightsButDoesNotAct) {
    Harness h("en");
    h.frames(1);
    h.session().input().touchDown(0, {700, 1170});
    h.frames(1);
    // The finger went down at x 700, off the labels, and a frame has already seen it there, so
    // this arrives as a slide and not as a new touch.
    h.session().input().touchMove(0, {175, 1170});
    h.frames(1);
    bool white = false;
    for (const auto& t : texts(h)) {
        if (t.name == "Quit") white = t.color == runtime::kWhite;
    }
    EXPECT_TRUE(white);
    EXPECT_FALSE(h.session().quitting());
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 0);
}

TEST(StartScreen, EnteringEmptiesTheNameBuffer) {
    Harness h("en");
    h.values().shell.username = "SOMEONE";
    h.world().restart();
    h.frames(1);
    EXPECT_EQ(h.values().shell.username, "");
}

// Builds a table without a file. The rows must be in locData before buildTranslations runs on it.
state::GameValues tableOf(std::vector<std::vector<std::string>> rows) {
    state::GameValues g;
    g.shell.Translation_Table.locData = std::move(rows);
    shell::buildTranslations(g.shell.Translation_Table);
    return g;
}

// Locale n reads column n + 1 of the row. Of two rows with one key the first wins, a missing key
// comes back as itself, and a row too short for the locale gives an empty string.
TEST(Text, LooksUpTheLocaleColumnAndReplacesEveryMarker) {
    state::GameValues g = tableOf(
        {{"Greet", "Hello {a}, {a}!", "Salut {a}"}, {"Greet", "second row", "ignored"}, {"Short"}});
    struct Case {
        int locale;
        const char* key;
        const char* a;
        const char* expected;
    };
    for (const Case& c :
         {Case{0, "Greet", "", "Hello , !"}, Case{0, "Greet", "Ann", "Hello Ann, Ann!"},
          Case{1, "Greet", "Bo", "Salut Bo"}, Case{0, "Missing", "x", "Missing"},
          Case{1, "Short", "", ""}}) {
        g.shell.locale = c.locale;
        EXPECT_EQ(shell::Text(g, c.key, c.a), c.expected) << c.key << " locale " << c.locale;
    }
}

TEST(Text, TheFirstLineOfTheFileIsARowLikeAnyOther) {
    state::GameValues g = tableOf({{"Key", "English", "Other"}, {"Start_Quit", "Quit", "Q"}});
    g.shell.locale = 1;
    EXPECT_EQ(shell::Text(g, "Key"), "Other");
    EXPECT_EQ(shell::Text(g, "Start_Match"), "Start_Match");
}

TEST(Text, ShippedTableHoldsEveryKeyTheGameLooksUp) {
    state::GameValues g;
    shell::InitTranslations(g, std::string(BADMINTON_DATA_DIR) + "/Traductions0.csv");
    g.shell.locale = 1;
    for (const char* key : {"Start_Training", "Start_Match", "Start_Tournament", "Start_Controls",
                            "Start_Quit", "Accueil_New", "Accueil_Continue", "Accueil_Return"}) {
        // A missing key would return itself and a missing column an empty string, so both checks
        // are needed to prove a translation.
        EXPECT_NE(shell::Text(g, key), key);
        EXPECT_NE(shell::Text(g, key), "");
    }
}

}  // namespace
