#include <gtest/gtest.h>

#include <string>

#include "art/flag_kit.h"
#include "tournament/bracket_drawing_world.h"
#include "tournament/bracket_screen.h"

namespace {

class NoText : public runtime::TextPainter {
  public:
    void text(runtime::Image&, double, double, std::string_view, std::string_view, runtime::Color,
              double, bool) override {}
};

// A misspelt picture draws nothing: every picture a full bracket draws is in the book, with
// the sub-image it is drawn with.
TEST(BracketPictures, EveryPictureTheBracketDrawsIsInTheBook) {
    tournament_testing::BracketWorld b;
    tournament_testing::fillEntrants(b.values);
    tournament_testing::decideUpTo(b.values, 30);
    for (int open = 0; open < state::kOpens; ++open) {
        b.values.shell.DEMO = state::PlayMode::Career;
        b.values.shell.CPU_ADV = open;
        b.create(tournament::AFFICH_TOURNOI::kKind);
        b.create(tournament::Moteur2::kKind);
    }
    b.frame();
    ASSERT_FALSE(b.canvas.pictures.empty());
    for (const auto& p : b.canvas.pictures) {
        const runtime::Picture* picture = b.assets.picture(p.name);
        ASSERT_NE(picture, nullptr) << p.name;
        EXPECT_LT(p.frame, picture->info.frames) << p.name;
    }
}

// The bracket's sub-image carries a light rim, so a dark flag still shows its edge on the
// dark screen at 0.4 size.
TEST(BracketPictures, TheSmallFlagHasALightRim) {
    tournament_testing::BracketWorld b;
    NoText text;
    for (const char* name : {"F_GER", "F_NZL", "F_AUS", "F_Locked"}) {
        const runtime::Picture* p = b.assets.picture(name);
        ASSERT_NE(p, nullptr);
        auto edgeLight = [&](int frame) {
            runtime::Image image(p->info.width, p->info.height);
            p->paint(image, frame, text);
            int light = 0;
            for (int x = 8; x < art::kFlagW - 8; ++x) {
                const runtime::Color c =
                    image.pixels()[static_cast<std::size_t>((art::kFlagH - 3) * art::kFlagW + x)];
                if (c.r > 180 && c.g > 180 && c.b > 180 && c.a > 150) ++light;
            }
            return light;
        };
        EXPECT_EQ(edgeLight(0), 0) << name;
        EXPECT_GT(edgeLight(1), art::kFlagW / 2) << name;
    }
}

}  // namespace
