// The window's pacing: real frames of any length become fixed steps of 1/60 s, at most four
// to catch up, each standing for one step's time, only the last one drawn on screen.
#include "app/frame_driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/null_canvas.h"
#include "support/harness.h"
#include "support/param_names.h"

namespace {

constexpr double kStep = 1.0 / 60;

// Notes, for each frame drawn into it, the time that frame stood for.
class StepProbe : public runtime::NullCanvas {
  public:
    explicit StepProbe(const runtime::World& world) : world_(world) {}
    void clear(runtime::Color) override { seen.push_back(world_.services().frameSeconds); }
    std::vector<double> seen;

  private:
    const runtime::World& world_;
};

// A frame driver over a fresh session, with nothing scripted.
struct Rig {
    testing_support::Harness h;
    const app::Options options{};
    const game::Script script{};
    platform::FontBook fonts{h.session().assets()};
    std::ostringstream err;
    app::FrameDriver driver{h.session(), options, script, fonts, err};
};

struct Pace {
    const char* name;
    std::vector<double> frames;  // seconds of real time, one window frame each
    std::vector<int> steps;      // the steps each frame catches up
};

void PrintTo(const Pace& c, std::ostream* os) {
    *os << c.name;
}

const Pace kPaces[] = {
    {"TheFirstFrameStepsAtOnce", {0}, {1}},
    {"OneStepsTimeStepsOnce", {0, 0.017, 0.017}, {1, 1, 1}},
    {"AShortFrameWaitsForTheNext", {0, 0.005, 0.012}, {1, 0, 1}},
    {"TwoAndAHalfStepsStepTwiceAndKeepTheHalf", {0, 0.042, 0.01}, {1, 2, 1}},
    // Six steps' time: four are caught up and the rest dropped, not carried on.
    {"ALongFrameCatchesUpFourAndDropsTheRest", {0, 0.1, 0.001}, {1, 4, 1}},
    {"APauseCatchesUpNoMoreThanFour", {0, 5.0, 0.001}, {1, 4, 1}},
};

class FrameDriverPace : public testing::TestWithParam<Pace> {};

TEST_P(FrameDriverPace, EachStepStandsForOneStepsTime) {
    const Pace& c = GetParam();
    Rig rig;
    app::FrameDriver& driver = rig.driver;
    StepProbe shown(rig.h.world());
    StepProbe hidden(rig.h.world());
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        SCOPED_TRACE("window frame " + std::to_string(i));
        const std::size_t shownBefore = shown.seen.size();
        const std::size_t hiddenBefore = hidden.seen.size();
        EXPECT_EQ(driver.catchUp(c.frames[i], shown, &hidden), c.steps[i]);
        // Only the last step of a catch-up is seen.
        const int drawn = c.steps[i] > 0 ? 1 : 0;
        EXPECT_EQ(shown.seen.size() - shownBefore, static_cast<std::size_t>(drawn));
        EXPECT_EQ(hidden.seen.size() - hiddenBefore, static_cast<std::size_t>(c.steps[i] - drawn));
    }
    int total = 0;
    for (int s : c.steps) total += s;
    EXPECT_EQ(driver.frame(), static_cast<std::uint64_t>(total));
    for (const std::vector<double>* seen : {&shown.seen, &hidden.seen}) {
        for (double seconds : *seen) EXPECT_DOUBLE_EQ(seconds, kStep);
    }
    EXPECT_EQ(rig.err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameDriverPace, testing::ValuesIn(kPaces),
                         testing_support::ByName{});

// Between steps the window sleeps for the time left before the next one.
TEST(FrameDriver, TheTimeToTheNextStepIsWhatTheLastStepsLeft) {
    struct Case {
        const char* what;
        std::vector<double> frames;
        double wait;
    };
    const std::vector<Case> cases = {
        {"just stepped", {0}, kStep},
        {"part of a step gone", {0, 0.005}, kStep - 0.005},
        {"two steps and a half caught up", {0, 0.042}, 3 * kStep - 0.042},
        {"a pause caught up as far as it can be", {0, 5.0}, 0},
    };
    for (const Case& c : cases) {
        Rig rig;
        StepProbe shown(rig.h.world());
        for (double f : c.frames) rig.driver.catchUp(f, shown, nullptr);
        EXPECT_NEAR(rig.driver.secondsToNextStep(), c.wait, 1e-9) << c.what;
    }
}

// The frames asked for end a catch-up part way.
TEST(FrameDriver, ACatchUpStopsAtTheLastFrameAskedFor) {
    testing_support::Harness h;
    app::Options options;
    options.frames = 3;
    const game::Script script;
    platform::FontBook fonts(h.session().assets());
    std::ostringstream err;
    app::FrameDriver driver(h.session(), options, script, fonts, err);
    StepProbe shown(h.world());
    StepProbe hidden(h.world());
    EXPECT_EQ(driver.catchUp(0, shown, &hidden), 1);
    EXPECT_EQ(driver.catchUp(0.1, shown, &hidden), 4);
    EXPECT_EQ(driver.frame(), 3u);
    EXPECT_TRUE(driver.finished());
}

}  // namespace
