/*
 * Paints the world map picture into memory and reads its pixels back, so that the towns of
 * opponents and presets are checked against the drawn land and chosen ocean points against the
 * drawn sea. Screen positions go through pictureOf to reach a pixel, and places given by longitude
 * and latitude first go through onScreen. The last test needs no picture: it compares onScreen
 * with marker positions written out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "art/book.h"
#include "art/challenge_map.h"
#include "challenge/opponents.h"

namespace {

// Draws nothing, so no lettering can change the colour of a pixel that is sampled later.
class NoText : public runtime::TextPainter {
  public:
    void text(runtime::Image&, double, double, std::string_view, std::string_view, runtime::Color,
              double, bool) override {}
};

runtime::Image paintedMap() {
    runtime::Assets assets;
    art::registerAll(assets);
    const runtime::Picture* map = assets.picture("MapWorld3");
    EXPECT_NE(map, nullptr);
    // ASSERT cannot be used in a function that returns a value; the one-pixel image lets the
    // caller go on without a null picture.
    if (map == nullptr) return runtime::Image(1, 1);
    runtime::Image image(map->info.width, map->info.height);
    NoText text;
    map->paint(image, 0, text);
    return image;
}

// The land is pale and the sea dark: the red channel tells them apart.
bool landAt(const runtime::Image& map, runtime::Vec2 screen) {
    const runtime::Vec2 p = art::world_map::pictureOf(screen);
    // Floor, not a plain cast: -0.5 would truncate to column 0 and pass the range check, while
    // floor gives -1.
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    // A point off the picture counts as sea, so a town placed outside it fails its test.
    if (x < 0 || y < 0 || x >= map.width() || y >= map.height()) return false;
    return map.pixels()[static_cast<std::size_t>(y * map.width() + x)].r > 120;
}

TEST(ChallengeWorldMap, EveryTownMarkerStandsOnLand) {
    const runtime::Image map = paintedMap();
    for (const challenge::Opponent& o : challenge::kOpponents) {
        EXPECT_TRUE(landAt(map, {double(o.townX), double(o.townY)})) << o.code;
    }
    for (const challenge::Preset& p : challenge::kPresetRows) {
        EXPECT_TRUE(landAt(map, {double(p.townX), double(p.townY)})) << p.code;
    }
}

TEST(ChallengeWorldMap, TheOceansStayOpen) {
    const runtime::Image map = paintedMap();
    using art::world_map::onScreen;
    for (const art::world_map::LonLat sea :
         {art::world_map::LonLat{-150, 0}, {-30, 30}, {80, -20}, {160, 30}, {-120, -40}}) {
        EXPECT_FALSE(landAt(map, onScreen(sea))) << sea.lon << ", " << sea.lat;
    }
}

TEST(ChallengeWorldMap, TheProjectionPutsCitiesNearTheirMarkers) {
    struct Case {
        art::world_map::LonLat city;
        runtime::Vec2 marker;
    };
    // London, Cairo, Delhi, Tokyo, Ottawa: within a marker's reach of the table's towns.
    const Case cases[] = {{{-0.13, 51.5}, {50, 260}},
                          {{31.2, 30.0}, {120, 330}},
                          {{77.2, 28.6}, {220, 340}},
                          {{139.7, 35.7}, {355, 305}},
                          {{-75.7, 45.4}, {680, 268}}};
    for (const Case& c : cases) {
        const runtime::Vec2 at = art::world_map::onScreen(c.city);
        // The limit is a straight distance: 15 across and 20 down is exactly 25 and already fails.
        EXPECT_LT(std::hypot(at.x - c.marker.x, at.y - c.marker.y), 25) << c.marker.x;
    }
}

}  // namespace
