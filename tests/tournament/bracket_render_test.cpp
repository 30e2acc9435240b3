// The bracket drawn with the real fonts and pictures, off-screen: what must hold for it to
// read at 840 x 1500. Set BADMINTON_BRACKET_PNG to a folder to keep the pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/font_book.h"
#include "platform/offscreen.h"
#include "shell/countries.h"
#include "tournament/bracket_drawing_world.h"
#include "tournament/bracket_layout.h"
#include "tournament/bracket_screen.h"
#include "tournament/open_table.h"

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

    // Pixels near white in a box of the screen: text drawn there.
    int bright(int left, int top, int right, int bottom) {
        SDL_Surface* s = offscreen_->surface();
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++count;
            }
        }
        return count;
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
