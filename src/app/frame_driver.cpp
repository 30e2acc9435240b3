/*
 * Turns real time into fixed game steps and serves what the options and the script want at each
 * frame number. A window run calls catchUp(), which pays for steps out of a pool of pending time;
 * a headless run calls step() directly. Inside step() the order matters: count the frame, put in
 * its input, step the session, then save its pictures and dumps. Failures on the way are printed
 * and remembered, and finish() turns them into the exit code.
 */
#include "app/frame_driver.h"

#include <algorithm>
#include <exception>
#include <fstream>

#include "runtime/one_line.h"

namespace app {

namespace {

constexpr double kStepSeconds = 1.0 / runtime::kFramesPerSecond;
constexpr int kMostStepsPerFrame = 4;
// A pause longer than this (a dragged window, a debugger) counts as this long.
constexpr double kLongestFrameSeconds = 0.25;

}  // namespace

FrameDriver::FrameDriver(game::Session& session, const Options& options, const game::Script& script,
                         platform::FontBook& fonts, std::ostream& err)
    : session_(session),
      options_(options),
      script_(script),
      fonts_(fonts),
      measure_(fonts),
      err_(err),
      pending_(kStepSeconds) {  // the first frame steps at once
    session_.world().services().text = &measure_;
}

// The session outlives the driver and would otherwise be left holding a pointer to measure_.
FrameDriver::~FrameDriver() {
    session_.world().services().text = nullptr;
}

std::vector<std::string> FrameDriver::shotsOf(std::uint64_t frame) const {
    std::vector<std::string> files;
    for (const Screenshot& s : options_.screenshots) {
        if (s.frame == frame) files.push_back(s.file);
    }
    for (std::string& file : script_.shots(frame)) files.push_back(std::move(file));
    return files;
}

// Made at the first screenshot, so a run without one never pays for it. A failure is remembered:
// it is told once, later screenshots get null at once, and the run plays on.
platform::Offscreen* FrameDriver::offscreen() {
    if (!offscreen_ && !offscreenFailed_) {
        std::string error;
        offscreen_ = platform::Offscreen::create(session_.assets(), fonts_, error);
        if (!offscreen_) {
            offscreenFailed_ = true;
            failed_ = true;
            err_ << "badminton: " << runtime::oneLine(error) << "\n";
        }
    }
    return offscreen_.get();
}

void FrameDriver::step(runtime::Canvas* canvas) {
    ++frame_;
    session_.world().services().frameSeconds = kStepSeconds;
    script_.apply(frame_, session_.input());
    std::vector<std::string> shots = shotsOf(frame_);
    platform::Offscreen* target = shots.empty() ? nullptr : offscreen();
    // When no off-screen target could be made, the frame still goes to the caller's canvas.
    session_.step(target ? &target->canvas() : canvas);
    if (target) {
        for (const std::string& file : shots) {
            std::string error;
            if (!target->savePng(file, error)) {
                failed_ = true;
                err_ << "badminton: " << runtime::oneLine(error) << "\n";
            }
        }
    }
    for (const std::string& file : script_.dumps(frame_)) writeDump(file);
}

int FrameDriver::catchUp(double elapsed, runtime::Canvas& shown, runtime::Canvas* hidden) {
    pending_ += std::min(elapsed, kLongestFrameSeconds);
    const int steps = std::min(static_cast<int>(pending_ / kStepSeconds), kMostStepsPerFrame);
    // At 60 steps a second, a pause of 0.25 s on an empty pool is worth 15 steps: 4 run, and the
    // 11 left are cut to one, so the game does not race afterwards.
    pending_ = std::min(pending_ - steps * kStepSeconds, kStepSeconds);
    for (int i = 0; i < steps && !finished(); ++i) {
        // Only the last step of a catch-up is seen, so only it draws on screen.
        step(i == steps - 1 ? &shown : hidden);
    }
    return steps;
}

double FrameDriver::secondsToNextStep() const {
    return std::max(0.0, kStepSeconds - pending_);
}

bool FrameDriver::finished() const {
    // With 0 frames asked for, this holds before the first step.
    return session_.quitting() || (options_.frames && frame_ >= *options_.frames);
}

void FrameDriver::writeDump(const std::string& path) {
    std::string text;
    std::string why;
    try {
        // A name that is not UTF-8 (a hand-edited save file) is written with U+FFFD for its
        // bad bytes rather than stopping the dump.
        text = session_.dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        text += '\n';
    } catch (const std::exception& e) {
        why = e.what();
    }
    // The text is complete before the file is opened, so a dump that throws leaves an older file
    // as it was.
    if (why.empty()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes, so a full disk shows in the stream's state before it is tested.
        out.close();
        if (!out) why = "the file cannot be written";
    }
    if (!why.empty()) {
        dumpFailed_ = true;
        err_ << "badminton: cannot write the dump " << runtime::oneLine(path) << ": "
             << runtime::oneLine(why) << "\n";
    }
}

int FrameDriver::finish() {
    if (!options_.dump.empty()) writeDump(options_.dump);
    // A failed dump outranks a failed screenshot when both happened.
    if (dumpFailed_) return 2;
    return failed_ ? 1 : 0;
}

}  // namespace app
