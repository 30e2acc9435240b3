/*
 * Paints large pictures in the background and writes their frames to the disk cache. The
 * constructor lists the frames and starts one thread if there are any; run() works through that
 * list. The list does not change once the thread has started, so it is read without the lock,
 * while the hold and stop flags change under the mutex. The assets and the cache are held by
 * address and must outlive this object.
 */
#include "platform/paint_ahead.h"

#include <algorithm>

#include "platform/picture_textures.h"
#include "runtime/image.h"

namespace platform {
namespace {

// Off the main thread no text is painted: it only notes that some was asked for.
class RefusingText : public runtime::TextPainter {
  public:
    void text(runtime::Image&, double, double, std::string_view, std::string_view, runtime::Color,
              double, bool) override {
        asked = true;
    }
    bool asked = false;
};

}  // namespace

PaintAhead::PaintAhead(const runtime::Assets& assets, const PaintedCache& cache, int area,
                       bool held)
    : cache_(cache), held_(held) {
    if (!cache.ready()) return;
    for (const auto& [name, picture] : assets.pictures()) {
        if (!picture.paint || picture.info.width * picture.info.height < area) continue;
        for (int f = 0; f < std::max(1, picture.info.frames); ++f) {
            jobs_.push_back({name, &picture, f});
        }
    }
    // The biggest first: they would make the longest pauses.
    std::stable_sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
        return a.picture->info.width * a.picture->info.height >
               b.picture->info.width * b.picture->info.height;
    });
    if (!jobs_.empty()) thread_ = std::thread([this] { run(); });
}

PaintAhead::~PaintAhead() {
    {
        // Set under the lock, so the thread cannot check the flags and fall asleep just before the
        // notice, which would hang the join below.
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PaintAhead::hold(bool held) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (held_ == held) return;
        held_ = held;
    }
    changed_.notify_all();
}

bool PaintAhead::waitWhileHeld() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Stopping wins over holding, so a held thread can still be joined by the destructor.
    changed_.wait(lock, [this] { return !held_ || stop_; });
    return !stop_;
}

// While held the thread does not end, so this returns only after it is let go.
void PaintAhead::finish() {
    if (thread_.joinable()) thread_.join();
}

void PaintAhead::run() {
    for (const Job& job : jobs_) {
        if (!waitWhileHeld()) return;
        const runtime::PictureInfo& info = job.picture->info;
        if (cache_.has(job.name, job.frame)) continue;
        runtime::Image image(info.width, info.height);
        RefusingText text;
        job.picture->paint(image, job.frame, text);
        if (text.asked) continue;
        const bool opaque = std::all_of(image.pixels().begin(), image.pixels().end(),
                                        [](runtime::Color c) { return c.a == 255; });
        // A blank frame is stored too, with an empty box, so has() finds it and it is not painted
        // again.
        cache_.store(job.name, job.frame, image, visibleBounds(image, 0), opaque);
    }
}

}  // namespace platform
