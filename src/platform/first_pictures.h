#pragma once

#include <mutex>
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

// The frames the first screen shows, made ready while the window opens, each on a thread of
// its own: loaded from the painted cache where it keeps them, else painted, text and all, and
// kept there as the window would keep them. One more thread opens the fonts the screen writes
// with. The font book belongs to these threads, one at a time, until `take`.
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

    // Waits for the threads; hands the frames over once, in the order asked for.
    std::vector<Painted> take();

  private:
    struct Job {
        std::string name;
        const runtime::Picture* picture;
        int frame;
        std::optional<Painted> done;  // written by the job's thread only
    };
    void load(Job& job) const;
    void paint(Job& job);
    void finish();

    const PaintedCache& kept_;
    FontBook& fonts_;
    std::vector<std::string> fontNames_;
    int keptArea_;
    // Held while a thread uses the font book.
    std::mutex fontsInUse_;
    std::vector<Job> jobs_;
    std::vector<std::thread> threads_;
};

}  // namespace platform
