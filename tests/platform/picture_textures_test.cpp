/*
 * Tests how PictureTextures turns painted pictures into textures and which of them it holds. It
 * first checks that cutting a frame down to what shows does not move or change it on the screen.
 * Then it counts paintings and bytes to follow which frames leave when the budget is full and
 * which are painted ahead by `warmUp`. Last come lent frames, which give up their texture and are
 * drawn or restored from a PaintedCache. Calls form frames: what is drawn between two `warmUp`
 * calls belongs to one frame, and that decides what may be put out.
 */
#include "platform/picture_textures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "platform/painted_cache.h"
#include "runtime/image.h"
#include "support/harness.h"

namespace {

using platform_testing::kGreen;
using platform_testing::kRed;
using runtime::Color;

// 12 x 8, see-through but for a red and green patch at (3, 2)-(7, 5), with a faint pixel at
// its corner so the edge of what is kept shows.
void paintPatch(runtime::Image& image, int, runtime::TextPainter&) {
    // With the faint pixel the part that shows is 6 x 5 at (3, 2). Without it, it would be 5 x 4.
    for (int y = 2; y < 6; ++y) {
        for (int x = 3; x < 8; ++x) image.set(x, y, x < 5 ? kRed : kGreen);
    }
    image.set(8, 6, {255, 255, 255, 1});
}

// Satisfies painters that are handed a text painter but write nothing.
class NoText : public runtime::TextPainter {
  public:
    void text(runtime::Image&, double, double, std::string_view, std::string_view, Color, double,
              bool) override {}
};

TEST(VisibleBoundsTest, HoldsWhatShowsGrownByTheMarginWithinTheImage) {
    struct Case {
        const char* what;
        std::vector<SDL_Point> shown;
        int margin;
        SDL_Rect expect;
    };
    // In the last case the columns run from 2 to 7 and the rows from 1 to 4, hence 6 x 4 although
    // no single row or column holds both points. In the one before, a margin of 2 would reach from
    // -2 to 11 across, and is cut to the image's 0 to 9.
    const std::vector<Case> cases = {
        {"nothing shows", {}, 1, {0, 0, 0, 0}},
        {"one pixel", {{4, 3}}, 0, {4, 3, 1, 1}},
        {"one pixel with margin", {{4, 3}}, 1, {3, 2, 3, 3}},
        {"corners clamp the margin", {{0, 0}, {9, 5}}, 2, {0, 0, 10, 6}},
        {"rows and columns apart", {{7, 1}, {2, 4}}, 0, {2, 1, 6, 4}},
    };
    for (const Case& c : cases) {
        runtime::Image image(10, 6);
        // An alpha of 1 is the least that shows, and it must count.
        for (SDL_Point p : c.shown) image.set(p.x, p.y, {9, 9, 9, 1});
        SDL_Rect got = platform::visibleBounds(image, c.margin);
        EXPECT_TRUE(got.x == c.expect.x && got.y == c.expect.y && got.w == c.expect.w &&
                    got.h == c.expect.h)
            << c.what << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
}

// Two pictures painted alike: "whole" is drawn scaled first, so it keeps its see-through
// border; "patch" keeps only what shows. Drawn plainly they must give the same pixels.
class TrimmedPictureTest : public ::testing::Test {
  protected:
    TrimmedPictureTest() {
        assets_.addPicture("patch", {12, 8, {6, 4}, 1, {}}, paintPatch);
        assets_.addPicture("whole", {12, 8, {6, 4}, 1, {}}, paintPatch);
        fonts_ = std::make_unique<platform::FontBook>(assets_);
        std::string error;
        offscreen_ = platform::Offscreen::create(assets_, *fonts_, error);
        if (!offscreen_) throw std::runtime_error(error);
        // This has to be the first draw of "whole", before any test draws it plainly. At (400,
        // 400) it is also far from the corner the tests compare.
        runtime::PictureDraw scaled{"whole", 0, 400, 400};
        scaled.xscale = 2;
        offscreen_->canvas().picture(scaled);
    }

    // Returns the 40 x 40 pixels at the left edge from row 80 down. The flush comes before the
    // surface is read, so that what was drawn is on it.
    std::vector<Uint32> shot(const runtime::PictureDraw& p) {
        offscreen_->canvas().clear(runtime::kBlack);
        offscreen_->canvas().picture(p);
        offscreen_->canvas().flush();
        SDL_Surface* s = offscreen_->surface();
        std::vector<Uint32> pixels;
        for (int y = 0; y < 40; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                              (y + 80) * s->pitch);
            pixels.insert(pixels.end(), row, row + 40);
        }
        return pixels;
    }

    // Destroyed from the last to the first, so the canvas goes before the fonts and assets it was
    // created from.
    runtime::Assets assets_;
    std::unique_ptr<platform::FontBook> fonts_;
    std::unique_ptr<platform::Offscreen> offscreen_;
};

TEST_F(TrimmedPictureTest, APlainDrawPutsThePaintedPartWhereItLayInTheWholeFrame) {
    struct Case {
        const char* what;
        double x, y, xscale, yscale;
    };
    // Rows 80 to 119 of the screen are compared; x runs from the left edge.
    const std::vector<Case> cases = {
        {"on whole pixels", 20, 100, 1, 1},
        {"between pixels", 20.5, 100.25, 1, 1},
        {"past the left edge, between pixels", 3.5, 99.75, 1, 1},
        {"mirrored", 20, 100, -1, 1},
        {"flipped between pixels", 20.5, 100.5, 1, -1},
        {"both past the left edge", 2.25, 100.5, -1, -1},
    };
    for (const Case& c : cases) {
        // The picture's own point (6, 4) lands on (x, y): at 20, 100 the frame covers columns 14
        // to 25 and rows 96 to 103. At x = 3.5 it starts at -2.5, so part of it is cut off.
        runtime::PictureDraw patch{"patch", 0, c.x, c.y};
        patch.xscale = c.xscale;
        patch.yscale = c.yscale;
        runtime::PictureDraw whole = patch;
        whole.name = "whole";
        std::vector<Uint32> want = shot(whole);
        EXPECT_EQ(shot(patch), want) << c.what;
        // No picture is called "none", so this is the bare black screen. Without the check, two
        // pictures that both failed to show would count as equal.
        EXPECT_NE(want, shot({"none", 0, 0, 0})) << c.what << ": the picture shows";
    }
}

// Pictures of 8 x 8 (256 bytes when all shows) on a software renderer, with a budget of
// three of them.
class TextureBudgetTest : public ::testing::Test {
  protected:
    TextureBudgetTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            assets_.addPicture(name, {8, 8, {0, 0}, 1, {}},
                               [](runtime::Image& image, int, runtime::TextPainter&) {
                                   for (int y = 0; y < 8; ++y) {
                                       for (int x = 0; x < 8; ++x) image.set(x, y, kRed);
                                   }
                               });
        }
        assets_.addPicture("blank", {8, 8, {0, 0}, 1, {}},
                           [](runtime::Image&, int, runtime::TextPainter&) {});
        textures_ =
            std::make_unique<platform::PictureTextures>(renderer_, assets_, text_, 3 * kBytes);
    }
    // The textures go first because destroying an SDL renderer also destroys its textures, and the
    // cache would then free them a second time.
    ~TextureBudgetTest() override {
        textures_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Draws frame 0 and returns its texture, null when nothing in the frame shows. The name must
    // be one of the assets', since the result of `find` is used unchecked.
    SDL_Texture* draw(const char* name) {
        return textures_->frame(*textures_->find(name), 0).texture;
    }

    static constexpr std::size_t kBytes = 8 * 8 * 4;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    runtime::Assets assets_;
    NoText text_;
    std::unique_ptr<platform::PictureTextures> textures_;
};

TEST_F(TextureBudgetTest, TheFramesDrawnLongestAgoMakeRoomButNeverOnesOfTheFrameBeingDrawn) {
    struct Case {
        const char* what;
        std::vector<std::vector<const char*>> frames;  // the pictures each frame draws
        std::size_t used;
        std::uint64_t paints;
    };
    // In "the oldest goes", a, b and c fill the 768 bytes, d puts out a, and b is still there:
    // four paintings. Ending with a instead takes a fifth. When a is drawn again before d, b is
    // the oldest and goes, so the last a costs nothing. Five pictures in one frame reach 1280
    // bytes, and the next frame brings that back to 768.
    const std::vector<Case> cases = {
        {"within the budget", {{"a", "b"}, {"a", "b", "c"}}, 3 * kBytes, 3},
        {"the oldest goes", {{"a"}, {"b"}, {"c"}, {"d"}, {"b"}}, 3 * kBytes, 4},
        {"a put-out picture is painted again", {{"a"}, {"b"}, {"c"}, {"d"}, {"a"}}, 3 * kBytes, 5},
        {"drawn again, it is the newest",
         {{"a"}, {"b"}, {"c"}, {"a"}, {"d"}, {"a"}},
         3 * kBytes,
         4},
        {"one frame may go over", {{"a", "b", "c", "d", "e"}}, 5 * kBytes, 5},
        {"and comes back within", {{"a", "b", "c", "d", "e"}, {"a"}}, 3 * kBytes, 5},
        {"a blank frame holds nothing", {{"blank", "a"}, {"blank"}}, kBytes, 2},
    };
    for (const Case& c : cases) {
        // A new cache for each case starts with no bytes and no paintings counted.
        textures_ =
            std::make_unique<platform::PictureTextures>(renderer_, assets_, text_, 3 * kBytes);
        for (const auto& frame : c.frames) {
            for (const char* name : frame) {
                SDL_Texture* texture = draw(name);
                EXPECT_EQ(texture == nullptr, std::string(name) == "blank") << c.what;
            }
            // Closes the frame; no time to paint ahead.
            textures_->warmUp(std::chrono::microseconds(0));
        }
        EXPECT_EQ(textures_->used(), c.used) << c.what;
        EXPECT_EQ(textures_->paints(), c.paints) << c.what;
    }
}

// The warm-up walks the pictures in name order: a, b, blank, c, d, e.
TEST_F(TextureBudgetTest, WarmingUpFillsTheBudgetWithoutPuttingAnythingOut) {
    constexpr int kNoEnd = 100;  // more frames than there are
    struct Case {
        const char* what;
        std::vector<const char*> drawn;  // in the frame before
        int perCall;                     // frames painted before the time is up
        int calls;
        bool more;  // what the last call says
        std::uint64_t paints;
        std::size_t used;
        std::vector<const char*> held;  // drawn after it, without being painted again
    };
    // In the first case e is already held, so a and b fill the budget and the walk ends with three
    // paintings. With nothing drawn before, the walk paints a, b, the blank one and c: four
    // paintings but only three textures. In the last case each call paints one picture, so the
    // second call must go on with b and not start at a again.
    const std::vector<Case> cases = {
        {"up to the budget", {"e"}, kNoEnd, 1, false, 3, 3 * kBytes, {"e", "a", "b"}},
        {"the budget full", {"a", "c", "d"}, kNoEnd, 1, false, 3, 3 * kBytes, {"a", "c", "d"}},
        {"a blank takes no room", {}, kNoEnd, 1, false, 4, 3 * kBytes, {"a", "b", "c"}},
        {"no time", {"e"}, 0, 1, true, 1, kBytes, {"e"}},
        {"on where it stopped", {}, 1, 2, true, 2, 2 * kBytes, {"a", "b"}},
    };
    for (const Case& c : cases) {
        textures_ =
            std::make_unique<platform::PictureTextures>(renderer_, assets_, text_, 3 * kBytes);
        for (const char* name : c.drawn) draw(name);
        bool more = false;
        for (int call = 0; call < c.calls; ++call) {
            // The callback says whether the time is up. With `perCall` 1 it answers no once and
            // then yes, so one picture is painted. With 0 it says yes at once.
            int left = c.perCall;
            more = textures_->warmUp([&left] { return left-- <= 0; });
        }
        EXPECT_EQ(more, c.more) << c.what;
        EXPECT_EQ(textures_->paints(), c.paints) << c.what;
        EXPECT_EQ(textures_->used(), c.used) << c.what;
        // Painting ahead must not have put out what was drawn before it, so drawing these adds no
        // painting.
        for (const char* name : c.held) {
            EXPECT_NE(draw(name), nullptr) << c.what << ": " << name;
            EXPECT_EQ(textures_->paints(), c.paints) << c.what << ": " << name << " painted again";
        }
    }
}

// Painted ahead and not drawn yet, a frame makes room before frames drawn earlier.
TEST_F(TextureBudgetTest, AFramePaintedAheadIsTheFirstToGoUntilItIsDrawn) {
    draw("a");
    draw("b");
    // Paints the blank one and c, which fills the budget.
    EXPECT_FALSE(textures_->warmUp([] { return false; }));
    EXPECT_EQ(textures_->paints(), 4u);
    // The fifth painting, and a, b and c already fill the budget. c was painted last but never
    // drawn, so it goes, and a and b below are still held.
    draw("d");
    draw("a");
    draw("b");
    EXPECT_EQ(textures_->paints(), 5u) << "a frame drawn before was put out";
    // By now a, b and d belong to the frame being drawn, so c comes on top of the budget. That it
    // needs a sixth painting shows it was the one put out.
    draw("c");
    EXPECT_EQ(textures_->paints(), 6u) << "the frame painted ahead stayed";
}

// A big frame kept on disk, lent while another holds its pixels, holds no texture and comes
// back from the disk, not painted again; other frames are not lent.
TEST(LentFrameTest, HoldsNoTextureAndComesBackFromDiskUnpainted) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    constexpr int kW = 400;  // big enough to be kept
    constexpr int kH = 300;
    static_assert(kW * kH >= platform::PictureTextures::kKeptArea);
    runtime::Assets assets;
    // Counts the paintings of "big" only. The painter refers to it, so it is declared outside the
    // loop and compared by difference.
    int painted = 0;
    auto patch = [&painted](runtime::Image& image, int, runtime::TextPainter&) {
        ++painted;
        for (int y = 10; y < 30; ++y) {
            for (int x = 20; x < 60; ++x) image.set(x, y, kRed);
        }
    };
    assets.addPicture("big", {kW, kH, {0, 0}, 1, {}}, patch);
    assets.addPicture("small", {12, 8, {0, 0}, 1, {}}, paintPatch);
    NoText text;
    testing_support::TempFolder folder;
    platform::PaintedCache cache(folder.file("painted"), "build 1");
    struct Case {
        const char* what;
        const char* name;
        bool lent;
    };
    const std::vector<Case> cases = {
        {"a big frame kept on disk", "big", true},
        {"a small frame", "small", false},
    };
    for (const Case& c : cases) {
        platform::PictureTextures textures(renderer, assets, text);
        // Set before the first frame is asked for, so that painting it also stores it on disk.
        // Without a stored copy the frame could not be lent.
        textures.keepIn(&cache);
        platform::PictureTextures::Entry& entry = *textures.find(c.name);
        const platform::PictureTextures::Painted before = textures.frame(entry, 0);
        ASSERT_NE(before.texture, nullptr) << c.what;
        const std::size_t used = textures.used();
        const int paintedBefore = painted;
        textures.lend(c.name, 0);
        // The last argument says whether the picture is drawn scaled. A plain draw can use the
        // lent frame, a scaled one further down cannot.
        const auto lent = textures.lent(entry, 0, false);
        EXPECT_EQ(lent.has_value(), c.lent) << c.what;
        // This frame is the only one held, so lending it brings the bytes to 0. The small frame is
        // refused and keeps its texture.
        EXPECT_EQ(textures.used(), c.lent ? 0 : used) << c.what;
        if (lent) {
            EXPECT_EQ(lent->texture, nullptr) << c.what;
            EXPECT_TRUE(SDL_RectEquals(&lent->box, &before.box)) << c.what;
            EXPECT_EQ(lent->opaque, before.opaque) << c.what;
            EXPECT_FALSE(textures.lent(entry, 0, true))
                << c.what << ": drawn scaled, it is painted";
        }
        // Asking for the frame ends the lending: it has a texture again, counts its bytes again
        // and is no longer reported as lent.
        const platform::PictureTextures::Painted after = textures.frame(entry, 0);
        EXPECT_NE(after.texture, nullptr) << c.what;
        EXPECT_TRUE(SDL_RectEquals(&after.box, &before.box)) << c.what;
        EXPECT_EQ(textures.used(), used) << c.what;
        EXPECT_EQ(painted, paintedBefore) << c.what;
        EXPECT_FALSE(textures.lent(entry, 0, false)) << c.what;
    }
    // Each pass of the loop has destroyed its textures by now, so none outlives the renderer.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A lent frame drawn from the disk a band of rows at a time lands as its whole texture
// would; copies bands would not match are refused with nothing drawn.
TEST(LentFrameTest, DrawnFromDiskInBandsAsItsTextureDraws) {
    constexpr int kW = 400;  // big enough to be kept, and tall enough for several bands
    constexpr int kH = 300;
    // 40 pixels larger than the picture each way, so some ground stays visible around it and a
    // misplaced band would show.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kW + 40, kH + 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    runtime::Assets assets;
    assets.addPicture(
        "big", {kW, kH, {0, 0}, 1, {}}, [](runtime::Image& image, int, runtime::TextPainter&) {
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) {
                    // Each channel follows the position and the alpha runs from 128 to 255, so a
                    // band in the wrong row, or one blended differently, changes the pixels.
                    image.set(x, y,
                              {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(x ^ y),
                               static_cast<std::uint8_t>(128 + (x + y) % 128)});
                }
            }
        });
    NoText text;
    testing_support::TempFolder folder;
    platform::PaintedCache cache(folder.file("painted"), "build 1");
    // Copies the surface in one piece. That works because its rows have no padding: 440 pixels of
    // 4 bytes are 1760 bytes.
    auto shot = [&] {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return std::vector<Uint32>(p, p + surface->w * surface->h);
    };
    // A colour that is neither black nor white, so blending and tinting have something to mix
    // with.
    auto ground = [&] {
        SDL_SetRenderDrawColor(renderer, 20, 90, 160, 255);
        SDL_RenderClear(renderer);
    };
    struct Case {
        const char* what;
        SDL_FRect dst;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color mod{255, 255, 255, 255};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        bool drawn = true;
    };
    // The second case covers columns -7 to 392 and rows 55 to 354, so it runs off the left and the
    // bottom of the 440 x 340 surface. The last two are the refused kinds: a flip, and a position
    // of 20.5 that is not on whole pixels.
    const std::vector<Case> cases = {
        {.what = "blended", .dst = {20, 20, kW, kH}},
        {.what = "tinted and faded, partly off",
         .dst = {-7, 55, kW, kH},
         .mod = {200, 120, 255, 90}},
        {.what = "copied", .dst = {3, 0, kW, kH}, .blend = SDL_BLENDMODE_NONE},
        {.what = "flipped", .dst = {20, 20, kW, kH}, .flip = SDL_FLIP_VERTICAL, .drawn = false},
        {.what = "between pixels", .dst = {20.5F, 20, kW, kH}, .drawn = false},
    };
    for (const Case& c : cases) {
        platform::PictureTextures textures(renderer, assets, text);
        textures.keepIn(&cache);
        platform::PictureTextures::Entry& entry = *textures.find("big");
        platform::PictureCopy copy{textures.frame(entry, 0).texture,
                                   entry.name,
                                   0,
                                   c.dst,
                                   {0, 0},
                                   0,
                                   c.flip,
                                   c.mod,
                                   c.blend};
        ASSERT_NE(copy.texture, nullptr) << c.what;
        EXPECT_FALSE(textures.drawLent(copy)) << c.what << ": not lent yet";
        ground();
        // Drawn from the whole texture while it still exists. This is the image the bands must
        // reproduce.
        platform::issue(renderer, copy);
        const std::vector<Uint32> whole = shot();
        textures.lend("big", 0);
        // Lending gives up the texture, so the copy may no longer point to it. The name and frame
        // number in the copy are what remains to find the pixels on disk.
        copy.texture = nullptr;
        ground();
        EXPECT_EQ(textures.drawLent(copy), c.drawn) << c.what;
        // SDL may queue drawing commands, and the flush carries them out before the surface is
        // read.
        SDL_RenderFlush(renderer);
        if (c.drawn) {
            EXPECT_TRUE(shot() == whole) << c.what;
        } else {
            // The ground is drawn afresh and recorded, then the same copy is refused once more.
            // Equal pixels show that a refusal leaves no bands behind.
            ground();
            const std::vector<Uint32> bare = shot();
            EXPECT_FALSE(textures.drawLent(copy));
            EXPECT_TRUE(shot() == bare) << c.what << ": nothing drawn";
        }
        // Drawing from the disk must not bring the frame's texture back, or lending would save no
        // memory.
        EXPECT_EQ(textures.used(), 0u) << c.what << ": no texture made";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
