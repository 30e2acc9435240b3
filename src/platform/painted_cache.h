#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/image.h"

namespace platform {

// Big painted frames kept on disk between runs, so that a start or a screen that opens does
// not wait for its painting again. Only frames painted without text are kept (text depends
// on the language and the fonts of the machine), and only for the build that painted them:
// a folder made by another build is emptied first. Threads may load and store at once.
class PaintedCache {
  public:
    struct Frame {
        SDL_Rect box{0, 0, 0, 0};  // where the pixels lie in the picture; empty when blank
        bool opaque = false;
        std::vector<runtime::Color> pixels;  // box.w * box.h, row by row
    };

    // Keeps frames under `folder` for the build named `build`.
    PaintedCache(std::string folder, std::string build);

    // Where a kept frame's pixels lie and whether it is opaque, known before its rows are read.
    struct Placement {
        SDL_Rect box{0, 0, 0, 0};
        bool opaque = false;
    };
    using Begin = std::function<bool(const Placement&)>;
    // `count` rows of the box from its row `top`, `box.w` pixels each.
    using Band = std::function<bool(int top, int count, const runtime::Color* rows)>;

    // The kept frame of a picture of this size, if there is a sound one.
    std::optional<Frame> load(std::string_view picture, int frame, int width, int height) const;
    // The same read a band of rows at a time, straight to where the caller puts it, so that
    // a big frame needs no buffer of its own: `begin` comes before any row, then `band` for
    // each band top first; either stops the reading by returning false. False when there is
    // no sound frame of this size or it was stopped: what was handed over is then not it.
    bool read(std::string_view picture, int frame, int width, int height, const Begin& begin,
              const Band& band) const;
    // Keeps the part `box` of a painted image; a failure to write only loses the keeping.
    void store(std::string_view picture, int frame, const runtime::Image& image,
               const SDL_Rect& box, bool opaque) const;

    // Whether a frame is kept, without reading it.
    bool has(std::string_view picture, int frame) const;

    bool ready() const { return ready_; }

  private:
    std::string fileFor(std::string_view picture, int frame) const;

    std::string folder_;
    bool ready_ = false;
};

// What names this build of the game: the size and time of its program file; empty when
// the system cannot tell, and then nothing should be kept.
std::string buildIdentity();

}  // namespace platform
