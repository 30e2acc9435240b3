// The training menus driven through the real screens: the career menu's gates at and just
// under every threshold, the quick-play buttons over a career profile, and both ways back.
#include "drills/training_menus.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/world.h"
#include "shell/main_menu.h"
#include "shell/start_menu.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// The gates as the game must show them, written out here so that a slip in the drills'
// table shows up: each level's threshold, its button and the drill it opens.
struct Gate {
    const char* button;
    int level;
    // The level opens at this XP_General exactly and is locked one below it; 0 marks a level that
    // is open from the start.
    int threshold;
    // The screen that must be showing after a press on the open button. A press on the locked one
    // must leave the menu up.
    const char* screen;
};

// The order of the rows matters. Rows 0 and 12 are picked by position as first levels, the list of
// locked texts is expected in this same order, and the layout test uses a row's index to name its
// button. A new row changes the counts of 4, 12 and 16 checked below.
constexpr std::array<Gate, 16> kGates{{
    {"TRAIN_C1", 0, 0, "PRACTICE_CLEAR"},
    {"TRAIN_C2", 1, 100, "PRACTICE_CLEAR"},
    {"TRAIN_C3", 2, 390, "PRACTICE_CLEAR"},
    {"TRAIN_C4", 3, 1470, "PRACTICE_CLEAR"},
    {"TRAIN_D1", 0, 0, "PRACTICE_DROP"},
    {"TRAIN_D2", 1, 135, "PRACTICE_DROP"},
    {"TRAIN_D3", 2, 435, "PRACTICE_DROP"},
    {"TRAIN_D4", 3, 1525, "PRACTICE_DROP"},
    {"TRAIN_S1", 0, 0, "PRACTICE_DRIVE"},
    {"TRAIN_S2", 1, 170, "PRACTICE_DRIVE"},
    {"TRAIN_S3", 2, 480, "PRACTICE_DRIVE"},
    {"TRAIN_S4", 3, 1580, "PRACTICE_DRIVE"},
    {"TRAIN_Serve1", 0, 0, "PRACTICE_SERVE"},
    {"TRAIN_Serve2", 1, 205, "PRACTICE_SERVE"},
    {"TRAIN_Serve3", 2, 525, "PRACTICE_SERVE"},
    {"TRAIN_Serve4", 3, 1635, "PRACTICE_SERVE"},
}};

// The whole game on a training menu.
class Menus {
  public:
    // The harness has already come up on the start screen when this body runs. The single frame
    // after the entry gives the canvas a drawn menu to look at.
    explicit Menus(const char* screen) {
        h.world().enter(screen);
        h.frames(1);
    }

    bool opened(std::string_view screen) { return h.screen() == screen; }
    // Taps at the object's own position. A failed ASSERT here returns from this helper only, so
    // the calling test goes on and its later checks may fail as well.
    void press(std::string_view kind) {
        const runtime::Object* b = h.world().find(kind);
        ASSERT_NE(b, nullptr) << kind;
        h.tap(b->x, b->y);
    }
    // The picture drawn at a place in the last frame, or nothing.
    std::optional<std::string> pictureAt(double x, double y) {
        // Compares positions exactly, without tolerance, so a mark one unit off counts as not
        // drawn there. The first picture at the place wins.
        for (const auto& c : h.canvas().find("picture")) {
            if (c.x == x && c.y == y) return c.name;
        }
        return std::nullopt;
    }

    Harness h{"en", shell::kStartScreen};
};

struct GateCase {
    // A reference into kGates, which lives for the whole run, so the cases stay valid after the
    // loop that builds them.
    const Gate& gate;
    int xp;
    bool open;
};

// Plays 30 cases, each in a fresh game: 16 gates at their threshold, the 12 with a threshold above
// 0 at one below it, and two first levels at 5000.
TEST(TrainingGates, MarkTextAndPressAtAndJustUnderEveryThreshold) {
    std::vector<GateCase> cases;
    for (const Gate& g : kGates) {
        cases.push_back({g, g.threshold, true});
        // TRAIN_C2 gives an open case at 100 and a locked one at 99. A threshold of 0 has no
        // experience below it to try.
        if (g.threshold > 0) cases.push_back({g, g.threshold - 1, false});
    }
    // The first levels open at any experience.
    cases.push_back({kGates[0], 5000, true});
    cases.push_back({kGates[12], 5000, true});
    for (const GateCase& c : cases) {
        SCOPED_TRACE(std::string(c.gate.button) + " at " + std::to_string(c.xp));
        Menus m(shell::kStartScreen);
        // Set on the start screen, before the menu is entered, so the menu comes up with this
        // experience from its first frame.
        m.h.values().profile.XP_General = c.xp;
        m.h.world().enter(drills::kTrainingMenuScreen);
        m.h.frames(1);
        const runtime::Object* b = m.h.world().find(c.gate.button);
        ASSERT_NE(b, nullptr);
        const double bx = b->x;
        const double by = b->y;

        // The mark's place is fixed relative to its button. With no picture there the result is
        // empty, which fails against either name, so a missing mark is caught as well as a wrong
        // one.
        EXPECT_EQ(m.pictureAt(bx + 54, by - 50), c.open ? "Check" : "Cadenas");
        const std::string needs = "Needs " + std::to_string(c.gate.threshold) + " XP";
        // Looks for this gate's text only; the other locked levels draw theirs on the same frame.
        const auto texts = m.h.canvas().find("text", needs);
        if (c.open) {
            EXPECT_TRUE(texts.empty());
        } else {
            ASSERT_EQ(texts.size(), 1u);
            // A four-digit threshold makes the text one character longer, so it starts 10 further
            // left: 1470 at bx - 75, 390 at bx - 65.
            EXPECT_EQ(texts[0].x, bx - (c.gate.threshold >= 1000 ? 75 : 65));
            EXPECT_EQ(texts[0].y, by + 50);
            EXPECT_EQ(texts[0].font, "font7");
            EXPECT_EQ(texts[0].color, (runtime::Color{0, 0, 128, 255}));
        }

        m.press(c.gate.button);
        // A locked button sounds just like an open one, so the sound says nothing about whether
        // the drill opened.
        EXPECT_EQ(m.h.sounds("Snd_Menu_Valid"), 1);
        if (c.open) {
            EXPECT_TRUE(m.opened(c.gate.screen));
            // For a first level this is 0, the value the menu's entry also sets, so there the
            // screen check above carries the proof.
            EXPECT_EQ(m.h.values().practice.NB_LEVEL, c.gate.level);
        } else {
            EXPECT_FALSE(m.opened(c.gate.screen));
            EXPECT_EQ(m.h.screen(), drills::kTrainingMenuScreen);
            EXPECT_EQ(m.h.values().practice.NB_LEVEL, 0);
        }
    }
}

TEST(TrainingGates, EveryButtonHasOneMarkAndEveryLockedOneItsText) {
    Menus m(shell::kStartScreen);
    m.h.values().profile.XP_General = 0;
    m.h.world().enter(drills::kTrainingMenuScreen);
    m.h.frames(1);
    // With no experience only the four levels with threshold 0 are open, which leaves 16 - 4 = 12
    // locked.
    EXPECT_EQ(m.h.canvas().find("picture", "Check").size(), 4u);
    EXPECT_EQ(m.h.canvas().find("picture", "Cadenas").size(), 12u);
    std::vector<std::string> texts;
    for (const auto& t : m.h.canvas().find("text")) texts.push_back(t.name);
    const std::vector<std::string> expected{"Needs 100 XP", "Needs 390 XP", "Needs 1470 XP",
                                            "Needs 135 XP", "Needs 435 XP", "Needs 1525 XP",
                                            "Needs 170 XP", "Needs 480 XP", "Needs 1580 XP",
                                            "Needs 205 XP", "Needs 525 XP", "Needs 1635 XP"};
    // Comparing whole lists also catches an extra text, a repeated one or a changed order.
    EXPECT_EQ(texts, expected);
    // The marks follow XP_General from frame to frame, without leaving the screen.
    m.h.values().profile.XP_General = 2000;
    m.h.frames(1);
    // 2000 is above the highest threshold, 1635, so all 16 levels are open and no text is left.
    EXPECT_EQ(m.h.canvas().find("picture", "Check").size(), 16u);
    EXPECT_TRUE(m.h.canvas().find("text").empty());
}

// The constructor has already drawn one frame with the controller active. The checks look at the
// frame drawn after it is switched off.
TEST(TrainingGates, NoMarksWithoutTheMenuController) {
    Menus m(drills::kTrainingMenuScreen);
    runtime::Object* controller = m.h.world().find(drills::GESTION_MENU_TRAINING::kKind);
    ASSERT_NE(controller, nullptr);
    m.h.world().deactivate(*controller);
    m.h.frames(1);
    EXPECT_FALSE(m.h.canvas().drew("picture", "Check"));
    EXPECT_FALSE(m.h.canvas().drew("picture", "Cadenas"));
}

TEST(TrainingMenu, EntryResetsTheLevelTheOutfitAndTheOutCall) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    // These three start values differ from the ones expected after entry, so each check below
    // proves a reset.
    g.practice.NB_LEVEL = 3;
    g.profile.JO_Color = 1;
    g.match.faute = 1;
    h.world().enter(drills::kTrainingMenuScreen);
    h.frames(1);
    EXPECT_EQ(g.practice.NB_LEVEL, 0);
    EXPECT_EQ(g.profile.JO_Color, 2);
    EXPECT_EQ(g.match.faute, 0);
    EXPECT_TRUE(h.canvas().drew("picture", "Titre_Training"));
    for (const char* title :
         {"Titre_Clear_Ex", "Titre_Drop_Ex", "Titre_Drive_Ex", "Titre_Serve_Ex"}) {
        const auto drawn = h.canvas().find("picture", title);
        // Must hold before drawn[0] is read, since an empty result has no first element.
        ASSERT_EQ(drawn.size(), 1u) << title;
        EXPECT_EQ(drawn[0].x, 200);
        EXPECT_EQ(drawn[0].frame, 1);
    }
    const auto drawn = h.canvas().find("picture", "Titre_Training");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, 417);
    EXPECT_EQ(drawn[0].y, 60);
    EXPECT_EQ(drawn[0].frame, 1);
}

TEST(TrainingMenu, TheRowTitlesStandAtTheirRows) {
    Harness h("en", drills::kTrainingMenuScreen);
    h.frames(1);
    // The rows stand 230 apart: 270, 500, 730, 960.
    const std::array<std::pair<const char*, double>, 4> rows{{
        {"Titre_Clear_Ex", 270},
        {"Titre_Drop_Ex", 500},
        {"Titre_Drive_Ex", 730},
        {"Titre_Serve_Ex", 960},
    }};
    for (const auto& [title, y] : rows) {
        const auto drawn = h.canvas().find("picture", title);
        ASSERT_EQ(drawn.size(), 1u) << title;
        EXPECT_EQ(drawn[0].y, y) << title;
    }
}

struct Quick {
    const char* button;
    // The button's picture at rest. Under a finger the name gains "_Press", as Act_D1 becomes
    // Act_D1_Press.
    const char* picture;
    const char* screen;
};

constexpr std::array<Quick, 4> kQuick{{
    {"TRAIN_C1_Demo", "Act_C1", "PRACTICE_CLEAR"},
    {"TRAIN_D1_Demo", "Act_D1", "PRACTICE_DROP"},
    {"TRAIN_S1_Demo", "Act_S1", "PRACTICE_DRIVE"},
    {"TRAIN_Serve1_Demo", "Act_Serve1", "PRACTICE_SERVE"},
}};

TEST(TrainingQuickPlay, AButtonOverACareerProfileStartsANewPlayersFirstLevel) {
    for (const Quick& q : kQuick) {
        SCOPED_TRACE(q.button);
        Menus m(drills::kTrainingMenuDemoScreen);
        auto& g = m.h.values();
        // A career in memory, and a stale out call from a match.
        g.profile.XP = {250, 260, 270, 280, 290, 300};
        // The career values go in after the menu has been entered, so a value found reset below
        // was not reset by that entry.
        g.profile.XP_General = 2000;
        g.profile.JO_Color = 1;
        g.practice.NB_LEVEL = 3;
        g.shell.DEMO = state::PlayMode::Career;
        g.match.faute = 1;
        const runtime::Object* b = m.h.world().find(q.button);
        ASSERT_NE(b, nullptr);
        // Read before the press, because the press leaves the screen this button stands on.
        EXPECT_EQ(b->picture, q.picture);
        m.press(q.button);
        EXPECT_EQ(m.h.sounds("Snd_Menu_Valid"), 1);
        EXPECT_TRUE(m.opened(q.screen));
        // A reference to the live profile, so it shows the skills as they are after the press.
        const state::Skills& xp = g.profile.XP;
        EXPECT_EQ(xp.Clear + xp.Drop + xp.Drive + xp.Serve + xp.Speed + xp.Stamina, 0);
        EXPECT_EQ(g.profile.XP_General, 0);
        EXPECT_EQ(g.profile.JO_Color, 2);
        EXPECT_EQ(g.practice.NB_LEVEL, 0);
        EXPECT_EQ(g.shell.DEMO, state::PlayMode::QuickPlay);
        EXPECT_EQ(g.match.faute, 0);
    }
}

TEST(TrainingQuickPlay, TheButtonsShowTheirPressedTwinUnderAFinger) {
    Menus m(drills::kTrainingMenuDemoScreen);
    const runtime::Object* b = m.h.world().find("TRAIN_D1_Demo");
    ASSERT_NE(b, nullptr);
    // A finger slides on from beside the button: it highlights without pressing.
    m.h.session().input().touchDown(0, {b->x, b->y + 300});
    // This frame lets the game see the finger land off the button before it moves. The touch must
    // not begin on the button, or it would count as a press.
    m.h.frames(1);
    m.h.session().input().touchMove(0, {b->x, b->y});
    m.h.frames(1);
    EXPECT_EQ(b->picture, "Act_D1_Press");
    EXPECT_EQ(m.h.values().shell.DEMO, state::PlayMode::QuickPlay);
    EXPECT_EQ(m.h.sounds("Snd_Menu_Valid"), 0);
}

TEST(TrainingMenus, BothWaysBack) {
    {
        Harness h("en", drills::kTrainingMenuScreen);
        // Set to quick play first, so that finding Career afterwards shows a real change.
        h.values().shell.DEMO = state::PlayMode::QuickPlay;
        h.frames(1);
        ASSERT_TRUE(h.tapOn("Return"));
        EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
        EXPECT_EQ(h.values().shell.DEMO, state::PlayMode::Career);
    }
    {
        Harness h("en", drills::kTrainingMenuDemoScreen);
        h.frames(1);
        ASSERT_TRUE(h.tapOn("Return_Training_Demo"));
        EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
        EXPECT_EQ(h.screen(), shell::kStartScreen);
    }
}

TEST(TrainingMenus, TheStartScreenAndBothMainMenusLeadIn) {
    {
        Harness h("en", shell::kStartScreen);
        h.frames(1);
        h.tap(300, 370);  // "Training"
        EXPECT_EQ(h.screen(), drills::kTrainingMenuDemoScreen);
    }
    {
        // The career main menu puts the game back in career as it comes up.
        Harness h("en", shell::kStartScreen);
        h.values().shell.DEMO = state::PlayMode::QuickPlay;
        h.world().enter(shell::kMainMenuScreen);
        h.frames(1);
        ASSERT_TRUE(h.tapOn("MENU_Princip_Train"));
        EXPECT_EQ(h.screen(), drills::kTrainingMenuScreen);
        EXPECT_EQ(h.values().shell.DEMO, state::PlayMode::Career);
    }
    {
        Harness h("en", shell::kMainMenuDemoScreen);
        h.frames(1);
        ASSERT_TRUE(h.tapOn("MENU_Princip_Train_Demo"));
        EXPECT_EQ(h.screen(), drills::kTrainingMenuDemoScreen);
    }
}

// Whether a box lies wholly on the 840 x 1500 screen.
bool onScreen(const runtime::Box& b) {
    // Edges count as inside: a box centred at x 20 with half width 20 reaches exactly 0 and
    // passes, while one centred at 830 reaches 850 and fails.
    return b.center.x - b.half.x >= 0 && b.center.x + b.half.x <= runtime::kScreenWidth &&
           b.center.y - b.half.y >= 0 && b.center.y + b.half.y <= runtime::kScreenHeight;
}

// Every mark and text lies on the screen; each button carries one mark, on its corner, and
// no text runs into a button: the layout holds at every experience.
TEST(TrainingMenu, MarksAndTextsStayOnTheScreenAndOffTheOtherButtons) {
    // The three values cover a mostly locked, a mixed and a fully open menu: 4, 11 and 16 levels
    // open. At 500 the locked ones are those needing 525, 1470, 1525, 1580 and 1635.
    for (int xp : {0, 500, 2000}) {
        SCOPED_TRACE("XP_General " + std::to_string(xp));
        Harness h;
        h.values().profile.XP_General = xp;
        h.world().enter(drills::kTrainingMenuScreen);
        h.frames(1);
        std::vector<runtime::Box> buttons;
        // Kept in kGates order, so index b means the same button here, in marksOn and in the
        // failure message.
        for (const Gate& g : kGates) buttons.push_back(h.world().find(g.button)->box());

        std::vector<int> marksOn(buttons.size(), 0);
        int marks = 0;
        for (const auto& drawn : h.canvas().find("picture")) {
            // The row titles and other pictures are not marks and may lie anywhere.
            if (drawn.name != "Check" && drawn.name != "Cadenas") continue;
            ++marks;
            const runtime::PictureInfo& info = h.session().assets().picture(drawn.name)->info;
            // The box is built from the picture's own size and origin at the drawn place, so a
            // mark whose picture changes size is tested at its new size.
            const runtime::Box mark = runtime::placeBox(
                {0, 0, static_cast<double>(info.width), static_cast<double>(info.height)},
                info.origin, drawn.x, drawn.y, 1, 1, 0);
            EXPECT_TRUE(onScreen(mark)) << drawn.name << " at " << drawn.x << ", " << drawn.y;
            int on = 0;
            for (std::size_t b = 0; b < buttons.size(); ++b) {
                // Overlaps are counted both ways, because one count alone misses cases. Two marks
                // on one button and none on the next still give each mark one button, but marksOn
                // shows 2 and 0.
                if (!runtime::overlaps(mark, buttons[b])) continue;
                ++on;
                ++marksOn[b];
            }
            // 0 means the mark floats free of the buttons, 2 that it also touches a neighbour.
            EXPECT_EQ(on, 1) << drawn.name << " at " << drawn.x << ", " << drawn.y;
        }
        EXPECT_EQ(marks, 16);
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            EXPECT_EQ(marksOn[b], 1) << kGates[b].button;
        }

        for (const auto& t : h.canvas().find("text")) {
            // Measured in font7, the font the gate test expects, since another font would give a
            // different area.
            const runtime::Vec2 size = h.canvas().measure(t.name, {.font = "font7"});
            // The drawn position is taken as the text's top left corner, so the centre lies half
            // the size further on: a text at 100, 200 measuring 80 by 20 has its centre at 140,
            // 210.
            const runtime::Box area{
                {t.x + size.x / 2, t.y + size.y / 2}, {size.x / 2, size.y / 2}, 0};
            EXPECT_TRUE(onScreen(area)) << t.name;
            // Tries all 16 buttons, so a text must also keep clear of the button it belongs to.
            for (const runtime::Box& b : buttons)
                EXPECT_FALSE(runtime::overlaps(area, b)) << t.name;
        }
    }
}

}  // namespace
