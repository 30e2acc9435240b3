/*
 * Checks that a career survives the trip between the profile in memory and the text of
 * savefile.ini, and that bad input or a failed write does bounded harm. Most tests build text, run
 * it through loadText into a GameValues and compare members, often flattened by profileOf into
 * name and value pairs. knownCareer is the shared sample: it is what a save must write, and also
 * the earlier state a load must replace. The key table is checked against a list typed by hand,
 * and the layout against a golden file. Tests that go through a world use Harness; the others need
 * only text or a temporary folder.
 */
#include "shell/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/file_text.h"
#include "shell/countries.h"
#include "shell/save_keys.h"
#include "shell/start_menu.h"
#include "support/harness.h"
#include "support/param_names.h"

using state::code;

namespace {

namespace fs = std::filesystem;
using state::GameValues;
using testing_support::Harness;
using testing_support::TempFolder;

// Binary mode keeps the bytes as given, with no newline translation. The stream is a temporary, so
// the file is flushed and closed by the end of the statement and can be read at once.
void spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string slurp(const std::string& path) {
    return runtime::readFileText(path).value_or("<none>");
}

// Loads through an in-memory store, without touching the disk. The second argument is the profile
// as it stood before the load; passing a filled one shows that absent keys are reset, not left
// over.
GameValues loadText(const std::string& text, GameValues g = {}) {
    shell::loadProfile(g, runtime::IniStore::parse(text));
    return g;
}

// Every member of the profile as text, so two profiles compare in one line and a failure
// names the member.
std::vector<std::pair<std::string, std::string>> profileOf(const GameValues& g) {
    // The order is fixed, and EachKeyAloneLoadsIntoItsOwnMember compares two of these lists index
    // by index. A new profile member has to be added here, or no comparison made through this
    // function will notice it.
    std::vector<std::pair<std::string, std::string>> out{
        {"Player_Name", g.profile.Player_Name},
        {"Pays_Player", std::to_string(g.profile.Pays_Player)},
        {"Pays_Abv", g.profile.Pays_Abv},
        {"XP_Clear", std::to_string(g.profile.XP.Clear)},
        {"XP_Drop", std::to_string(g.profile.XP.Drop)},
        {"XP_Drive", std::to_string(g.profile.XP.Drive)},
        {"XP_Serve", std::to_string(g.profile.XP.Serve)},
        {"XP_Speed", std::to_string(g.profile.XP.Speed)},
        {"XP_Stamina", std::to_string(g.profile.XP.Stamina)},
        {"XP_General", std::to_string(g.profile.XP_General)},
        {"JO_Color", std::to_string(g.profile.JO_Color)},
        {"Player_Wins", std::to_string(g.profile.Player_Wins)},
        {"Player_Lost", std::to_string(g.profile.Player_Lost)},
    };
    // Rows are stored at one common width but use different numbers of cells. Only cells inside a
    // row's own width are listed, so a stray value beyond it goes unseen here.
    for (int r = 0; r < state::kLockRows; ++r) {
        for (int c = 0; c < state::kLockRowWidths[static_cast<std::size_t>(r)]; ++c) {
            out.emplace_back(
                "TAB_LOCK " + std::to_string(r) + "," + std::to_string(c),
                std::to_string(
                    g.profile.TAB_LOCK[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
        }
    }
    for (std::size_t i = 0; i < g.profile.Player_T_Wins.size(); ++i) {
        out.emplace_back("Player_T_Wins " + std::to_string(i),
                         std::to_string(g.profile.Player_T_Wins[i]));
    }
    return out;
}

// A career in which no two numbers are equal, so a key read into the wrong member shows.
GameValues knownCareer() {
    GameValues g;
    // As long as New Game allows once a test has added four characters, and as hard to quote.
    g.profile.Player_Name = "A \"=;#\\";
    // The flag, the country code and the outfit all differ from what a load falls back to, so a
    // key that is not read shows up as a change.
    g.profile.Pays_Player = 17;
    g.profile.Pays_Abv = "BRA";
    g.profile.XP.Clear = 120;
    g.profile.XP.Drop = 95;
    g.profile.XP.Drive = 300;
    g.profile.XP.Serve = 7;
    g.profile.XP.Speed = 42;
    g.profile.XP.Stamina = 1001;
    g.profile.XP_General = 2345;
    g.profile.JO_Color = 1;
    g.profile.TAB_LOCK[0] = {1, 0, 1, 0};
    g.profile.TAB_LOCK[3][3] = 1;
    g.profile.TAB_LOCK[4][0] = 1;
    // Columns 9 and 10 of row 4 sit on either side of a change in key spelling, from "TAB_LOCK[4,
    // 9]" to "TAB_LOCK[4,10]", so both forms carry a 1.
    g.profile.TAB_LOCK[4][9] = 1;
    g.profile.TAB_LOCK[4][10] = 1;
    g.profile.TAB_LOCK[5][15] = 1;
    g.profile.Player_Wins = 12;
    g.profile.Player_Lost = 8;
    // Gives 20, 23, 26 and so on up to 65 for index 15, which meets none of the other tallies
    // above.
    for (std::size_t i = 0; i < g.profile.Player_T_Wins.size(); ++i) {
        g.profile.Player_T_Wins[i] = static_cast<int>(20 + 3 * i);
    }
    return g;
}

// The file's keys as written out by hand, in the order every save writes them.
std::vector<std::pair<std::string, std::string>> handWrittenKeys() {
    // Typed out rather than built by a loop, so a mistake in the code that forms the keys cannot
    // repeat itself in the expected list. The player keys come in two runs with the locked ones
    // between them, as in the file.
    std::vector<std::pair<std::string, std::string>> keys;
    for (const char* k : {"Name", "Drapeau", "Abv", "XP_Clear", "XP_Drop", "XP_Drive", "XP_Serve",
                          "XP_Speed", "XP_Stamina", "XP_General", "Couleur"}) {
        keys.emplace_back("player", k);
    }
    // Rows 0 to 3 have four cells and no blank after the comma. Rows 4 and 5 have sixteen, with
    // the column padded to two places. The blanks are part of the key.
    for (const char* k :
         {"TAB_LOCK[0,0]",  "TAB_LOCK[0,1]",  "TAB_LOCK[0,2]",  "TAB_LOCK[0,3]",  "TAB_LOCK[1,0]",
          "TAB_LOCK[1,1]",  "TAB_LOCK[1,2]",  "TAB_LOCK[1,3]",  "TAB_LOCK[2,0]",  "TAB_LOCK[2,1]",
          "TAB_LOCK[2,2]",  "TAB_LOCK[2,3]",  "TAB_LOCK[3,0]",  "TAB_LOCK[3,1]",  "TAB_LOCK[3,2]",
          "TAB_LOCK[3,3]",  "TAB_LOCK[4, 0]", "TAB_LOCK[4, 1]", "TAB_LOCK[4, 2]", "TAB_LOCK[4, 3]",
          "TAB_LOCK[4, 4]", "TAB_LOCK[4, 5]", "TAB_LOCK[4, 6]", "TAB_LOCK[4, 7]", "TAB_LOCK[4, 8]",
          "TAB_LOCK[4, 9]", "TAB_LOCK[4,10]", "TAB_LOCK[4,11]", "TAB_LOCK[4,12]", "TAB_LOCK[4,13]",
          "TAB_LOCK[4,14]", "TAB_LOCK[4,15]", "TAB_LOCK[5, 0]", "TAB_LOCK[5, 1]", "TAB_LOCK[5, 2]",
          "TAB_LOCK[5, 3]", "TAB_LOCK[5, 4]", "TAB_LOCK[5, 5]", "TAB_LOCK[5, 6]", "TAB_LOCK[5, 7]",
          "TAB_LOCK[5, 8]", "TAB_LOCK[5, 9]", "TAB_LOCK[5,10]", "TAB_LOCK[5,11]", "TAB_LOCK[5,12]",
          "TAB_LOCK[5,13]", "TAB_LOCK[5,14]", "TAB_LOCK[5,15]"}) {
        keys.emplace_back("locked", k);
    }
    // The last number is padded to two places and runs on from 0 to 15 across the four groups
    // instead of starting again in each.
    for (const char* k : {"Wins", "Lost", "Tournoi 150 Wins  0", "Tournoi 150 Wins  1",
                          "Tournoi 150 Wins  2", "Tournoi 150 Wins  3", "Tournoi 250 Wins  4",
                          "Tournoi 250 Wins  5", "Tournoi 250 Wins  6", "Tournoi 250 Wins  7",
                          "Tournoi 350 Wins  8", "Tournoi 350 Wins  9", "Tournoi 350 Wins 10",
                          "Tournoi 350 Wins 11", "Tournoi 500 Wins 12", "Tournoi 500 Wins 13",
                          "Tournoi 500 Wins 14", "Tournoi 500 Wins 15"}) {
        keys.emplace_back("player", k);
    }
    return keys;
}

// Found relative to this source file as the compiler was given its path, so the source tree must
// still be reachable there when the test runs.
fs::path goldenFile() {
    return fs::path(__FILE__).parent_path() / "golden" / "savefile.ini";
}

// Comparing whole vectors checks spelling, count and order together; a key that is right but out
// of place fails too.
TEST(SaveKeys, AreExactlyTheHandWrittenKeysInWriteOrder) {
    std::vector<std::pair<std::string, std::string>> table;
    for (const shell::SaveKey& k : shell::kSaveKeys) {
        table.emplace_back(std::string(k.section), std::string(k.key.view()));
    }
    EXPECT_EQ(table, handWrittenKeys());
}

// Each key alone in a file moves its own member and no other one.
TEST(Profile, EachKeyAloneLoadsIntoItsOwnMember) {
    // The baseline is a load of empty text, not a plain GameValues, because a load sets its own
    // default flag.
    const auto defaults = profileOf(loadText(""));
    const auto expected = profileOf(knownCareer());
    ASSERT_EQ(defaults.size(), expected.size());
    const GameValues career = knownCareer();
    for (const shell::SaveKey& k : shell::kSaveKeys) {
        runtime::IniStore one = runtime::IniStore::parse({});
        // A text key reaches its member through the pointer to member in the table; every other
        // slot goes through numberOf. The text is then rendered and parsed again, so the key
        // passes through the file format as well.
        if (k.slot == shell::SaveSlot::Text) {
            one.writeText(k.section, k.key.view(), career.profile.*k.text);
        } else {
            one.writeNumber(k.section, k.key.view(), shell::numberOf(career.profile, k));
        }
        const auto loaded = profileOf(loadText(one.render()));
        int changed = 0;
        // Counting the changes catches a key that also disturbs a second member, while the
        // comparison with the known career catches a key that lands in the wrong place with the
        // wrong number.
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            if (loaded[i] == defaults[i]) continue;
            ++changed;
            EXPECT_EQ(loaded[i], expected[i]) << "key \"" << k.key.view() << "\"";
        }
        // Cells whose value is 0 look like the default; every other key must show.
        const bool zero =
            k.slot != shell::SaveSlot::Text && shell::numberOf(career.profile, k) == 0;
        EXPECT_EQ(changed, zero ? 0 : 1) << "key \"" << k.key.view() << "\"";
    }
}

TEST(Profile, SaveThenLoadGivesBackEveryMember) {
    TempFolder folder;
    const std::string path = folder.file("savefile.ini");
    // Each career is taken by value because its name is changed below. The known name has 7
    // characters and the suffix adds 4, which makes 11, the longest name a load keeps; one more
    // would be cut and the comparison would fail.
    for (GameValues career : {knownCareer(), GameValues{}}) {
        career.profile.Player_Name += " \xC3\xA9\xE2\x80\x94 ";  // non-ASCII and trailing blanks
        ASSERT_TRUE(shell::saveProfile(career, path));
        // Starts from values that neither career holds, so a load that skipped one of these
        // members would leave a visible remainder, even for the default career.
        GameValues other;
        other.profile.Player_Name = "X";
        other.profile.XP_General = 99;
        other.profile.TAB_LOCK[5][5] = 1;
        shell::loadProfile(other, runtime::IniStore(path));
        EXPECT_EQ(profileOf(other), profileOf(career));
    }
}

// Fixes the format itself. A matching change to both writer and reader would still pass a round
// trip, but not this test and the next, which tie each side to the same stored file.
TEST(Profile, SaveWritesTheGoldenFileByteForByte) {
    TempFolder folder;
    const std::string path = folder.file("savefile.ini");
    ASSERT_TRUE(shell::saveProfile(knownCareer(), path));
    const auto golden = runtime::readFileText(goldenFile().string());
    ASSERT_TRUE(golden) << goldenFile();
    EXPECT_EQ(slurp(path), *golden);
}

TEST(Profile, GoldenFileLoadsAsTheKnownCareer) {
    GameValues g;
    shell::loadProfile(g, runtime::IniStore(goldenFile().string()));
    EXPECT_EQ(profileOf(g), profileOf(knownCareer()));
}

// The second save goes over an existing file and must not depend on what it finds there. The last
// check also shows that the username plays no part in the file name.
TEST(Profile, SavingTwiceWritesTheSameFileAndChangesNoMember) {
    Harness h;
    h.values() = knownCareer();
    h.values().shell.username = "GRID";
    const auto before = profileOf(h.values());
    ASSERT_TRUE(shell::Save_Parameters(h.world()));
    const std::string first = slurp(shell::saveFilePath(h.world()));
    ASSERT_TRUE(shell::Save_Parameters(h.world()));
    EXPECT_EQ(slurp(shell::saveFilePath(h.world())), first);
    EXPECT_EQ(profileOf(h.values()), before);
    EXPECT_EQ(shell::saveFilePath(h.world()), h.saveFolder() + "/savefile.ini");
}

TEST(Profile, NoKeysGiveTheWholeDefaultProfile) {
    // Nothing at all, a section without keys, and known keys under a foreign section. The last
    // shows that a key counts only in its own section.
    for (const char* text : {"", "[player]\n", "[other]\nName = \"Zed\"\nWins = 4\n"}) {
        GameValues g = knownCareer();
        g = loadText(text, g);
        EXPECT_EQ(g.profile.Player_Name, "PLAYER");
        EXPECT_EQ(g.profile.Pays_Player, shell::kDefaultFlag);
        EXPECT_EQ(g.profile.Pays_Abv, "???");
        EXPECT_EQ(g.profile.JO_Color, 2);
        GameValues fresh;
        // The flag is set by hand so that the comparison does not rely on a plain GameValues
        // already holding the load's default.
        fresh.profile.Pays_Player = shell::kDefaultFlag;
        EXPECT_EQ(profileOf(g), profileOf(fresh)) << text;
    }
}

// A missing file resets the profile, yet the shell's own values stay and no file is created. A
// file that is too large behaves differently: there the profile is kept.
TEST(Profile, LoadFromAMissingFileGivesDefaultsAndLeavesTheRest) {
    Harness h;
    h.values() = knownCareer();
    h.values().shell.username = "GRID";
    h.values().shell.DEMO = state::PlayMode::QuickPlay;
    shell::Load_Parameters(h.world());
    EXPECT_EQ(h.values().profile.Player_Name, "PLAYER");
    EXPECT_EQ(h.values().profile.XP_General, 0);
    EXPECT_EQ(h.values().shell.username, "GRID");
    EXPECT_EQ(code(h.values().shell.DEMO), 1);
    EXPECT_FALSE(shell::saveFileExists(h.world()));
}

// Begins with the known career so that the zeros prove a reset: XP.Clear goes from 120 to 0 and
// tally 14 from 62 to 0, while tally 15 goes from 65 to the 3 in the text.
TEST(Profile, APartialFileLoadsWhatItHoldsAndDefaultsTheRest) {
    const GameValues g = loadText(
        "[player]\nName = \"Kim\"\nXP_Drive = 250\nTournoi 500 Wins 15 = 3\n"
        "[locked]\nTAB_LOCK[4,12] = 1\n",
        knownCareer());
    EXPECT_EQ(g.profile.Player_Name, "Kim");
    EXPECT_EQ(g.profile.XP.Drive, 250);
    EXPECT_EQ(g.profile.Player_T_Wins[15], 3);
    EXPECT_EQ(g.profile.TAB_LOCK[4][12], 1);
    EXPECT_EQ(g.profile.XP.Clear, 0);
    EXPECT_EQ(g.profile.Pays_Abv, "???");
    EXPECT_EQ(g.profile.TAB_LOCK[0][0], 0);
    EXPECT_EQ(g.profile.Player_T_Wins[14], 0);
}

TEST(Profile, WronglySpacedKeysAreNotTheirCellsKeys) {
    // Blanks inside a key are compared exactly. Row 4 needs "[4, 9]", so "[4,9]" is an unknown
    // key, and row 0 needs "[0,1]", so "[0, 1]" is one too. The single correct key shows that the
    // section was read at all.
    const GameValues g = loadText(
        "[locked]\n"
        "TAB_LOCK[4,0] = 1\nTAB_LOCK[4,9] = 1\nTAB_LOCK[5,3] = 1\nTAB_LOCK[4, 10] = 1\n"
        "TAB_LOCK[0, 1] = 1\nTAB_LOCK[ 1,2] = 1\n"
        "[player]\n"
        "Tournoi 150 Wins 0 = 5\nTournoi 350 Wins 9 = 5\nTournoi 350 Wins   10 = 5\n"
        "Tournoi 150 Wins  3 = 5\n"  // the only well-formed key
        "Tournoi  150 Wins  1 = 5\n");
    EXPECT_EQ(g.profile.TAB_LOCK[4][0], 0);
    EXPECT_EQ(g.profile.TAB_LOCK[4][9], 0);
    EXPECT_EQ(g.profile.TAB_LOCK[5][3], 0);
    EXPECT_EQ(g.profile.TAB_LOCK[4][10], 0);
    EXPECT_EQ(g.profile.TAB_LOCK[0][1], 0);
    EXPECT_EQ(g.profile.TAB_LOCK[1][2], 0);
    EXPECT_EQ(g.profile.Player_T_Wins[0], 0);
    EXPECT_EQ(g.profile.Player_T_Wins[1], 0);
    EXPECT_EQ(g.profile.Player_T_Wins[9], 0);
    EXPECT_EQ(g.profile.Player_T_Wins[10], 0);
    EXPECT_EQ(g.profile.Player_T_Wins[3], 5);
}

// A hand-edited name longer than New Game makes is cut to eleven characters, whole UTF-8
// characters, however long it was; the country code is left as it is.
TEST(Profile, ANameLongerThanNewGameMakesIsCutToEleven) {
    struct Case {
        std::string name;
        std::string loads;
    };
    const std::string e = "\xC3\xA9";  // é, two bytes
    std::string twelveE;
    for (int i = 0; i < 12; ++i) twelveE += e;
    // The limit counts characters, not bytes: twelve é are 24 bytes and keep 22, and ten letters
    // plus é fill the limit in 12 bytes, so Z goes. Two bytes that are not UTF-8 are short enough
    // to pass unchanged. A run of continuation bytes never starts a character, yet is held to 44
    // bytes, eleven times the four that the longest UTF-8 character takes.
    const std::vector<Case> cases = {
        {"ALEXANDRA-MARIA DE LA CRUZ", "ALEXANDRA-M"},
        {"ELEVEN CHAR", "ELEVEN CHAR"},
        {twelveE, twelveE.substr(0, 22)},
        {"ABCDEFGHIJ" + e + "Z", "ABCDEFGHIJ" + e},
        {"\xFF\xFE", "\xFF\xFE"},
        {std::string(900000, 'W'), "WWWWWWWWWWW"},
        {std::string(1000, '\x80'), std::string(44, '\x80')},
    };
    for (const Case& c : cases) {
        runtime::IniStore file = runtime::IniStore::parse({});
        // Written through the store so that quoting is done by the same code a save file goes
        // through, whatever bytes the name holds.
        file.writeText("player", "Name", c.name);
        file.writeText("player", "Abv", "FRANCE");
        const GameValues g = loadText(file.render());
        // The failure message shows at most 40 bytes of the name, since one of them is 900000
        // long.
        EXPECT_EQ(g.profile.Player_Name, c.loads) << c.name.substr(0, 40);
        EXPECT_EQ(g.profile.Pays_Abv, "FRANCE");
    }
}

// A file far larger than any save (a 1 GB file of NUL bytes cost seconds and a gigabyte at
// Continue) is not read: nothing loads, and the profile in memory stays.
TEST(Profile, AFileFarLargerThanAnySaveLoadsNothing) {
    GameValues g = knownCareer();
    const std::string career = shell::renderProfile(GameValues{});
    // The text is a valid career followed by blanks, so only its size can be the cause of the
    // refusal.
    EXPECT_FALSE(shell::loadProfileText(g, career + std::string(shell::kMaxSaveFileBytes, ' ')));
    EXPECT_EQ(profileOf(g), profileOf(knownCareer()));
    // Padded to exactly kMaxSaveFileBytes, which is still accepted: the limit is inclusive. The
    // career must be shorter than the limit, or the unsigned subtraction would wrap.
    const std::string justFits =
        career + std::string(shell::kMaxSaveFileBytes - career.size(), ' ');
    EXPECT_TRUE(shell::loadProfileText(g, justFits));
    EXPECT_EQ(g.profile.Player_Name, "PLAYER");
}

// Every number of the profile is whole: a save writes digits, and a file from before, in
// exponent form, still loads.
TEST(Profile, BigTalliesAreWrittenInDigitsAndTheExponentFormStillLoads) {
    GameValues career = knownCareer();
    // A floating-point value of 1000000 would come out of a stream with default settings as 1e+06,
    // which makes it a telling number to save.
    career.profile.XP_General = 1000000;
    career.profile.XP.Clear = 100000;
    career.profile.Player_T_Wins[3] = 20000;
    const std::string text = shell::renderProfile(career);
    // The newline in the searched text marks the end of the number, so a decimal part or further
    // digits would not match.
    EXPECT_NE(text.find("XP_General = 1000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("XP_Clear = 100000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Tournoi 150 Wins  3 = 20000\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("e+"), std::string::npos) << text;

    const GameValues old = loadText("[player]\nXP_General = 1e+06\nXP_Clear = 1e+05\n");
    EXPECT_EQ(old.profile.XP_General, 1000000);
    EXPECT_EQ(old.profile.XP.Clear, 100000);
}

// Where a damaged line lands.
using Member = int (*)(const GameValues&);
// Lambdas without captures convert to plain function pointers, so each case in the table below can
// name the member it checks.
constexpr Member kXpClear = [](const GameValues& g) { return g.profile.XP.Clear; };
constexpr Member kXpGeneral = [](const GameValues& g) { return g.profile.XP_General; };
constexpr Member kWins = [](const GameValues& g) { return g.profile.Player_Wins; };
constexpr Member kLost = [](const GameValues& g) { return g.profile.Player_Lost; };
constexpr Member kOutfit = [](const GameValues& g) { return g.profile.JO_Color; };
constexpr Member kFlag = [](const GameValues& g) { return g.profile.Pays_Player; };

// The line is placed after a "[player]" header, and the member and expected value say where its
// effect is looked for.
struct Damaged {
    const char* line;  // under [player] unless it names its own section
    Member member;
    int expected;
};

// How the list of tests and the failures show a case.
void PrintTo(const Damaged& c, std::ostream* os) {
    *os << c.line;
}

class DamagedNumber : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedNumber, LoadsASaneValue) {
    const Damaged c = GetParam();
    // Loading over the known career means that a line which was merely ignored, leaving the old
    // value, would show: XP.Clear was 120 and Player_Wins 12.
    const GameValues g = loadText(std::string("[player]\n") + c.line + "\n", knownCareer());
    EXPECT_EQ(c.member(g), c.expected) << c.line;
}

// Tallies and choices follow different rules. A tally drops its fraction (12.9 gives 12), turns
// negatives into 0 and is capped at kMaxProfileCount, even when it is too big for an int, as 3e9
// is. Text that is no finite number, such as 1e400 or nan, gives 0. An outfit or flag is never
// rounded or moved to the nearest valid value: 1.5, -1 or 61 gives the default.
INSTANTIATE_TEST_SUITE_P(
    Profile, DamagedNumber,
    ::testing::Values(
        Damaged{"XP_Clear = lots", kXpClear, 0}, Damaged{"XP_Clear = 12abc", kXpClear, 0},
        Damaged{"XP_Clear =", kXpClear, 0}, Damaged{"XP_Clear = -40", kXpClear, 0},
        Damaged{"XP_Clear = 12.9", kXpClear, 12}, Damaged{"XP_Clear = \"77\"", kXpClear, 77},
        Damaged{"XP_General = 1e12", kXpGeneral, state::kMaxProfileCount},
        Damaged{"XP_General = 99999999999999999999999", kXpGeneral, state::kMaxProfileCount},
        Damaged{"XP_General = 1e400", kXpGeneral, 0}, Damaged{"XP_General = nan", kXpGeneral, 0},
        Damaged{"XP_General = inf", kXpGeneral, 0}, Damaged{"Wins = -2147483649", kWins, 0},
        Damaged{"Lost = 3e9", kLost, state::kMaxProfileCount}, Damaged{"Couleur = 0", kOutfit, 0},
        Damaged{"Couleur = 1", kOutfit, 1}, Damaged{"Couleur = 3", kOutfit, 2},
        Damaged{"Couleur = -1", kOutfit, 2}, Damaged{"Couleur = 1.5", kOutfit, 2},
        Damaged{"Drapeau = 17", kFlag, 17}, Damaged{"Drapeau = 5000", kFlag, shell::kDefaultFlag},
        Damaged{"Drapeau = -3", kFlag, shell::kDefaultFlag},
        Damaged{"Drapeau = 61", kFlag, shell::kDefaultFlag},
        Damaged{"Drapeau = 4.5", kFlag, shell::kDefaultFlag},
        Damaged{"Drapeau = 1e300", kFlag, shell::kDefaultFlag},
        Damaged{"Drapeau = FRA", kFlag, shell::kDefaultFlag}),
    [](const testing::TestParamInfo<Damaged>& p) {
        // GoogleTest wants unique names made of letters, digits and underscores, so the lines must
        // remain distinct after testName has converted them.
        return testing_support::testName(p.param.line);
    });

TEST(Profile, DamagedCellsAndTalliesLoadSaneValues) {
    const GameValues g = loadText(
        "[locked]\nTAB_LOCK[0,0] = 2\nTAB_LOCK[0,1] = -1\nTAB_LOCK[0,2] = 0.5\n"
        "TAB_LOCK[0,3] = yes\nTAB_LOCK[1,0] = 1\n"
        "[player]\nTournoi 150 Wins  0 = -5\nTournoi 150 Wins  1 = 1e9\n",
        knownCareer());
    // A lock cell accepts exactly 0 or 1. A 2 is not taken as 1, and 0.5 is not rounded; both
    // become 0. The comparison covers all sixteen stored cells, including those the row does not
    // use.
    EXPECT_EQ(g.profile.TAB_LOCK[0], (std::array<int, 16>{0, 0, 0, 0}));
    EXPECT_EQ(g.profile.TAB_LOCK[1][0], 1);
    EXPECT_EQ(g.profile.Player_T_Wins[0], 0);
    EXPECT_EQ(g.profile.Player_T_Wins[1], state::kMaxProfileCount);
}

TEST(Profile, GarbageLinesAndDoubledKeysLoadKeyByKey) {
    // A byte order mark, a section header without its bracket and a line with an empty key come
    // first, and the proper [player] header after them must still take effect.
    std::string text =
        "\xEF\xBB\xBFgarbage without equals\n"
        "[player\n"
        "=\n"
        "[player]\n"
        "Wins = 5\n"
        "Wins = 9\n"  // a key twice: the first one counts
        "Name = \"Unclosed\n"
        "\x01\x02\xFF binary = junk\n";
    // The NUL is added as a single char because a string built from a literal would stop at it,
    // and "\04" in a literal would be read as one octal escape.
    text += std::string("XP_Serve = 31") + '\0' + "4\n";
    // Longer is not larger here: 23 nines fit in a double and are capped, but 100000 sevens
    // overflow it and count as no number, so the tally is 0.
    text += "Lost = " + std::string(100000, '7') + "\n";
    // Ends in a carriage return and newline, so the number has to be read without the carriage
    // return.
    text += "[locked]\nTAB_LOCK[2,2] = 1\r\n";
    const GameValues g = loadText(text, knownCareer());
    EXPECT_EQ(g.profile.Player_Wins, 5);
    EXPECT_EQ(g.profile.Player_Name, "Unclosed");
    EXPECT_EQ(g.profile.XP.Serve, 0);     // a NUL inside makes it no number
    EXPECT_EQ(g.profile.Player_Lost, 0);  // beyond any double: no number
    EXPECT_EQ(g.profile.TAB_LOCK[2][2], 1);
    EXPECT_EQ(g.profile.XP.Drop, 0);
}

TEST(Profile, SavingOverADamagedFileLeavesOnlyTheProfile) {
    Harness h;
    // Holds a broken line, an unknown key in a known section and a whole unknown section. None may
    // survive, because a save replaces the file instead of merging into it.
    spit(shell::saveFilePath(h.world()),
         "junk\n[player]\nExtra = 1\nName = \"Old\"\n[misc]\nk = v\n");
    h.values() = knownCareer();
    ASSERT_TRUE(shell::Save_Parameters(h.world()));
    EXPECT_EQ(slurp(shell::saveFilePath(h.world())), shell::renderProfile(knownCareer()));
}

TEST(Profile, ASaveThatFailsBeforeTheRenameKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.file("savefile.ini");
    GameValues old = knownCareer();
    old.profile.Player_Name = "OLD";
    ASSERT_TRUE(shell::saveProfile(old, path));
    const std::string before = slurp(path);

    runtime::AtomicWriteHooks abort;
    // Returning false stops the write just before the new file would take the old one's place, the
    // last moment at which the old save is still untouched.
    abort.beforeRename = [](void*) { return false; };
    testing::internal::CaptureStderr();
    // An EXPECT rather than an ASSERT, so that a failure does not leave the test with stderr still
    // being captured.
    EXPECT_FALSE(shell::saveProfile(knownCareer(), path, abort));
    const std::string said = testing::internal::GetCapturedStderr();
    // A failed save reports itself in exactly one line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    EXPECT_EQ(slurp(path), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // The temporary file is gone as well, so an abandoned save leaves nothing behind. With a
    // single name expected, the unspecified order of the directory listing does not matter.
    EXPECT_EQ(names, std::vector<std::string>{"savefile.ini"});
}

TEST(Profile, AnUnwritableFolderFailsQuietlyAndPlayGoesOn) {
    Harness h;
    // An ordinary file stands where the folder should be, so no path below it can be opened.
    // Unlike removed permissions, this also holds when the tests run as root.
    const std::string blocker = h.saveFolder() + "/not-a-folder";
    spit(blocker, "a file where the folder should be");
    h.world().services().storageFolder = blocker;
    h.values() = knownCareer();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(shell::Save_Parameters(h.world()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(slurp(blocker), "a file where the folder should be");
    // The failed save must leave the career in memory as it was, and the frames run next show that
    // the game still steps and stays on its start screen.
    EXPECT_EQ(profileOf(h.values()), profileOf(knownCareer()));
    h.frames(2);
    EXPECT_EQ(h.screen(), shell::kStartScreen);
}

}  // namespace
