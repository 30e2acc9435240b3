/*
 * Loads the shuttle pictures and sounds into a fresh asset store and checks their measurable
 * properties: size, origin and box, painted pixels, and sound length. The geometry tests compare
 * the box used for contact with the picture's origin and with the marker, since a mismatch there
 * would not show up as a drawing error. Each test fills its own store, so their order does not
 * matter.
 */
#include "art/pictures_shuttle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/sounds.h"
#include "runtime/assets.h"

namespace {

const runtime::PictureInfo& infoOf(const runtime::Assets& a, const std::string& name) {
    const runtime::Picture* p = a.picture(name);
    // Throws because a fatal gtest assertion needs a void function; the exception still fails the
    // running test and names the missing picture.
    if (p == nullptr) throw std::runtime_error("no picture " + name);
    return p->info;
}

constexpr std::array<const char*, 12> kClasses{"V1", "V2", "V3",  "V4",  "V5",  "V6",
                                               "V7", "V8", "V18", "V28", "V38", "Vsol"};

// A class change must never move the shuttle's area, and a turned shuttle must reach as far.
TEST(ShuttlePictures, EveryClassSharesOneSquareBoxOnItsOrigin) {
    runtime::Assets assets;
    art::addShuttlePictures(assets);
    const runtime::PictureInfo& first = infoOf(assets, "V1");
    for (const char* name : kClasses) {
        SCOPED_TRACE(name);
        const runtime::PictureInfo& info = infoOf(assets, name);
        EXPECT_EQ(info.width, first.width);
        EXPECT_EQ(info.height, first.height);
        EXPECT_EQ(info.frames, 1);
        EXPECT_DOUBLE_EQ(info.origin.x, first.origin.x);
        EXPECT_DOUBLE_EQ(info.origin.y, first.origin.y);
        const runtime::Rect& b = info.box;
        // A square centred on the origin maps onto itself under a quarter turn, so turning the
        // shuttle that way cannot shorten its reach.
        EXPECT_DOUBLE_EQ(b.right - b.left, b.bottom - b.top);
        EXPECT_DOUBLE_EQ((b.left + b.right) / 2, info.origin.x);
        EXPECT_DOUBLE_EQ((b.top + b.bottom) / 2, info.origin.y);
        // An empty box would pass the equalities above, so its size is checked as well.
        EXPECT_GT(b.right - b.left, 0);
    }
}

// A flight may stop short of its marker by 1 % of the court's height (15 px at most); at the
// smallest landing scale the two areas must still meet across that gap.
TEST(ShuttlePictures, SmallestShuttleStillReachesItsMarkerFromItsStopPoint) {
    runtime::Assets assets;
    art::addShuttlePictures(assets);
    const runtime::PictureInfo& shuttle = infoOf(assets, "Vsol");
    const runtime::PictureInfo& marker = infoOf(assets, "CO");
    const double shuttleHalf = (shuttle.box.right - shuttle.box.left) / 2 * 0.35;
    const double markerHalf = std::min(marker.width, marker.height) / 2.0;
    // The stop gap is 0.01 * 1500 = 15 px and 5 px is margin, so the two half-widths must add up
    // to more than 20 px.
    EXPECT_GT(shuttleHalf + markerHalf, 0.01 * 1500 + 5);
    EXPECT_DOUBLE_EQ(marker.origin.x, marker.width / 2.0);
    EXPECT_DOUBLE_EQ(marker.origin.y, marker.height / 2.0);
}

TEST(ShuttlePictures, EveryPicturePaintsSomething) {
    runtime::Assets assets;
    art::addShuttlePictures(assets);
    struct NoText : runtime::TextPainter {
        void text(runtime::Image&, double, double, std::string_view, std::string_view,
                  runtime::Color, double, bool) override {}
    } noText;
    for (const char* name : {"V1", "V18", "V28", "V38", "Vsol", "CO"}) {
        const runtime::Picture* p = assets.picture(name);
        runtime::Image image(p->info.width, p->info.height);
        p->paint(image, 0, noText);
        int opaque = 0;
        // Counts only pixels more than about half opaque, so a picture of faint haze does not pass
        // as painted.
        for (const runtime::Color& c : image.pixels()) opaque += c.a > 128 ? 1 : 0;
        EXPECT_GT(opaque, 100) << name;
    }
}

TEST(ShuttleSounds, OutCallIsAShortCall) {
    runtime::Assets assets;
    art::addSounds(assets);
    const runtime::Synth* call = assets.sound("Snd_FautMan");
    ASSERT_NE(call, nullptr);
    const auto samples = (*call)();
    // A fifth of the sample rate is 0.2 s of samples, so the call must last between 0.2 s and 1 s.
    EXPECT_GT(samples.size(), runtime::kSampleRate / 5u);
    EXPECT_LT(samples.size(), runtime::kSampleRate * 1u);
}

}  // namespace
