#pragma once

#include <filesystem>
#include <string>

#include "game/session.h"
#include "runtime/recording_canvas.h"
#include "shell/start_menu.h"

namespace testing_support {

// A fresh save folder under the system's temporary folder, removed afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// The whole game headless, touched where a person would touch.
class Harness {
  public:
    explicit Harness(std::string language = "en", std::string firstScreen = shell::kStartScreen,
                     std::uint64_t seed = 1, bool autopilot = false);

    game::Session& session() { return session_; }
    runtime::World& world() { return session_.world(); }
    state::GameValues& values() { return session_.values(); }
    runtime::RecordingCanvas& canvas() { return canvas_; }
    const std::string& screen() { return session_.world().screenName(); }
    const std::string& saveFolder() const { return folder_.path(); }

    void frames(int n = 1);
    // From now on the frames run without drawing.
    void skipDrawing() { drawing_ = false; }
    // A finger down for one frame and up in the next.
    void tap(double x, double y, int slot = 0);
    void press(int key);  // key down for one frame, up the next
    // Taps the object of a kind where it stands; false when the screen has none.
    bool tapOn(std::string_view kind);
    int sounds(std::string_view name) { return session_.recorded().count(name); }

  private:
    TempFolder folder_;
    game::Session session_;
    runtime::RecordingCanvas canvas_;
    bool drawing_ = true;
};

}  // namespace testing_support
