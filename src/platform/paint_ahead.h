#pragma once

#include <atomic>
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
    PaintAhead(const runtime::Assets& assets, const PaintedCache& cache, int area);
    ~PaintAhead();
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;

    // Waits until every picture is painted; for tests.
    void finish();

  private:
    struct Job {
        std::string name;
        const runtime::Picture* picture;
        int frame;
    };
    void run();

    const PaintedCache& cache_;
    std::vector<Job> jobs_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace platform
