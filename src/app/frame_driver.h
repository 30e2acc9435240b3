#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "game/script.h"
#include "game/session.h"
#include "platform/font_book.h"
#include "platform/measure_canvas.h"
#include "platform/offscreen.h"

namespace app {

// Steps the session one frame at a time, with what the command line and the script ask of
// each frame: input before it, a screenshot of it, a dump after it. Shared by the window
// and the headless run, so a script plays the same in both; the game measures its text with
// the real fonts in both.
class FrameDriver {
  public:
    FrameDriver(game::Session& session, const Options& options, const game::Script& script,
                platform::FontBook& fonts, std::ostream& err);
    ~FrameDriver();

    // Steps the next frame, drawn into `canvas` unless a screenshot wants it off-screen;
    // with no canvas and no screenshot, nothing is drawn. Every step stands for one fixed
    // step's time, however long the real frame took.
    void step(runtime::Canvas* canvas);
    // Catches up with `elapsed` seconds of real time: as many fixed steps as are due, at
    // most four, the last drawn into `shown` and the others into `hidden` (null: not
    // drawn). What a slow frame cannot catch up is dropped. Returns the steps that were due.
    int catchUp(double elapsed, runtime::Canvas& shown, runtime::Canvas* hidden);
    // Real time left before the next fixed step is due; 0 when one is due already.
    double secondsToNextStep() const;
    // Frames stepped so far; frame 1 is the first.
    std::uint64_t frame() const { return frame_; }
    // Whether the run should stop: the game ended, or the frames asked for are done.
    bool finished() const;
    // Writes the final dump; the exit code of the run: 2 when a dump failed, 1 when a
    // screenshot did.
    int finish();

  private:
    std::vector<std::string> shotsOf(std::uint64_t frame) const;
    platform::Offscreen* offscreen();
    void writeDump(const std::string& path);

    game::Session& session_;
    const Options& options_;
    const game::Script& script_;
    platform::FontBook& fonts_;
    platform::MeasureCanvas measure_;
    std::ostream& err_;
    std::unique_ptr<platform::Offscreen> offscreen_;
    bool offscreenFailed_ = false;
    bool failed_ = false;      // a screenshot could not be taken: exit 1
    bool dumpFailed_ = false;  // a dump could not be written: exit 2
    std::uint64_t frame_ = 0;
    double pending_;  // real time not yet stepped
};

}  // namespace app
