/*
 * Exercises the player creation screen, from the pure cursor rules up to the full path from the
 * start screen to the main menu. One table of cursor moves is checked against the rule function
 * and then again through keys and touch arrows, so the three cannot drift apart. Selecting edits
 * the typed name held in the shell values, the flag arrows step a country index, and the profile
 * itself changes only when Confirm is tapped. Most tests start from OnCreation, which has already
 * run a frame, and set the cursor, name or profile after that. Keys and touch differ on purpose in
 * two expectations: the sounds played and the length at which END cuts a name.
 */
#include "shell/player_creation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/file_text.h"
#include "runtime/input.h"
#include "shell/career_home.h"
#include "shell/countries.h"
#include "shell/main_menu.h"
#include "shell/player_creation_rules.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "support/harness.h"

using state::code;

namespace {

using shell::Cursor;
using shell::CursorMove;
using testing_support::Harness;

// Where a person touches the screen's buttons.
struct Spot {
    double x;
    double y;
};
// These spots are written out, not read from the objects, so moving a button on the screen means
// changing them too. The arrows stand 112 pixels apart on one line.
constexpr Spot kLeft{92, 1402};
constexpr Spot kUp{204, 1402};
constexpr Spot kDown{316, 1402};
constexpr Spot kRight{428, 1402};
constexpr Spot kValid{644, 1402};
constexpr Spot kFlagLeft{190, 380};
constexpr Spot kFlagRight{610, 380};
constexpr Spot kConfirm{420, 790};
constexpr Spot kReturn{420, 930};

void tap(Harness& h, Spot s) {
    h.tap(s.x, s.y);
}

// Down leaves the switch and reaches the final return, so the function returns on every path. With
// no default label, a compiler can still warn when a new move is added.
Spot arrowFor(CursorMove m) {
    switch (m) {
        case CursorMove::Left:
            return kLeft;
        case CursorMove::Right:
            return kRight;
        case CursorMove::Up:
            return kUp;
        case CursorMove::Down:
            break;
    }
    return kDown;
}

// Keeps the same shape as arrowFor, so that both forms of input cover the same four moves.
int keyFor(CursorMove m) {
    switch (m) {
        case CursorMove::Left:
            return runtime::keys::Left;
        case CursorMove::Right:
            return runtime::keys::Right;
        case CursorMove::Up:
            return runtime::keys::Up;
        case CursorMove::Down:
            break;
    }
    return runtime::keys::Down;
}

// On the DEL/END row the row number means nothing.
bool samePlace(Cursor a, Cursor b) {
    // In the grid all three numbers must agree. With menu at 1 the row is skipped, so a leftover
    // vert does not fail a correct move.
    return a.menu == b.menu && a.horz == b.horz && (a.menu == 1 || a.vert == b.vert);
}

std::string describe(Cursor c) {
    if (c.menu == 1) return c.horz == 0 ? "DEL" : "END";
    return "row " + std::to_string(c.vert) + " column " + std::to_string(c.horz);
}

// The game headless, on player creation after its first frame.
class OnCreation : public Harness {
  public:
    explicit OnCreation(const char* screen = shell::kPlayerCreationScreen) : Harness("en", screen) {
        // Opening the screen resets the cursor. Tests must therefore place theirs after this
        // frame, or it would be lost.
        frames(1);
    }
};

void placeCursor(Harness& h, Cursor c) {
    shell::setCursor(h.values(), c);
}

// --- cursor rules -----------------------------------------------------------------------

struct CursorCase {
    Cursor from;
    CursorMove move;
    Cursor to;
};

constexpr Cursor grid(int row, int column) {
    // Cursor takes its column before its row, while the tables read better with the row first. The
    // swap is made here: grid(2, 9) is Cursor{0, 9, 2}.
    return Cursor{0, column, row};
}
// The final 0 is a filler, since samePlace ignores the row for these two cells.
constexpr Cursor kDelCell{1, 0, 0};
constexpr Cursor kEndCell{1, 1, 0};

// Shared by the rule test and the input test, so a row added here is checked three ways. Coming
// back from the lower row does not remember the old column: DEL returns to column 9 and END to
// column 11.
const CursorCase kCursorCases[] = {
    // Columns wrap inside their row.
    {grid(0, 0), CursorMove::Left, grid(0, 11)},
    {grid(1, 0), CursorMove::Left, grid(1, 11)},
    {grid(2, 11), CursorMove::Right, grid(2, 0)},
    {grid(1, 5), CursorMove::Right, grid(1, 6)},
    {grid(1, 5), CursorMove::Left, grid(1, 4)},
    // Rows step, and wrap in columns 0 to 7.
    {grid(1, 3), CursorMove::Up, grid(0, 3)},
    {grid(1, 3), CursorMove::Down, grid(2, 3)},
    {grid(0, 0), CursorMove::Up, grid(2, 0)},
    {grid(0, 7), CursorMove::Up, grid(2, 7)},
    {grid(2, 0), CursorMove::Down, grid(0, 0)},
    {grid(2, 7), CursorMove::Down, grid(0, 7)},
    // Columns 8 to 11 leave the grid for DEL, never END.
    {grid(0, 8), CursorMove::Up, kDelCell},
    {grid(0, 9), CursorMove::Up, kDelCell},
    {grid(0, 10), CursorMove::Up, kDelCell},
    {grid(0, 11), CursorMove::Up, kDelCell},
    {grid(2, 8), CursorMove::Down, kDelCell},
    {grid(2, 11), CursorMove::Down, kDelCell},
    {grid(1, 11), CursorMove::Down, grid(2, 11)},
    // Back from the DEL/END row.
    {kDelCell, CursorMove::Up, grid(2, 9)},
    {kDelCell, CursorMove::Down, grid(0, 9)},
    {kEndCell, CursorMove::Up, grid(2, 11)},
    {kEndCell, CursorMove::Down, grid(0, 11)},
    // DEL and END swap both ways.
    {kDelCell, CursorMove::Left, kEndCell},
    {kDelCell, CursorMove::Right, kEndCell},
    {kEndCell, CursorMove::Left, kDelCell},
    {kEndCell, CursorMove::Right, kDelCell},
};

TEST(PlayerCreationCursor, RulesTable) {
    for (const CursorCase& c : kCursorCases) {
        // Calls the rule alone, with no screen running, so a failure here lies in the rule and not
        // in the input handling.
        const Cursor got = shell::movedCursor(c.from, c.move);
        EXPECT_TRUE(samePlace(got, c.to))
            << "from " << describe(c.from) << " move " << static_cast<int>(c.move) << ": got "
            << describe(got) << ", want " << describe(c.to);
    }
}

// The keys and the touch arrows must move the cursor alike, through the real screen.
TEST(PlayerCreationCursor, KeysAndTouchArrowsFollowTheSameRules) {
    for (const CursorCase& c : kCursorCases) {
        for (const bool byKey : {true, false}) {
            // A new screen for each case and each form keeps the sound count and the cursor free
            // of earlier moves.
            OnCreation h;
            placeCursor(h, c.from);
            if (byKey) {
                h.press(keyFor(c.move));
            } else {
                tap(h, arrowFor(c.move));
            }
            const Cursor got = shell::cursorOf(h.values());
            EXPECT_TRUE(samePlace(got, c.to))
                << (byKey ? "key" : "touch") << " from " << describe(c.from) << ": got "
                << describe(got) << ", want " << describe(c.to);
            // Touch arrows play the select sound once for a tap, and keys move the cursor
            // silently.
            EXPECT_EQ(h.sounds("Snd_Menu_Select"), byKey ? 0 : 1);
        }
    }
}

TEST(PlayerCreationCursor, OpeningTheScreenPutsTheCursorOnZero) {
    Harness h("en", shell::kStartScreen);
    // Starting from END makes the reset visible; a cursor already at zero would prove nothing.
    shell::setCursor(h.values(), kEndCell);
    h.world().goTo(shell::kPlayerCreationScreen);
    h.frames(2);
    EXPECT_EQ(shell::cursorOf(h.values()), grid(0, 0));
}

TEST(PlayerCreationCursor, ATouchArrowIsNeverDrawnOffTheGrid) {
    OnCreation h;
    // The finger stays down and one frame runs, which is the moment when a column that has not
    // been wrapped could be drawn.
    h.session().input().touchDown(0, {kLeft.x, kLeft.y});
    h.frames(1);  // the press stepped horz to -1 before the grid drew
    const auto cursor = h.canvas().find("picture", "EDIT_Cursor_Grid");
    ASSERT_EQ(cursor.size(), 1u);
    // Column -1 must already have become 11, so x is 45 + 715 = 760. A cursor drawn from the raw
    // value would stand at -20.
    EXPECT_EQ(cursor[0].x, 45 + 65 * 11);
    EXPECT_EQ(cursor[0].y, 1500 - 350);
}

// --- drawing ----------------------------------------------------------------------------

TEST(PlayerCreationGrid, DrawsTheCharactersLabelsAndCursorWhereTheyBelong) {
    OnCreation h;
    h.values().shell.username = "ACE";
    placeCursor(h, grid(2, 4));
    h.frames(1);
    const auto texts = h.canvas().find("text");
    // A missing text is reported as a failure and an empty call is returned, so the checks that
    // follow still run and show everything that is out of place.
    auto at = [&](const std::string& s) {
        for (const auto& t : texts) {
            if (t.name == s) return t;
        }
        ADD_FAILURE() << s << " not drawn";
        return runtime::RecordingCanvas::Call{};
    };
    // The characters run from 0 to 9 and then A to Z, twelve to a row, 65 pixels apart across and
    // 48 down. "F" is row 1, column 3, so it stands at 227, 1168.
    EXPECT_EQ(at("0").x, 32);
    EXPECT_EQ(at("0").y, 1120);
    EXPECT_EQ(at("F").x, 32 + 65 * 3);
    EXPECT_EQ(at("F").y, 1120 + 48);
    EXPECT_EQ(at("Z").x, 32 + 65 * 11);
    EXPECT_EQ(at("Z").y, 1120 + 96);
    EXPECT_EQ(at("DEL").x, 530);
    EXPECT_EQ(at("END").x, 650);
    EXPECT_EQ(at("END").y, 1265);
    EXPECT_EQ(at("ACE").x, 420);
    EXPECT_EQ(at("ACE").y, 580);
    EXPECT_EQ(at("Z").font, "font5");
    EXPECT_EQ(at("Z").color, runtime::kWhite);
    const auto cursor = h.canvas().find("picture", "EDIT_Cursor_Grid");
    ASSERT_EQ(cursor.size(), 1u);
    // The cursor picture is set 13 pixels right of and 30 below the text position of its
    // character: column 4 of row 2 gives 305, 1246.
    EXPECT_EQ(cursor[0].x, 45 + 65 * 4);
    EXPECT_EQ(cursor[0].y, 1150 + 96);

    placeCursor(h, kEndCell);
    h.frames(1);
    const auto row = h.canvas().find("picture", "EDIT_Cursor_Row");
    ASSERT_EQ(row.size(), 1u);
    // END stands 122 pixels right of DEL's cursor position, at x 694. The row cursor replaces the
    // grid cursor, so the two are never both expected.
    EXPECT_EQ(row[0].x, 420 + 152 + 122);
    EXPECT_EQ(row[0].y, 1292);
    EXPECT_FALSE(h.canvas().drew("picture", "EDIT_Cursor_Grid"));
}

TEST(PlayerCreationScreen, ControllerDrawsTitleCountryFlagAndField) {
    OnCreation h;
    const auto& c = h.canvas();
    auto one = [&](const char* name) {
        const auto found = c.find("picture", name);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.empty() ? runtime::RecordingCanvas::Call{} : found[0];
    };
    EXPECT_EQ(one("Titre_Edit_Player").x, 420);
    EXPECT_EQ(one("Titre_Edit_Player").y, 80);
    EXPECT_EQ(one("Titre_Country_vert").x, 100);
    EXPECT_EQ(one("Titre_Country_vert").y, 200);
    // Algeria is the first row of the country table and the one chosen when the screen opens.
    EXPECT_EQ(one("F_ALG").x, 400);
    EXPECT_EQ(one("F_ALG").y, 380);
    EXPECT_EQ(one("EDIT_Name").y, 560);
    EXPECT_FALSE(c.drew("picture", "T_Demo"));
    EXPECT_FALSE(c.drew("text", "ALG"));  // the code is not shown
    bool name = false;
    for (const auto& t : c.find("text", "ALGERIA")) {
        name = t.x == 400 && t.y == 220 && t.font == "font5";
    }
    EXPECT_TRUE(name);
}

TEST(PlayerCreationScreen, EveryPictureItShowsExists) {
    OnCreation h;
    h.session().input().touchDown(0, {kUp.x, kUp.y});  // one pressed picture among them
    h.frames(2);
    std::vector<std::string> names;
    for (const auto& p : h.canvas().find("picture")) names.push_back(p.name);
    for (runtime::Object* o : h.world().objects()) {
        // Objects without a picture are passed over, since an empty name is not one to look up.
        if (!o->picture.empty()) names.push_back(o->picture);
    }
    // Pictures this frame cannot show: the other pressed buttons, the cursor of the DEL/END row
    // and the quick play tag. They are added by hand, so a new one has to be added here as well.
    for (const char* extra : {"MATCH_Arrow_Left_Press", "MATCH_Arrow_Right_Press",
                              "EDIT_Arrow_Down_Press", "VALID_Press", "EDIT_Confirm_Press",
                              "EDIT_Return_Accueil_Press", "EDIT_Cursor_Row", "T_Demo"}) {
        names.push_back(extra);
    }
    for (const std::string& n : names) {
        EXPECT_NE(h.session().assets().picture(n), nullptr) << n;
    }
    EXPECT_NE(h.session().assets().font("font5"), nullptr);
}

TEST(PlayerCreationScreen, ButtonsStayOnScreenAndClearOfEachOther) {
    OnCreation h;
    // Each box is compared with those gathered before it, so every pair is tested once and no box
    // against itself.
    std::vector<runtime::Box> boxes;
    for (runtime::Object* o : h.world().objects()) {
        if (!o->touchable) continue;
        const runtime::Box b = o->box();
        // A box is stored as a centre and half sizes, so each edge is the centre minus or plus the
        // half. The screen is 840 wide and 1500 high.
        EXPECT_GE(b.center.x - b.half.x, 0) << o->kind();
        EXPECT_LE(b.center.x + b.half.x, 840) << o->kind();
        EXPECT_GE(b.center.y - b.half.y, 0) << o->kind();
        EXPECT_LE(b.center.y + b.half.y, 1500) << o->kind();
        for (const runtime::Box& other : boxes)
            EXPECT_FALSE(runtime::overlaps(b, other)) << o->kind();
        boxes.push_back(b);
    }
    // Four cursor arrows, the select button, two flag arrows, Confirm and Return. Without the
    // count, a button that was missing or not touchable would go unnoticed.
    EXPECT_EQ(boxes.size(), 9u);
}

// The up arrow's pressed picture must point up, the down arrow's down.
TEST(PlayerCreationScreen, UpAndDownArrowsShowTheirOwnPressedPictures) {
    struct Case {
        Spot at;
        const char* kind;
        const char* pressed;
    };
    for (const Case& c : {Case{kUp, "EDIT_Name_Up", "EDIT_ArrowHigh_Press"},
                          Case{kDown, "EDIT_Name_Down", "EDIT_Arrow_Down_Press"}}) {
        OnCreation h;
        h.session().input().touchDown(0, {c.at.x, c.at.y});
        h.frames(1);
        // The same object is read before and after the release, so the picture must change back on
        // the button itself.
        const runtime::Object* arrow = h.world().find(c.kind);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->picture, c.pressed);
        h.session().input().touchUp(0);
        h.frames(1);
        EXPECT_NE(arrow->picture, c.pressed);
    }
}

// --- select, DEL and END ----------------------------------------------------------------

enum class Form { Key, Touch };

// The S key and the select button are meant to do the same thing, except for the sound and the END
// length.
void select(Harness& h, Form form) {
    if (form == Form::Key) {
        h.press(runtime::keys::S);
    } else {
        tap(h, kValid);
    }
}

struct SelectCase {
    Cursor at;
    const char* before;
    // The two results are kept apart because END cuts to 10 characters by key and to 11 by touch.
    // Every other case expects the same text from both.
    const char* afterKey;
    const char* afterTouch;
};

TEST(PlayerCreationSelect, BothFormsTable) {
    // The 14-letter name shows both cuts. The 11-letter one is the edge: the key drops its last
    // letter and touch leaves it alone. DEL and END on an empty name must leave it empty.
    const SelectCase cases[] = {
        {grid(1, 3), "", "F", "F"},
        {grid(2, 11), "AB", "ABZ", "ABZ"},
        {grid(0, 0), "", "0", "0"},
        {grid(0, 10), "9", "9A", "9A"},
        {kDelCell, "", "", ""},
        {kDelCell, "AB", "A", "A"},
        {kEndCell, "ABCDEFGHIJKLMN", "ABCDEFGHIJ", "ABCDEFGHIJK"},
        {kEndCell, "ABCDEFGHIJK", "ABCDEFGHIJ", "ABCDEFGHIJK"},
        {kEndCell, "ABC", "ABC", "ABC"},
        {kEndCell, "", "", ""},
    };
    for (const SelectCase& c : cases) {
        for (const Form form : {Form::Key, Form::Touch}) {
            OnCreation h;
            h.values().shell.username = c.before;
            placeCursor(h, c.at);
            select(h, form);
            EXPECT_EQ(h.values().shell.username, form == Form::Key ? c.afterKey : c.afterTouch)
                << describe(c.at) << " on \"" << c.before << "\"";
            // As with the arrows, the key is silent and the touch button plays its sound once.
            EXPECT_EQ(h.sounds("Snd_Menu_Valid"), form == Form::Key ? 0 : 1);
            EXPECT_EQ(h.screen(), shell::kPlayerCreationScreen);  // END does not leave
        }
    }
}

TEST(PlayerCreationSelect, TypingHasNoLengthLimit) {
    OnCreation h;
    // The cursor rests on "0" after opening, so each press adds a zero. Twenty is well past both
    // END lengths, which shows that names are cut by END or on commit and not while typing.
    for (int i = 0; i < 20; ++i) h.press(runtime::keys::S);
    EXPECT_EQ(h.values().shell.username, std::string(20, '0'));
}

// --- countries --------------------------------------------------------------------------

std::string drawnCountry(Harness& h) {
    for (const auto& t : h.canvas().find("text")) {
        // The country is recognised by its position, whatever its name is, so this finds the name
        // on show without knowing it. An empty result means that nothing was drawn there.
        if (t.x == 400 && t.y == 220) return t.name;
    }
    return {};
}

TEST(PlayerCreationCountry, ArrowsStopAtTheEndsAndReachEveryRow) {
    OnCreation h;
    // Left on the first country stays there instead of wrapping to the last, but the tap still
    // sounds.
    tap(h, kFlagLeft);
    EXPECT_EQ(h.values().creation.NB_FLAG, 0);
    EXPECT_EQ(drawnCountry(h), "ALGERIA");
    EXPECT_EQ(h.sounds("Snd_Menu_Select"), 1);
    // Steps through the whole table and checks index, name and flag together at each row, so a row
    // with the wrong flag is reported by its number.
    for (int row = 1; row < shell::kCountries; ++row) {
        tap(h, kFlagRight);
        const shell::CountryRow& want = shell::Country_Table[static_cast<std::size_t>(row)];
        ASSERT_EQ(h.values().creation.NB_FLAG, row);
        EXPECT_EQ(drawnCountry(h), want.TAB_NAME_PAYS);
        EXPECT_TRUE(h.canvas().drew("picture", shell::flagPicture(want.TAB_PAYS))) << row;
    }
    EXPECT_EQ(drawnCountry(h), "ZAMBIA");
    tap(h, kFlagRight);
    EXPECT_EQ(h.values().creation.NB_FLAG, shell::kCountries - 1);
    EXPECT_EQ(drawnCountry(h), "ZAMBIA");
    // One tap at the left end, one for each of the remaining kCountries - 1 rows, and one at the
    // right end add up to kCountries + 1.
    EXPECT_EQ(h.sounds("Snd_Menu_Select"), shell::kCountries + 1);
    // One step back must leave the last row at once. If the extra tap had been counted past the
    // end, this would still show ZAMBIA.
    tap(h, kFlagLeft);
    EXPECT_EQ(drawnCountry(h), "WALES");
}

// --- the commit -------------------------------------------------------------------------

void fillProfile(state::GameValues& g) {
    g.profile.Player_Name = "OLD CAREER";
    g.profile.Pays_Player = shell::flagOf("JPN");
    g.profile.Pays_Abv = "JPN";
    g.profile.XP.Clear = 11;
    g.profile.XP.Drop = 12;
    g.profile.XP.Drive = 13;
    g.profile.XP.Serve = 14;
    g.profile.XP.Speed = 15;
    g.profile.XP.Stamina = 16;
    g.profile.XP_General = 4321;
    g.profile.JO_Color = 5;
    for (auto& row : g.profile.TAB_LOCK) row.fill(1);
    g.profile.Player_Wins = 7;
    g.profile.Player_Lost = 8;
    g.profile.Player_T_Wins.fill(3);
}

// The speed is a parameter because it is the one skill that differs between the two modes: 0 in
// career and 60 in quick play.
void expectNewPlayer(const state::GameValues& g, const std::string& name, const char* code,
                     int speed) {
    EXPECT_EQ(g.profile.Player_Name, name);
    EXPECT_EQ(g.profile.Pays_Player, shell::flagOf(code));
    EXPECT_EQ(g.profile.Pays_Abv, code);
    for (int v : {g.profile.XP.Clear, g.profile.XP.Drop, g.profile.XP.Drive, g.profile.XP.Serve,
                  g.profile.XP.Stamina, g.profile.XP_General, g.profile.Player_Wins,
                  g.profile.Player_Lost}) {
        EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(g.profile.XP.Speed, speed);
    for (std::size_t r = 0; r < g.profile.TAB_LOCK.size(); ++r) {
        // Rows of the lock table differ in how many cells they use, so each is checked up to its
        // own width and no further.
        for (int c = 0; c < state::kLockRowWidths[r]; ++c) {
            EXPECT_EQ(g.profile.TAB_LOCK[r][static_cast<std::size_t>(c)], 0) << r << "," << c;
        }
    }
    for (int t : g.profile.Player_T_Wins) EXPECT_EQ(t, 0);
    // The reset outfit is 2 and not 0, which is why it is checked apart from the figures above.
    EXPECT_EQ(g.profile.JO_Color, 2);
}

TEST(PlayerCreationCommit, ResetsTheWholeProfileAndLeavesTheSaveFileAlone) {
    OnCreation h;
    fillProfile(h.values());
    // The old career is saved first, so there is a real file that the commit could wrongly
    // overwrite.
    ASSERT_TRUE(shell::Save_Parameters(h.world()));
    const std::string path = shell::saveFilePath(h.world());
    const auto before = runtime::readFileText(path);
    ASSERT_TRUE(before.has_value());

    h.values().shell.username = "ABCDEFGHIJKLMN";  // 14, committed without END
    // 37 steps from the first row lead to the country with the code NGR.
    for (int i = 0; i < 37; ++i) tap(h, kFlagRight);
    tap(h, kConfirm);
    h.frames(1);

    // Confirm cuts the name itself, 14 letters becoming 11, the same length as END by touch.
    expectNewPlayer(h.values(), "ABCDEFGHIJK", "NGR", 0);
    // The typed name is shortened as well, so it and the profile agree after the commit.
    EXPECT_EQ(h.values().shell.username, "ABCDEFGHIJK");
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
    EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
    // The whole content is compared, so the new player is in memory while the file still holds the
    // old career.
    EXPECT_EQ(runtime::readFileText(path), before);
}

TEST(PlayerCreationCommit, AnEmptyNameIsAcceptedAndNoFileIsWritten) {
    OnCreation h;
    fillProfile(h.values());
    h.values().shell.username.clear();
    tap(h, kConfirm);
    // The country was never touched, so the first one is taken, and the old name is replaced by an
    // empty one.
    expectNewPlayer(h.values(), "", "ALG", 0);
    // Nothing was saved earlier in this test, so a file here could come only from the commit.
    EXPECT_FALSE(std::filesystem::exists(shell::saveFilePath(h.world())));
}

TEST(PlayerCreationCommit, QuickPlayTwinStartsWithSpeedAndOpensItsOwnMenu) {
    OnCreation h(shell::kPlayerCreationDemoScreen);
    const auto tag = h.canvas().find("picture", "T_Demo");
    ASSERT_EQ(tag.size(), 1u);
    EXPECT_EQ(tag[0].x, 150);
    EXPECT_EQ(tag[0].y, 50);
    EXPECT_EQ(drawnCountry(h), "ALGERIA");
    fillProfile(h.values());
    h.values().shell.username = "QUICK";
    // One step from the first country reaches ARG, which shows that the quick play screen has
    // working flag arrows too.
    tap(h, kFlagRight);
    tap(h, kConfirm);
    h.frames(1);
    expectNewPlayer(h.values(), "QUICK", "ARG", 60);
    EXPECT_EQ(h.screen(), shell::kMainMenuDemoScreen);
}

TEST(PlayerCreationReturn, BackKeepsProfileAndNameAndTheCountryStartsOver) {
    OnCreation h;
    fillProfile(h.values());
    // A full copy taken before any input, so the comparison does not depend on knowing what
    // fillProfile sets.
    const state::GameValues before = h.values();
    h.values().shell.username = "KEPT";
    // The choice moves two countries on but is not confirmed, so the profile's own country code
    // must stay as it was.
    tap(h, kFlagRight);
    tap(h, kFlagRight);
    tap(h, kReturn);
    h.frames(1);
    EXPECT_EQ(h.screen(), shell::kCareerHomeScreen);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
    EXPECT_EQ(h.values().profile.Player_Name, before.profile.Player_Name);
    EXPECT_EQ(h.values().profile.XP_General, before.profile.XP_General);
    EXPECT_EQ(h.values().profile.TAB_LOCK, before.profile.TAB_LOCK);
    EXPECT_EQ(h.values().profile.Pays_Abv, before.profile.Pays_Abv);

    h.world().goTo(shell::kPlayerCreationScreen);
    h.frames(2);
    // The country index goes back to the first row on opening, whereas the typed name is kept.
    EXPECT_EQ(drawnCountry(h), "ALGERIA");
    EXPECT_TRUE(h.canvas().drew("text", "KEPT"));
}

// --- the whole way in -------------------------------------------------------------------

TEST(PlayerCreationFlow, FromTheStartScreenToTheMainMenu) {
    Harness h("en");
    h.frames(1);
    h.tap(175, 850);  // Career
    h.frames(1);
    ASSERT_EQ(h.screen(), shell::kCareerHomeScreen);
    h.tap(175, 615);  // New Game
    h.frames(1);
    ASSERT_EQ(h.screen(), shell::kPlayerCreationScreen);
    // The later steps compare the whole name, so it must be empty before the first letter is
    // typed.
    EXPECT_EQ(h.values().shell.username, "");  // the start screen emptied it

    // "B" by touch: left from "0" wraps to column 11.
    tap(h, kLeft);
    // Row 0 ends with A and B in columns 10 and 11, so column 11 types "B". Straight below it is
    // "N", and the row starts again at "C".
    tap(h, kValid);
    // "N" by keys: one row down.
    h.press(runtime::keys::Down);
    h.press(runtime::keys::S);
    // "C" by touch: right wraps to column 0 of the same row.
    tap(h, kRight);
    tap(h, kValid);
    // A slip by key, taken back with DEL: up to "0", up to "O", left to "Z", down to DEL.
    h.press(runtime::keys::Up);
    h.press(runtime::keys::Up);
    h.press(runtime::keys::S);
    EXPECT_EQ(h.values().shell.username, "BNCO");
    // Column 0 would wrap down to row 0. Stepping left to column 11 first gives a column from
    // which Down leaves the grid for DEL.
    h.press(runtime::keys::Left);
    h.press(runtime::keys::Down);
    // Stops the test if the cursor is not on the lower row, because the next press would then type
    // a letter instead of deleting one.
    ASSERT_EQ(shell::cursorOf(h.values()).menu, 1);
    h.press(runtime::keys::S);
    EXPECT_EQ(h.values().shell.username, "BNC");
    EXPECT_TRUE(h.canvas().drew("text", "BNC"));

    // Three steps from ALGERIA reach AUSTRIA, whose code AUT is checked in the profile below.
    for (int i = 0; i < 3; ++i) tap(h, kFlagRight);
    EXPECT_EQ(drawnCountry(h), "AUSTRIA");
    tap(h, kConfirm);
    h.frames(1);

    EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
    // Coming in through Career must leave the mode value at 0, in line with the career menu that
    // opened and the starting speed of 0.
    EXPECT_EQ(code(h.values().shell.DEMO), 0);
    expectNewPlayer(h.values(), "BNC", "AUT", 0);
    EXPECT_FALSE(std::filesystem::exists(shell::saveFilePath(h.world())));
}

}  // namespace
