#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/painted_cache.h"
#include "runtime/assets.h"

namespace platform {

// Paints the big pictures that are not kept yet on a thread of its own, into the cache only,
// so that the screens that show them later open without painting. Pictures whose painting
// writes text are left to the screen (text is painted with the fonts, on the main thread).
// Going away stops it after the frame it is painting.
class PaintAhead {
  public:
    // Starts held when `held`.
    PaintAhead(const runtime::Assets& assets, const PaintedCache& cache, int area,
               bool held = false);
    ~PaintAhead();
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;

    // Held, no new frame is begun until let go again; the one under way is finished. Never
    // waits.
    void hold(bool held);
    // Waits until every picture is painted; for tests.
    void finish();

  private:
    struct Job {
        std::string name;
        const runtime::Picture* picture;
        int frame;
    };
    void run();
    // False once it should stop.
    bool waitWhileHeld();

    const PaintedCache& cache_;
    std::vector<Job> jobs_;
    bool stop_ = false;  // under `mutex_`
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    std::thread thread_;
};

}  // namespace platform
