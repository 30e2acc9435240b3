/*
 * Plays the career home screen through taps and frames, then checks the screen reached, the
 * sounds, the drawn texts, the profile in memory and the save file on disk. Most of it is about
 * Continue, whose result depends on what stands at the save path: nothing there or something
 * unreadable leaves profile and screen alone, while a readable file replaces the profile. Tests
 * fill the profile with marker values first, so that a silent load or reset shows. A screen change
 * is checked only after a further frame.
 */
#include "shell/career_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/file_text.h"
#include "shell/main_menu.h"
#include "shell/player_creation.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "support/harness.h"
#include "support/param_names.h"

namespace {

using testing_support::Harness;

// Where a person touches the labels.
constexpr double kLabelX = 175;
// Touch points lie 15 right of and 15 below the place where the labels are drawn, 160 across and
// 600, 800 and 1100 down.
constexpr double kNewGameY = 615;
constexpr double kContinueY = 815;
constexpr double kReturnY = 1115;
constexpr double kCareerOnStartY = 850;

std::string golden() {
    // Found through this source file's own path, so the source tree must still be in place when
    // the tests run.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / "savefile.ini";
    return runtime::readFileText(path.string()).value_or("");
}

void writeSave(Harness& h, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and complete before a tap reads it. Binary mode keeps the bytes as given.
    std::ofstream(shell::saveFilePath(h.world()), std::ios::binary) << text;
}

// Labels and subtitles are both text calls, and only the font tells them apart. The order of
// drawing is kept, which lets tests compare by index.
std::vector<runtime::RecordingCanvas::Call> textsIn(Harness& h, const std::string& font) {
    std::vector<runtime::RecordingCanvas::Call> out;
    for (const auto& t : h.canvas().find("text")) {
        if (t.font == font) out.push_back(t);
    }
    return out;
}

TEST(CareerHome, CareerOnTheStartScreenOpensTheHome) {
    Harness h("en");
    h.frames(1);
    h.tap(kLabelX, kCareerOnStartY);
    h.frames(1);
    EXPECT_EQ(h.screen(), shell::kCareerHomeScreen);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
}

TEST(CareerHome, EnglishDeviceShowsTheTitleAndThreeLabelsOnly) {
    Harness h("en", shell::kCareerHomeScreen);
    h.frames(2);
    std::vector<std::string> labels;
    std::vector<double> ys;
    // Goes through all the texts, not just those in the label font, so a subtitle shown on an
    // English device would fail.
    for (const auto& t : h.canvas().find("text")) {
        labels.push_back(t.name);
        ys.push_back(t.y);
        EXPECT_EQ(t.x, 160);
        EXPECT_EQ(t.font, "Font18_Accueil");
        EXPECT_EQ(t.color, (runtime::Color{255, 160, 64, 255}));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"New Game", "Continue", "Return"}));
    EXPECT_EQ(ys, (std::vector<double>{600, 800, 1100}));
    const auto title = h.canvas().find("picture", "Titre_QLW");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].frame, 1);
    EXPECT_EQ(title[0].x, 420);
    EXPECT_EQ(title[0].y, 220);
    EXPECT_EQ(h.values().shell.locale, 0);
}

TEST(CareerHome, OtherLanguageShowsTranslatedSubtitlesUnderEachItem) {
    Harness h("fr", shell::kCareerHomeScreen);
    h.frames(1);
    const auto subtitles = textsIn(h, "Font18_Start_Traduction");
    ASSERT_EQ(subtitles.size(), 3u);
    // Each subtitle sits 80 below its label: 600 becomes 680, 800 becomes 880 and 1100 becomes
    // 1180.
    const std::vector<std::pair<std::string, double>> expected{
        {"Nouvelle partie", 680}, {"Continuer", 880}, {"Retour", 1180}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(subtitles[i].name, expected[i].first);
        EXPECT_EQ(subtitles[i].x, 280);
        EXPECT_EQ(subtitles[i].y, expected[i].second);
        EXPECT_EQ(subtitles[i].color, (runtime::Color{0, 255, 0, 255}));
    }
    EXPECT_EQ(h.values().shell.locale, 1);
    EXPECT_EQ(textsIn(h, "Font18_Accueil").size(), 3u);
}

TEST(CareerHome, TheLabelUnderTheFingerTurnsWhite) {
    Harness h("en", shell::kCareerHomeScreen);
    // The finger goes down and stays there, since a full tap would leave the screen.
    h.session().input().touchDown(0, {kLabelX, kReturnY});
    h.frames(1);
    for (const auto& t : textsIn(h, "Font18_Accueil")) {
        // Comparing the two conditions checks both directions at once: Return is white and no
        // other label is.
        EXPECT_EQ(t.color == runtime::kWhite, t.name == "Return") << t.name;
    }
}

TEST(CareerHome, ContinueWithoutASaveFileOnlySounds) {
    Harness h("en", shell::kCareerHomeScreen);
    h.values().profile.Player_Name = "IN MEMORY";
    h.values().profile.XP_General = 321;
    h.frames(1);
    for (int press = 1; press <= 3; ++press) {
        h.tap(kLabelX, kContinueY);
        h.frames(1);
        EXPECT_EQ(h.screen(), shell::kCareerHomeScreen);
        // The sound count adds up over the whole test, so it equals the number of presses so far.
        EXPECT_EQ(h.sounds("Snd_Menu_Valid"), press);
    }
    EXPECT_EQ(h.values().profile.Player_Name, "IN MEMORY");
    EXPECT_EQ(h.values().profile.XP_General, 321);
    EXPECT_FALSE(shell::saveFileExists(h.world()));
}

// Something stands where the save file should be, and it cannot be read: loading defaults
// would open a blank career whose first save writes over the real one.
struct NotAFile {
    const char* name;
    // Puts the obstacle at the save path. A plain function pointer is enough because the lambdas
    // below capture nothing.
    void (*make)(const std::string& path);
};

void PrintTo(const NotAFile& c, std::ostream* os) {
    *os << c.name;
}

class ContinueOnAFileThatCannotBeRead : public testing::TestWithParam<NotAFile> {};

TEST_P(ContinueOnAFileThatCannotBeRead, SoundsSaysOneLineAndKeepsTheHomeAndTheFile) {
    Harness h("en", shell::kCareerHomeScreen);
    const std::string path = shell::saveFilePath(h.world());
    GetParam().make(path);
    // Kept as an optional, so the later comparison also holds for a path that can't be read: it
    // must be just as unreadable afterwards. An ordinary open of a FIFO waits for a writer, so a
    // reader that blocks would hang this test.
    const auto before = runtime::readFileText(path);
    h.values().profile.Player_Name = "IN MEMORY";
    h.values().profile.XP_General = 321;
    h.frames(1);
    for (int press = 1; press <= 2; ++press) {
        // Capture starts anew for each press, so the single line is required every time and not
        // just once overall.
        testing::internal::CaptureStderr();
        h.tap(kLabelX, kContinueY);
        h.frames(1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_EQ(h.screen(), shell::kCareerHomeScreen);
        EXPECT_EQ(h.sounds("Snd_Menu_Valid"), press);
    }
    EXPECT_EQ(h.values().profile.Player_Name, "IN MEMORY");
    EXPECT_EQ(h.values().profile.XP_General, 321);
    EXPECT_EQ(runtime::readFileText(path), before);
    // Checks the entry itself without following it. A plain exists() would call the dangling link
    // missing even though it is still there.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path)));
}

INSTANTIATE_TEST_SUITE_P(
    CareerHome, ContinueOnAFileThatCannotBeRead,
    testing::Values(
        NotAFile{"AFolder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        NotAFile{"AFifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }},
        NotAFile{"ALinkToNothing",
                 [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); }},
        NotAFile{"FarTooLarge",
                 [](const std::string& p) {
                     // Begins with a real save and is padded past the limit, so a reader that only
                     // took the first part would find a valid career and load it.
                     std::ofstream(p, std::ios::binary)
                         << golden() << std::string(shell::kMaxSaveFileBytes, '\0');
                 }}),
    testing_support::ByName{});

TEST(CareerHome, ContinueLoadsTheSaveFileAndOpensTheMainMenu) {
    Harness h("en", shell::kCareerHomeScreen);
    writeSave(h, golden());
    h.values().shell.username = "GRID";
    h.values().shell.DEMO = state::PlayMode::QuickPlay;
    h.frames(1);
    h.tap(kLabelX, kContinueY);
    h.frames(1);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
    // Quotes, equals sign, semicolon, hash and backslash all have meaning in ini text, so this
    // name shows that values are read back whole.
    EXPECT_EQ(h.values().profile.Player_Name, "A \"=;#\\");
    EXPECT_EQ(h.values().profile.Pays_Abv, "BRA");
    EXPECT_EQ(h.values().profile.XP_General, 2345);
    EXPECT_EQ(h.values().profile.TAB_LOCK[4][10], 1);
    EXPECT_EQ(h.values().profile.Player_T_Wins[15], 65);
    // Not part of the loaded profile: the name set before the tap must survive.
    EXPECT_EQ(h.values().shell.username, "GRID");
    EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
}

// A readable file without known keys is treated unlike an unreadable one: it counts as a save, and
// the defaults replace what was in memory.
TEST(CareerHome, ContinueOnAFileWithoutKeysLoadsTheDefaults) {
    Harness h("en", shell::kCareerHomeScreen);
    writeSave(h, "nothing useful\n");
    h.values().profile.Player_Name = "IN MEMORY";
    h.values().profile.Player_Wins = 4;
    h.frames(1);
    h.tap(kLabelX, kContinueY);
    EXPECT_EQ(h.values().profile.Player_Name, "PLAYER");
    EXPECT_EQ(h.values().profile.Player_Wins, 0);
}

TEST(CareerHome, NewGameTouchesNeitherTheProfileNorTheFile) {
    Harness h("en", shell::kCareerHomeScreen);
    writeSave(h, golden());
    h.values().profile.Player_Name = "IN MEMORY";
    h.frames(1);
    h.tap(kLabelX, kNewGameY);
    h.frames(1);
    EXPECT_EQ(h.screen(), shell::kPlayerCreationScreen);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
    EXPECT_EQ(h.values().profile.Player_Name, "IN MEMORY");
    EXPECT_EQ(runtime::readFileText(shell::saveFilePath(h.world())), golden());

    // Back on the home before any save, Continue still finds the previous career.
    h.world().goTo(shell::kCareerHomeScreen);
    // The previous career is still on disk, so its 2345 points come back once the home is open
    // again.
    h.frames(2);
    h.tap(kLabelX, kContinueY);
    EXPECT_EQ(h.values().profile.XP_General, 2345);
}

TEST(CareerHome, ReturnOpensTheStartScreenWhichEmptiesTheName) {
    Harness h("en", shell::kCareerHomeScreen);
    h.values().shell.username = "GRID";
    h.frames(1);
    h.tap(kLabelX, kReturnY);
    h.frames(1);
    EXPECT_EQ(h.screen(), shell::kStartScreen);
    EXPECT_EQ(h.values().shell.username, "");
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
}

TEST(CareerHome, TouchesBesideTheLabelsDoNothing) {
    Harness h("fr", shell::kCareerHomeScreen);
    h.frames(1);
    h.tap(300, 890);  // on the Continue subtitle
    // Level with Return but well to the right of it; the next tap is in line with the labels but
    // falls in the gap between New Game and Continue.
    h.tap(760, kReturnY);
    h.tap(kLabelX, 700);
    EXPECT_EQ(h.screen(), shell::kCareerHomeScreen);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 0);
}

}  // namespace
