/*
 * Starts the built game as a separate process and judges it from outside, by its exit code, its
 * standard error and the files it leaves. The tests write scripts or save files into a temporary
 * folder, pass their paths through runGame, then read back the dump, the picture or the message. A
 * completed run is expected to exit with 0; refused arguments, unusable scripts and dumps that
 * cannot be written give 2, and a screenshot that fails during the run gives 1. Messages for exit
 * 2 must be a single line.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/harness.h"

namespace {

struct GameRun {
    int code = -1;
    std::string err;
};

// Gives the exact bytes of the file, or an empty string when it cannot be opened. A missing file
// therefore raises no error here; the tests have to notice the empty text themselves.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game binary as a person would from a shell, without a display or sound.
GameRun runGame(const testing_support::TempFolder& folder, const std::string& args) {
    std::string errFile = folder.file("stderr.txt");
    // The single quotes keep spaces and line breaks in a path within one argument. args is
    // inserted as it stands, so callers quote their own values. Each run in the same folder
    // overwrites the previous error file.
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                          std::string(BADMINTON_BINARY) + "' " + args + " >/dev/null 2>'" +
                          errFile + "'";
    int status = std::system(command.c_str());
    GameRun run;
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512, from which WEXITSTATUS takes the 2. Anything but a normal exit becomes -1, which no
    // test expects.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readAll(errFile);
    return run;
}

// Counts the different pixel values of a picture. An unreadable file gives 0 and a picture that is
// not 840 by 1500 gives -1, so both fail a test that asks for more than some positive count.
int distinctColours(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    // Converting to one 32-bit format lets each pixel be read as a single Uint32, whatever format
    // the file was loaded in. The result is a new surface, so the loaded one can be freed at once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 0;
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is a row's length in bytes and may include padding beyond the 840 * 4 = 3360
        // bytes of pixels, so the offset is added to a byte pointer before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) +
                                                          y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) colours.insert(row[x]);
    }
    // Read before the surface is freed, since its fields are gone afterwards.
    bool rightSize = rgba->w == 840 && rgba->h == 1500;
    SDL_FreeSurface(rgba);
    return rightSize ? static_cast<int>(colours.size()) : -1;
}

TEST(HeadlessTest, AScreenshotFrameIsDrawnOffScreen) {
    testing_support::TempFolder folder;
    std::string shot = folder.file("start.png");
    GameRun run = runGame(folder, "--headless --frames 120 --save-dir '" + folder.path() +
                                      "' --screenshot 60:'" + shot + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    // A drawn screen has a background, pictures and anti-aliased text: many colours.
    EXPECT_GT(distinctColours(shot), 50);
}

TEST(HeadlessTest, ABadArgumentExitsTwoWithOneLine) {
    testing_support::TempFolder folder;
    GameRun run = runGame(folder, "--headless --frames lots");
    EXPECT_EQ(run.code, 2);
    // Needed before the next check: for an empty string size() - 1 wraps round to npos, which is
    // also what find returns, so a run that said nothing would pass as one line.
    ASSERT_FALSE(run.err.empty());
    // The first line break is also the last character, so there is exactly one line and it is
    // terminated.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find("--frames"), std::string::npos) << run.err;
}

// An argument that holds a line break is quoted with the break escaped, so the message
// stays one line.
TEST(HeadlessTest, ArgumentsWithLineBreaksStillGiveOneLine) {
    testing_support::TempFolder folder;
    const std::string broken = folder.file("a\nb.txt");
    for (const std::string& args :
         {std::string("--headless --frames '1\n2'"), std::string("'--bo\ngus'"),
          "--headless --script '" + broken + "'", "--headless --save-dir '" + broken + "/x'"}) {
        // Only the save-dir case needs the path to exist, as a plain file under which no folder
        // can be made. It comes last because the script case before it relies on the same path
        // being absent.
        if (args.find("save-dir") != std::string::npos) std::ofstream(broken) << "a file\n";
        GameRun run = runGame(folder, args);
        EXPECT_EQ(run.code, 2) << args;
        ASSERT_FALSE(run.err.empty()) << args;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        // Looks for a backslash followed by an n, the escaped form, not for a real line break.
        EXPECT_NE(run.err.find("\\n"), std::string::npos) << run.err;
    }
}

// A folder is no file to read a script from or to write a dump or a picture to: one line
// naming it, exit 2, and the run does not start.
TEST(HeadlessTest, FoldersGivenAsFilesExitTwoWithOneLine) {
    testing_support::TempFolder folder;
    const std::string dir = folder.file("folder");
    std::filesystem::create_directory(dir);
    const std::string script = folder.file("writes.txt");
    // Here the folder is named inside the script instead of on the command line. The path is
    // unquoted because the game reads this line, not the shell.
    std::ofstream(script) << "3 dump " << dir << "\n";
    const std::string shotScript = folder.file("shoots.txt");
    std::ofstream(shotScript) << "3 shot " << dir << "\n";
    struct Case {
        std::string args;
        std::string says;
    };
    const std::string quotedDir = "'" + dir + "'";
    const std::vector<Case> cases = {
        {"--script " + quotedDir, "cannot read the script " + dir},
        {"--dump " + quotedDir, "cannot write the dump " + dir},
        {"--screenshot 2:" + quotedDir, "cannot write the screenshot " + dir},
        {"--script '" + script + "'", "cannot write the dump " + dir},
        {"--script '" + shotScript + "'", "cannot write the screenshot " + dir},
    };
    for (const Case& c : cases) {
        GameRun run =
            runGame(folder, "--headless --frames 5 --save-dir '" + folder.path() + "' " + c.args);
        EXPECT_EQ(run.code, 2) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        ASSERT_FALSE(run.err.empty()) << c.args;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        // The refusal must leave the folder in place, neither deleted nor replaced by a file.
        EXPECT_TRUE(std::filesystem::is_directory(dir));
    }
}

// A hand-edited save file may hold a name that is not UTF-8; Continue loads it, and the dump
// writes its bad bytes as U+FFFD instead of stopping.
TEST(HeadlessTest, ADumpOfANameThatIsNotUtf8UsesReplacementCharacters) {
    testing_support::TempFolder folder;
    std::ofstream(folder.file("savefile.ini"), std::ios::binary)
        << "[player]\nName = \"\xff\xfe\"\nAbv = \"A\xc3\"\nXP_General = 7\n";
    const std::string script = folder.file("continue.txt");
    // Career on the start screen, then Continue on the career home.
    std::ofstream(script) << "3 down 0 175 850\n4 up 0\n8 down 0 175 815\n9 up 0\n";
    const std::string dump = folder.file("end.json");
    GameRun run = runGame(folder, "--headless --frames 20 --save-dir '" + folder.path() +
                                      "' --script '" + script + "' --dump '" + dump + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // parse throws on text that is not valid JSON, bytes that are not UTF-8 included, so reaching
    // the next line already shows that the dump is well formed.
    const nlohmann::json state = nlohmann::json::parse(readAll(dump));
    EXPECT_EQ(state["screen"], "III_MENU_PRINCIPAL");
    // The 7 comes from the hand-written save, which shows that Continue really loaded it.
    EXPECT_EQ(state["values"]["XP_General"], 7);
    // Each bad byte becomes one U+FFFD, which is EF BF BD in UTF-8: the two bytes FF FE turn into
    // six, and the lone C3 after the A turns into three.
    EXPECT_EQ(state["values"]["Player_Name"], "\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(state["values"]["Pays_Abv"], "A\xef\xbf\xbd");
}

// A dump that cannot be written is one line and exit 2, and the run still ends normally.
TEST(HeadlessTest, ADumpThatCannotBeWrittenExitsTwoWithOneLine) {
    testing_support::TempFolder folder;
    const std::string lost = folder.file("no/such/folder/end.json");
    GameRun run = runGame(
        folder, "--headless --frames 3 --save-dir '" + folder.path() + "' --dump '" + lost + "'");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("cannot write the dump " + lost), std::string::npos) << run.err;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

TEST(HeadlessTest, ABadScriptExitsTwoNamingTheLine) {
    testing_support::TempFolder folder;
    std::string script = folder.file("flow.txt");
    std::ofstream(script) << "10 down 0 100 100\n20 hop\n";
    GameRun run = runGame(folder, "--headless --frames 30 --script '" + script + "'");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;

    GameRun missing = runGame(folder, "--headless --script '" + folder.file("none.txt") + "'");
    EXPECT_EQ(missing.code, 2);
}

TEST(HeadlessTest, TheSameSeedAndScriptGiveTheSameDumps) {
    testing_support::TempFolder folder;
    std::string script = folder.file("flow.txt");
    // A tap on the start menu's Career, then keys on the screen it opens.
    std::ofstream(script) << "20 down 0 250 870\n"
                             "22 up 0\n"
                             "60 key RIGHT down\n"
                             "90 key RIGHT up\n"
                             "100 down 0 420 900\n"
                             "103 up 0\n"
                             "150 dump "
                          << folder.file("middle.json") << "\n";
    // Returns the final dump of a 240-frame run. The save folder is named after the run, so
    // nothing saved by "one" can influence "two".
    auto run = [&](const std::string& name, const std::string& extra) {
        GameRun r =
            runGame(folder, "--headless --frames 240 --seed 11 --save-dir '" + folder.file(name) +
                                "' --dump '" + folder.file(name + ".json") + "' " + extra);
        EXPECT_EQ(r.code, 0) << r.err;
        return readAll(folder.file(name + ".json"));
    };
    std::string scripted = "--script '" + script + "'";
    std::string first = run("one", scripted);
    first += readAll(folder.file("middle.json"));
    // The script writes both runs' middle dump to the same path. Without the removal, a second run
    // that wrote none would be compared using the first run's file and pass.
    std::filesystem::remove(folder.file("middle.json"));
    std::string second = run("two", scripted);
    second += readAll(folder.file("middle.json"));
    // Missing dumps read as empty strings and two empty strings are equal, so these two checks
    // show that the final and the middle dump were both written.
    EXPECT_NE(first.find("\"frame\": 240"), std::string::npos);
    EXPECT_NE(first.find("\"frame\": 150"), std::string::npos);
    EXPECT_EQ(first, second);
    // The script reached the game: without it the run ends elsewhere.
    EXPECT_NE(run("idle", ""), run("one", scripted));
}

TEST(HeadlessTest, TheWindowLoopRunsOnTheDummyDriverAndStopsAfterItsFrames) {
    testing_support::TempFolder folder;
    // Leaving out --headless selects the window loop; the dummy video driver set by runGame lets
    // it run without a display.
    GameRun run = runGame(folder, "--frames 20 --seed 3 --save-dir '" + folder.path() +
                                      "' --dump '" + folder.file("end.json") + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(readAll(folder.file("end.json")).find("\"frame\": 20"), std::string::npos);
}

TEST(HeadlessTest, AnUnwritableScreenshotFailsTheRun) {
    testing_support::TempFolder folder;
    GameRun run =
        runGame(folder, "--headless --frames 3 --save-dir '" + folder.path() +
                            "' --screenshot 2:'" + folder.file("no/such/dir/a.png") + "'");
    // The missing parent folder shows up only when the picture is saved at frame 2, hence 1 and
    // not the 2 of a target refused before the start.
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("a.png"), std::string::npos) << run.err;
}

}  // namespace
