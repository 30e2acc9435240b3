#pragma once

#include <string_view>

#include "state/game_object.h"

namespace play {

constexpr int kMarkerFrames = 60;
constexpr double kMarkerAnimation = 5;  // sub-pictures per frame
constexpr double kMarkerDepth = -100;

// Shows who is about to serve, 150 pixels from the server toward the net: it stands still,
// pulses, and goes after 60 frames (or once off the screen), served or not.
class ServerMarker : public state::GameObject {
  public:
    static constexpr int kLifeTimer = 0;
    explicit ServerMarker(std::string_view look) : picture_(look) {}
    void create() override;
    void onTimer(int index) override;
    void onLeaveScreen() override;

  private:
    std::string_view picture_;
};

// Above the user's player.
class Message_Service_Bas final : public ServerMarker {
  public:
    static constexpr const char* kKind = "Message_Service_Bas";
    Message_Service_Bas() : ServerMarker("Mess_Service_Bas") {}
};

// Below the opponent.
class Message_Service_Haut final : public ServerMarker {
  public:
    static constexpr const char* kKind = "Message_Service_Haut";
    Message_Service_Haut() : ServerMarker("Mess_Service_Haut") {}
};

}  // namespace play
