/*
 * Checks what a match screen draws for its venue and for the name tags of the intro, by reading
 * the canvas's recorded calls in drawing order. The floor has to be chosen before the screen
 * starts, and its pictures are expected as the first two calls of the frame. The tags have no
 * fixed place: they are found by their offset from a player's current position, so that position
 * is read after the frame that drew them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_world.h"
#include "play/match_screens.h"
#include "shell/countries.h"
#include "support/game_rules_tables.h"

namespace {

using play_testing::FullCanvas;
using play_testing::MatchWorld;
using Shape = FullCanvas::Shape;

TEST(Venue, EachFloorDrawsItsPicturesAndTintsBeneathEverything) {
    for (const testing_support::VenueFloor& c : testing_support::kVenueFloors) {
        SCOPED_TRACE(c.floor);
        MatchWorld m;
        m.values.match.Open_Floor = c.floor;
        m.start(play::kSingleMatchScreen);
        m.frame();
        const std::vector<Shape>& shapes = m.canvas.shapes;
        ASSERT_GE(shapes.size(), 2u);
        // Index 0 and 1 are the point of the test: whatever is drawn first lies beneath the rest.
        EXPECT_EQ(shapes[0].name, c.picture);
        EXPECT_EQ(shapes[0].x1, 0);
        EXPECT_EQ(shapes[0].y1, 0);
        EXPECT_EQ(shapes[0].color, c.floorTint);
        EXPECT_EQ(shapes[1].name, "Floor_Court");
        EXPECT_EQ(shapes[1].x1, 87);
        EXPECT_EQ(shapes[1].y1, 0);
        EXPECT_EQ(shapes[1].color, c.courtTint);
        const runtime::PictureInfo& floor = m.assets.picture(c.picture)->info;
        // With its origin at (0, 0), a picture drawn at (0, 0) has its top left corner there.
        EXPECT_EQ(floor.origin.x, 0);
        EXPECT_EQ(floor.origin.y, 0);
        EXPECT_EQ(floor.width, 840);
        EXPECT_EQ(floor.height, 1500);
    }
}

TEST(Venue, AFloorThatDoesNotExistDrawsNothing) {
    for (const int floor : {-1, 7}) {
        MatchWorld m;
        m.values.match.Open_Floor = floor;
        m.start(play::kSingleMatchScreen);
        m.frame();
        // The court picture accompanies each floor in the table above, so its absence serves for
        // any floor number.
        EXPECT_TRUE(m.canvas.pictures("Floor_Court").empty()) << floor;
    }
}

// The tags of one player in the last frame, in drawing order, placed relative to it.
std::vector<Shape> tagCalls(const FullCanvas& canvas, const runtime::Object& player) {
    std::vector<Shape> calls;
    const double px = player.x;
    const double py = player.y;
    for (std::size_t i = 0; i < canvas.shapes.size(); ++i) {
        const Shape& s = canvas.shapes[i];
        // The filled box starts 79 left of the player and 90 below it. The comparison is exact, so
        // the player must not have moved since the frame.
        if (s.what == "rect" && !s.outline && s.x1 == px - 79 && s.y1 == py + 90) {
            // Four calls make a tag: box, outline, flag, name. The clamp keeps the slice inside
            // the list, so a box at index 10 of 12 yields two calls and fails the caller's size
            // check.
            calls.assign(canvas.shapes.begin() + static_cast<std::ptrdiff_t>(i),
                         canvas.shapes.begin() +
                             static_cast<std::ptrdiff_t>(std::min(i + 4, canvas.shapes.size())));
            break;
        }
    }
    return calls;
}

// Gives the place of the player's tag in the drawing order, or -1 without one. The outline starts
// at 80 left, so it is not mistaken for the box.
std::ptrdiff_t tagIndex(const FullCanvas& canvas, const runtime::Object& player) {
    for (std::size_t i = 0; i < canvas.shapes.size(); ++i) {
        const Shape& s = canvas.shapes[i];
        if (s.what == "rect" && s.x1 == player.x - 79 && s.y1 == player.y + 90) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

TEST(NameTags, FollowBothPlayersThroughTheIntroAndGoWithIt) {
    MatchWorld m;
    m.start(play::kSingleMatchScreen);
    m.frame();
    // Moving the user between frames shows that its tag follows it.
    m.jo()->x = 450;
    m.jo()->y = 1000;
    m.frame();
    struct Expect {
        const runtime::Object* player;
        int flag;
        const char* name;
        runtime::Color colour;
    };
    for (const Expect e : {Expect{m.jo(), 3, "ALEX", {0, 255, 0, 255}},
                           Expect{m.adv(), 4, "RIVAL", {255, 0, 0, 255}}}) {
        SCOPED_TRACE(e.name);
        const std::vector<Shape> calls = tagCalls(m.canvas, *e.player);
        ASSERT_EQ(calls.size(), 4u);
        const double px = e.player->x;
        const double py = e.player->y;
        // For a player at x 450 the box spans 371 to 604 and the outline 370 to 605, one wider on
        // each side.
        EXPECT_EQ(calls[0].x2, px + 154);
        EXPECT_EQ(calls[0].y2, py + 120);
        // The extra parentheses keep the macro from splitting its arguments at the commas in the
        // braces.
        EXPECT_EQ(calls[0].color, (runtime::Color{0, 0, 128, 255}));
        EXPECT_TRUE(calls[1].outline);
        EXPECT_EQ(calls[1].x1, px - 80);
        EXPECT_EQ(calls[1].x2, px + 155);
        EXPECT_EQ(calls[1].color, (runtime::Color{64, 64, 64, 255}));
        EXPECT_EQ(calls[2].name, shell::flagPicture(e.flag));
        EXPECT_EQ(calls[2].x1, px - 48);
        EXPECT_EQ(calls[2].y1, py + 105);
        EXPECT_DOUBLE_EQ(calls[2].scale, 0.6);
        EXPECT_EQ(calls[3].name, e.name);
        EXPECT_EQ(calls[3].x1, px - 12);
        EXPECT_EQ(calls[3].y1, py + 91);
        EXPECT_EQ(calls[3].color, e.colour);
    }
    // The loop has already found both tags, so neither index is -1.
    EXPECT_LT(tagIndex(m.canvas, *m.jo()), tagIndex(m.canvas, *m.adv())) << "the user's first";

    // Two frames have run, so this reaches 239; the next is the 240th, which ends the four
    // seconds.
    m.frame(4 * 60 - 3);
    EXPECT_EQ(m.count("Find_Players"), 1);
    m.frame();
    EXPECT_EQ(m.count("Find_Players"), 0);
    // The canvas is read only after a frame that began without Find_Players.
    m.frame();
    EXPECT_TRUE(tagCalls(m.canvas, *m.jo()).empty());
    EXPECT_TRUE(tagCalls(m.canvas, *m.adv()).empty());
}

}  // namespace
