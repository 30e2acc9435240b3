#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/font_book.h"
#include "platform/painted_cache.h"
#include "runtime/assets.h"

namespace platform {

// A picture's frame named for painting ahead.
struct PictureFrame {
    std::string_view name;
    int frame = 0;
};

// The frames the first screen shows, made ready on threads of their own while the window
// opens: each frame the painted cache keeps is loaded on a thread of its own; the others are
// painted, text and all, on one more thread, which also opens the fonts the screen writes
// with, and kept in the cache as the window would keep them. The font book belongs to that
// thread until `take`.
class FirstPictures {
  public:
    struct Painted {
        std::string name;
        int frame = 0;
        PaintedCache::Frame pixels;  // only the part that is not fully transparent
    };

    // Frames the assets do not know are left out.
    FirstPictures(const runtime::Assets& assets, const PaintedCache& kept, FontBook& fonts,
                  std::vector<PictureFrame> wanted, std::vector<std::string_view> fontNames,
                  int keptArea);
    ~FirstPictures();
    FirstPictures(const FirstPictures&) = delete;
    FirstPictures& operator=(const FirstPictures&) = delete;

    // Waits for the threads; hands the frames over once, in the order asked for. A kept frame
    // that fails to load is left out, for the window to paint.
    std::vector<Painted> take();

  private:
    struct Job {
        std::string name;
        const runtime::Picture* picture;
        int frame;
        std::optional<Painted> done;  // written by the job's thread only
    };
    void load(Job& job) const;
    void paint(Job& job) const;
    void finish();

    const PaintedCache& kept_;
    FontBook& fonts_;
    std::vector<std::string> fontNames_;
    int keptArea_;
    std::vector<Job> jobs_;
    std::vector<std::thread> threads_;
};

}  // namespace platform
