#include "rally/player/jo_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "jo_court.h"
#include "runtime/recording_canvas.h"

namespace {

using jo_testing::Court;

// The fewest frames each slot may have: one more than the highest frame a state holds on
// it, two more than a swing's end frame (the counter rests on end + 1).
struct Need {
    int slot;
    int frames;
};
const std::vector<Need> kNeeds{
    {4, 6},   {5, 6},  {6, 3},  {7, 9},  {8, 5},  {11, 17},
    {12, 17}, {13, 4}, {14, 7}, {15, 3}, {16, 4}, {17, 3},
};

TEST(JoPictures, EverySlotOfBothOutfitsHasItsFrames) {
    const runtime::Assets& book = testing_support::pictureBook();
    for (int outfit = 1; outfit <= 2; ++outfit) {
        for (int slot = 0; slot < rally::kJoSlots; ++slot) {
            const runtime::Picture* p = book.picture(rally::joPicture(outfit, slot));
            ASSERT_NE(p, nullptr) << outfit << " " << slot;
            EXPECT_EQ(p->info.frames, rally::kJoSlotTable[slot].frames);
            EXPECT_EQ(p->info.origin.x, p->info.width / 2.0);
        }
        for (const Need& n : kNeeds) {
            EXPECT_GE(book.picture(rally::joPicture(outfit, n.slot))->info.frames, n.frames)
                << "slot " << n.slot;
        }
    }
    EXPECT_EQ(book.picture("Vibrations")->info.frames, 9);
    for (const char* cross : {"C", "CRouge", "CBleu", "CVert"}) {
        EXPECT_NE(book.picture(cross), nullptr) << cross;
    }
}

// The opponent wears the user's victory picture for the same outfit number.
TEST(JoPictures, VictoryPicturesForEveryOutfit) {
    const runtime::Assets& book = testing_support::pictureBook();
    for (int outfit = 1; outfit <= rally::kVictoryOutfits; ++outfit) {
        const runtime::Picture* p = book.picture(rally::victoryPicture(outfit));
        ASSERT_NE(p, nullptr) << outfit;
        EXPECT_EQ(p->info.frames, rally::kJoSlotTable[rally::kVictorySlot].frames);
    }
    EXPECT_EQ(rally::joPicture(1, rally::kVictorySlot), rally::victoryPicture(1));
}

// A striking swing's box holds the whole reach circle, so a shuttle the decision saw in
// reach is met by the racket; the stances keep a body-sized box for obstacles and spots.
TEST(JoPictures, SwingBoxesCoverTheReach) {
    Court c;
    for (int slot : {4, 5, 7, 8}) {
        c.jo().picture = c.values.user.JO_ANIM[slot];
        c.jo().angle = 0;
        const runtime::Box box = c.jo().box();
        for (int deg = 0; deg < 360; deg += 10) {
            const double r = 60;
            const runtime::Vec2 edge{c.jo().x + r * std::cos(deg * std::numbers::pi / 180),
                                     c.jo().y - 20 - r * std::sin(deg * std::numbers::pi / 180)};
            EXPECT_TRUE(runtime::pointInBox(edge, box)) << "slot " << slot << " at " << deg;
        }
    }
    c.jo().picture = c.values.user.JO_ANIM[0];
    EXPECT_LE(c.jo().box().half.x, 30);
    EXPECT_LE(c.jo().box().half.y, 30);
}

TEST(JoShadow, FollowsThePlayer) {
    Court c({}, {300, 1000});
    runtime::RecordingCanvas rec;
    c.world->find("OmbreJO")->draw(rec);
    const auto circles = rec.find("circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].x, 320);
    EXPECT_EQ(circles[0].y, 1030);
    EXPECT_EQ(circles[0].color.r, 0);
    EXPECT_GT(c.world->find("OmbreJO")->depth, c.jo().depth);  // drawn under it
    c.world->destroy(c.jo());
    runtime::RecordingCanvas none;
    c.world->find("OmbreJO")->draw(none);
    EXPECT_TRUE(none.calls().empty());
}

}  // namespace
