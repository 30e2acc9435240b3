#pragma once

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

// The frames the first screen shows, painted on a thread of their own while the window opens:
// loaded from the painted cache where it keeps them, else painted, text and all, and kept
// there as the window would keep them. The font book belongs to the thread until `take`.
class FirstPictures {
  public:
    struct Painted {
        std::string name;
        int frame = 0;
        PaintedCache::Frame pixels;  // only the part that is not fully transparent
    };

    // Frames the assets do not know are left out.
    FirstPictures(const runtime::Assets& assets, const PaintedCache& kept, FontBook& fonts,
                  std::vector<PictureFrame> wanted, int keptArea);
    ~FirstPictures();
    FirstPictures(const FirstPictures&) = delete;
    FirstPictures& operator=(const FirstPictures&) = delete;

    // Waits for the painting; hands the frames over once.
    std::vector<Painted> take();

  private:
    struct Job {
        std::string name;
        const runtime::Picture* picture;
        int frame;
    };
    void run();

    const PaintedCache& kept_;
    FontBook& fonts_;
    int keptArea_;
    std::vector<Job> jobs_;
    std::vector<Painted> done_;
    std::thread thread_;
};

}  // namespace platform
