/*
 * Plays the whole game inside the test process, with a seeded session that saves into a temporary
 * folder. Input is handed to the session first and a frame is stepped after it, so a press and its
 * release are each seen by a frame of their own.
 */
#include "support/harness.h"

#include <unistd.h>

#include <atomic>

namespace testing_support {

namespace {
std::string makeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "badminton-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return std::filesystem::temp_directory_path().string();
    return pattern;
}

game::SessionOptions options(const std::string& language, const std::string& firstScreen,
                             std::uint64_t seed, bool autopilot, const std::string& folder) {
    game::SessionOptions o;
    o.autopilot = autopilot;
    o.language = language;
    o.firstScreen = firstScreen;
    o.seed = seed;
    o.saveFolder = folder;
    return o;
}
}  // namespace

TempFolder::TempFolder() : path_(makeFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code form reports a failed removal instead of throwing, which in a destructor
    // would end the test program.
    std::filesystem::remove_all(path_, ignored);
}

// The member order in the header matters: the folder exists before the session that saves there,
// and the session before the canvas that points at its assets. Destruction runs the other way.
Harness::Harness(std::string language, std::string firstScreen, std::uint64_t seed, bool autopilot)
    : session_(options(language, firstScreen, seed, autopilot, folder_.path())),
      canvas_(&session_.assets()) {}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) session_.step(drawing_ ? &canvas_ : nullptr);
}

void Harness::tap(double x, double y, int slot) {
    session_.input().touchDown(slot, {x, y});
    frames(1);
    session_.input().touchUp(slot);
    frames(1);
}

bool Harness::tapOn(std::string_view kind) {
    const runtime::Object* o = session_.world().find(kind);
    if (o == nullptr) return false;
    tap(o->x, o->y);
    return true;
}

void Harness::press(int key) {
    session_.input().keyDown(key);
    frames(1);
    session_.input().keyUp(key);
    frames(1);
}

}  // namespace testing_support
