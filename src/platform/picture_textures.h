#pragma once

#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/budgeted_cache.h"
#include "platform/owned_texture.h"
#include "platform/picture_copy.h"
#include "runtime/assets.h"

namespace platform {
class PaintedCache;
}

namespace platform {

// The pictures of the assets painted frame by frame into textures of one renderer, within a
// memory budget. A frame is painted the first time it is drawn, or earlier by `warmUp` in a
// frame's spare time; past the budget the frames drawn least recently go first (never one
// drawn in the current frame) and are painted again when next drawn. A texture holds only the
// part of its frame that is not fully transparent, unless the picture is drawn scaled or
// turned.
class PictureTextures {
  public:
    // A painted frame: `box` is where its texture lies inside the picture, in picture pixels.
    struct Painted {
        SDL_Texture* texture = nullptr;
        SDL_Rect box{0, 0, 0, 0};
        bool opaque = false;  // every pixel of the frame is
    };

    struct Entry {
        std::string_view name;
        runtime::PictureInfo info;
        const runtime::Picture* source = nullptr;
        std::size_t index = 0;  // of its first frame among all frames
        // Drawn scaled or turned at least once: its frames are painted whole from then on,
        // since SDL filters a part of a picture differently from the whole.
        bool whole = false;
    };

    // What one screen of the game draws, with room for its animations to cycle: a match's two
    // players and its flyers. Big frames the backdrop holds are not counted (see `lend`).
    static constexpr std::size_t kDefaultBudget = std::size_t{3} << 20;

    PictureTextures(SDL_Renderer* renderer, const runtime::Assets& assets,
                    runtime::TextPainter& text, std::size_t budget = kDefaultBudget);
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // From now on big frames painted without text are kept in `cache` and taken from it.
    void keepIn(const PaintedCache* cache) { kept_ = cache; }
    // Frames of at least this many pixels are worth keeping: below it painting is quick.
    static constexpr int kKeptArea = 100'000;

    Entry* find(std::string_view name);
    // A frame painted elsewhere (ahead of the first screen), taken as if painted here: `first`
    // is the top left pixel of `box`, rows `pitch` pixels apart. A frame painted already
    // stays as it is.
    void adopt(std::string_view name, int frame, const runtime::Color* first, int pitch,
               const SDL_Rect& box, bool opaque);
    // The painted frame of a real frame counter, its whole part wrapped into [0, frames),
    // for drawing `transformed` (scaled or turned) or not; a null texture when the frame is
    // blank or could not be made.
    Painted frame(Entry& entry, double frame, bool transformed = false);
    // Whether the frame `frame` would give holds its texture now, or is blank: nothing to make.
    bool holds(const Entry& entry, double frame, bool transformed) const;
    // A frame put out by `lend`, its box and opacity as painted but no texture; nothing for a
    // frame that holds its texture or was never painted.
    std::optional<Painted> lent(const Entry& entry, double frame, bool transformed) const;
    // Puts out the texture of a big frame kept on disk while another holds its pixels (the
    // backdrop's kept picture): the screen holds them once. `frame` brings it back. False
    // when the frame keeps its texture.
    bool lend(std::string_view name, int frame);
    // Draws a lent frame onto the renderer's target as `copy` says, a band of rows at a time
    // from the disk, so that its texture is never made whole again. Only for a copy at whole
    // pixels, neither turned nor flipped; false, nothing drawn, for any other or when the
    // frame cannot be read.
    bool drawLent(const PictureCopy& copy);
    // Closes the drawn frame, then paints frames not painted yet for about `time`, as far as
    // they fit in the budget without putting any out; false once nothing more is to be done.
    bool warmUp(std::chrono::microseconds time);
    // The same, asking `timeIsUp` before each frame it would paint.
    bool warmUp(const std::function<bool()>& timeIsUp);

    // The bytes of pixels the textures hold now.
    std::size_t used() const { return textures_.used(); }
    std::size_t budget() const { return textures_.budget(); }
    // How many frames have been painted, counting each repaint of a put-out frame.
    std::uint64_t paints() const { return paints_; }

  private:
    struct Slot {
        Painted painted;    // its texture held by `textures_` under the slot's index
        bool done = false;  // painted, even if blank
        bool lent = false;  // put out by `lend`; `painted` keeps its box and opacity
    };

    // Whether the entry's frames go to and come from the disk copies.
    bool keptOnDisk(const Entry& entry) const;
    Slot& paint(const Entry& entry, int frame);
    // False when the frame is not kept soundly on disk: it is to be painted.
    bool loadKept(const Entry& entry, int frame);
    void hold(std::size_t index, const runtime::Color* first, int pitch, const SDL_Rect& box,
              bool opaque);
    void hold(std::size_t index, OwnedTexture texture, const SDL_Rect& box, bool opaque);
    void release(std::size_t index);
    void makeRoom();

    SDL_Renderer* renderer_;
    runtime::TextPainter& text_;
    const PaintedCache* kept_ = nullptr;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Slot> slots_;
    BudgetedCache<std::size_t, OwnedTexture> textures_;
    std::uint64_t paints_ = 0;
    // Where warmUp goes on.
    std::map<std::string, Entry, std::less<>>::iterator next_;
    int nextFrame_ = 0;
};

// A frame counter's whole part wrapped into [0, frames); 0 for a counter that is not finite.
int wrapFrame(double frame, int frames);

// The smallest rectangle holding every pixel that is not fully transparent, grown by
// `margin` pixels within the image; empty (zero size) for an image with none.
SDL_Rect visibleBounds(const runtime::Image& image, int margin);

}  // namespace platform
