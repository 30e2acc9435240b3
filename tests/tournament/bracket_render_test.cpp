// The bracket drawn with the real fonts and pictures, off-screen: what must hold for it to
// read at 840 x 1500. Set BADMINTON_BRACKET_PNG to a folder to keep the pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "challenge/opponents.h"
#include "platform/font_book.h"
#include "platform/offscreen.h"
#include "shell/countries.h"
#include "tournament/bracket_drawing_world.h"
#include "tournament/bracket_layout.h"
#include "tournament/bracket_screen.h"
#include "tournament/open_table.h"
#include "tournament/roster_names.h"

namespace {

using tournament_testing::BracketWorld;

class BracketRender : public testing::Test {
  protected:
    BracketRender() {
        fonts_ = std::make_unique<platform::FontBook>(b_.assets);
        std::string error;
        offscreen_ = platform::Offscreen::create(b_.assets, *fonts_, error);
        if (!offscreen_) throw std::runtime_error(error);
    }

    double width(std::string_view text, std::string_view font) {
        runtime::TextStyle s;
        s.font = std::string(font);
        return offscreen_->canvas().measure(text, s).x;
    }

    void draw(const char* png) {
        b_.world().frame(offscreen_->canvas());
        if (const char* folder = std::getenv("BADMINTON_BRACKET_PNG")) {
            std::string error;
            EXPECT_TRUE(offscreen_->savePng(std::string(folder) + "/" + png, error)) << error;
        }
    }

    const Uint8* pixel(int x, int y) {
        SDL_Surface* s = offscreen_->surface();
        return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    }

    // Pixels near white in a box of the screen: text drawn there.
    int bright(int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Uint8* p = pixel(x, y);
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++count;
            }
        }
        return count;
    }

    bool grey(int x, int y) {
        const Uint8* p = pixel(x, y);
        return p[0] == 128 && p[1] == 128 && p[2] == 128;
    }

    // The bracket afresh with one name in every entrant's and every winner's place, and no
    // title block.
    void showEverywhere(std::string_view name, tournament::BracketScreen screen) {
        const bool first = screen == tournament::BracketScreen::FirstRound;
        b_.world().enter("BRACKET");
        tournament_testing::fillEntrants(b_.values);
        tournament_testing::decideUpTo(b_.values, 30);
        for (auto& e : b_.values.tournament.TT) e.name = std::string(name);
        for (auto& r : b_.values.tournament.TAB_RESULT) r.name = std::string(name);
        b_.values.shell.CPU_ADV = -1;
        b_.create(first ? tournament::AFFICH_TOURNOI_Init::kKind
                        : tournament::AFFICH_TOURNOI::kKind);
        b_.create(first ? tournament::Moteur::kKind : tournament::Moteur2::kKind);
        draw(first ? "bracket_names_first_round.png" : "bracket_names.png");
    }

    BracketWorld b_;
    std::unique_ptr<platform::FontBook> fonts_;
    std::unique_ptr<platform::Offscreen> offscreen_;
};

// Every country's code stands clear of the small flag beside it.
TEST_F(BracketRender, EveryCodeFitsLeftOfItsFlag) {
    const double flagLeft = tournament::kEntrantFlagAt.x - 0.4 * 96 / 2;
    for (const shell::CountryRow& c : shell::Country_Table) {
        EXPECT_LT(tournament::kEntrantCodeX + width(c.TAB_ABV, "Font16"), flagLeft - 2)
            << c.TAB_ABV;
    }
}

// Each Open's title and tier line keep to one line and to the screen.
TEST_F(BracketRender, EveryTitleBlockFitsOneLineOnScreen) {
    for (const tournament::Open& o : tournament::kOpenTable) {
        const double title = width(o.title, "font7");
        const double tier = width(tournament::tierOf(o).text, "font7");
        EXPECT_LE(title, tournament::kTitleWrap) << o.title;
        EXPECT_LE(tier, tournament::kTitleWrap) << o.title;
        EXPECT_LE(o.titleX + title, 840) << o.title;
        EXPECT_LE(tournament::kTierTextAt.x + tier, 840) << o.title;
    }
}

// The headings do not run into each other, and "WINNER" ends before the champion's line.
TEST_F(BracketRender, HeadingsAndWinnerStandApart) {
    for (const auto screen :
         {tournament::BracketScreen::FirstRound, tournament::BracketScreen::Later}) {
        for (std::size_t i = 0; i + 1 < tournament::kHeadings.size(); ++i) {
            const tournament::Heading& h = tournament::kHeadings[i];
            const double end = tournament::headingAt(h, screen).x + width(h.text, "font7");
            EXPECT_LT(end, tournament::headingAt(tournament::kHeadings[i + 1], screen).x) << h.text;
        }
    }
    EXPECT_LT(tournament::kWinnerAt.x + width(tournament::kWinnerText, "font7"),
              tournament::kChampionLine.to);
}

// The widest names the bracket can be given: the rosters' widest, the quick-play preset
// BELLAROCHE, and eleven of the widest letter, the longest name New Game makes.
constexpr std::string_view kWidestNames[] = {
    "CARVALHEDO", "BETANCOURT", "SETIAWANTO", "RANASINGHE",  "NASCIMENTO",
    "CHAIYAPORN", "PALAVECINO", "BELLAROCHE", "WWWWWWWWWWW",
};

// The table above holds the widest names in the real font: none of the rosters or the
// presets is wider than its widest roster name.
TEST_F(BracketRender, NoNameOfTheRostersOrPresetsIsWiderThanTheWidestTested) {
    double widest = 0;
    for (const std::string_view name : kWidestNames) {
        if (name.size() <= 10) widest = std::max(widest, width(name, "font7"));
    }
    for (const std::string_view name : tournament::kRosterSurnames) {
        EXPECT_LE(width(name, "font7"), widest) << name;
    }
    for (const challenge::Preset& p : challenge::kPresetRows) {
        EXPECT_LE(width(p.name, "font7"), widest) << p.name;
    }
}

// Wherever the bracket writes a name, the widest end inside the screen, drawn smaller where
// they must be, and still show at their places.
TEST_F(BracketRender, TheWidestNamesEndInsideTheScreenInEveryColumn) {
    for (const auto screen :
         {tournament::BracketScreen::FirstRound, tournament::BracketScreen::Later}) {
        for (const std::string_view name : kWidestNames) {
            SCOPED_TRACE(std::string(name) + (screen == tournament::BracketScreen::FirstRound
                                                  ? " on the first round's"
                                                  : " on the later"));
            showEverywhere(name, screen);
            // Below the heading bar, the title block left out: only names reach the edge.
            EXPECT_EQ(bright(static_cast<int>(tournament::kNameRightEdge), 40, 840, 1100), 0);
            for (int t = 0; t < state::kBracketEntries; ++t) {
                const int top = static_cast<int>(tournament::kEntrantTextY + 38 * t);
                EXPECT_GT(bright(90, top, 130, top + 20), 20) << "entrant " << t;
            }
            for (const tournament::ResultGroup& g : tournament::resultPlaces(screen)) {
                for (int k = 0; k < g.rows; ++k) {
                    const int left = static_cast<int>(g.name.x);
                    const int top = static_cast<int>(g.name.y + g.step * k);
                    EXPECT_GT(bright(left, top, left + 40, top + 15), 20)
                        << "row " << g.firstRow + k;
                }
            }
        }
    }
}

// The tree in pixels: each line lights the row or the column the layout names, and neither
// beside it.
TEST_F(BracketRender, TheTreeLightsTheRowsAndColumnsTheLayoutNames) {
    b_.create(tournament::AFFICH_TOURNOI::kKind);
    draw("bracket_tree.png");
    struct Case {
        const char* what;
        int x, y;
        bool lit;
    };
    const Case cases[] = {
        {"the first slot line", 150, 65, true},
        {"above it", 150, 64, false},
        {"below it", 150, 66, false},
        {"its left end", 0, 65, true},
        {"the first connector", 200, 80, true},
        {"left of it", 199, 80, false},
        {"right of it", 201, 80, false},
        {"the connector's upper corner", 200, 65, true},
        {"its lower corner", 200, 103, true},
        {"below the lower corner", 200, 104, false},
        {"the first round-2 slot's left end", 201, 84, true},
        {"a round-2 slot line", 300, 84, true},
        {"above it", 300, 83, false},
        {"the last quarter-final connector", 500, 1100, true},
        {"left of it", 499, 1100, false},
        {"the final's connector", 800, 500, true},
        {"left of it", 799, 500, false},
        {"right of it", 801, 500, false},
        {"the champion's line", 700, 654, true},
        {"above it", 700, 653, false},
        {"its left end", 651, 654, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grey(c.x, c.y), c.lit) << c.what << " (" << c.x << ", " << c.y << ")";
    }
}

// A full bracket drawn: every entrant's code and name show as light pixels where they stand.
TEST_F(BracketRender, AFullBracketShowsEveryEntrant) {
    tournament_testing::fillEntrants(b_.values);
    tournament_testing::decideUpTo(b_.values, 30, [](int r) { return r % 3 == 1; });
    b_.values.shell.DEMO = state::PlayMode::Career;
    b_.values.shell.CPU_ADV = 10;
    b_.create(tournament::AFFICH_TOURNOI::kKind);
    b_.create(tournament::Moteur2::kKind);
    draw("bracket_full.png");
    for (int t = 0; t < state::kBracketEntries; ++t) {
        const int top = 45 + 38 * t;
        EXPECT_GT(bright(5, top, 45, top + 20), 10) << "code " << t;
        EXPECT_GT(bright(90, top, 200, top + 20), 20) << "name " << t;
    }
    // The champion beside "WINNER".
    EXPECT_GT(bright(695, 594, 800, 614), 20);
}

TEST_F(BracketRender, TheFirstRoundsScreenShowsItsFirstWinners) {
    tournament_testing::fillEntrants(b_.values);
    tournament_testing::decideUpTo(b_.values, 3);
    b_.create(tournament::AFFICH_TOURNOI_Init::kKind);
    b_.create(tournament::Moteur::kKind);
    draw("bracket_first_round.png");
    for (int k = 0; k < 4; ++k) EXPECT_GT(bright(275, 65 + 75 * k, 350, 85 + 75 * k), 20) << k;
    EXPECT_EQ(bright(275, 65 + 75 * 4, 350, 85 + 75 * 4), 0);
}

}  // namespace
