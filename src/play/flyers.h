#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/canvas.h"
#include "state/game_object.h"

namespace play {

// Over the players and gauges, under the buttons.
constexpr double kFlyerDepth = -900;
constexpr int kFlyerHoldFrames = 50;
// A countdown starts here; the flyers shrink over its first second and are gone below.
constexpr double kCountdownStart = 20;
constexpr double kShrinkOver = 19;

// What the flyers of one announcement share, whichever their colour: the hold flag (0 at
// full size, 1 shrinking), the countdown in real seconds and the kind that counts it down.
struct Announcement {
    int state::Flyers::*hold;
    double state::Flyers::*countdown;
    std::string_view countdownKind;
    // Service over comes back within a match: once its flyers are gone, the next one starts
    // at full size again.
    bool recurs;
    // How far right of its creation point the picture stands.
    double drawOffsetX;
};

inline constexpr Announcement kServiceOverCall{&state::Flyers::i_SO, &state::Flyers::myTime,
                                               "o_timer", true, 87};
inline constexpr Announcement kLoveAllCall{&state::Flyers::i_SO1, &state::Flyers::myTime1,
                                           "o_timer1", false, 0};
inline constexpr Announcement kPlayCall{&state::Flyers::i_SO2, &state::Flyers::myTime2, "o_timer2",
                                        false, 87};

// Counts an announcement's countdown down by the real time of every frame.
class Countdown : public state::GameObject {
  public:
    explicit Countdown(const Announcement& call) : call_(call) {}
    void create() override;
    void step() override;
    void draw(runtime::Canvas&) const override {}

  private:
    const Announcement& call_;
};

class o_timer final : public Countdown {
  public:
    static constexpr const char* kKind = "o_timer";
    o_timer() : Countdown(kServiceOverCall) {}
};
class o_timer1 final : public Countdown {
  public:
    static constexpr const char* kKind = "o_timer1";
    o_timer1() : Countdown(kLoveAllCall) {}
};
class o_timer2 final : public Countdown {
  public:
    static constexpr const char* kKind = "o_timer2";
    o_timer2() : Countdown(kPlayCall) {}
};

// An umpire's call: its sound, 50 frames at full size, then a shrink to nothing within one
// second of real time, and gone.
class AnnouncementFlyer : public state::GameObject {
  public:
    static constexpr int kHoldTimer = 0;

    AnnouncementFlyer(const Announcement& call, std::string_view look,
                      std::span<const std::string_view> sounds)
        : call_(call), picture_(look), sounds_(sounds) {}

    void create() override;
    void onTimer(int index) override;
    // Once shrunk to nothing, the flyer goes.
    void lateStep() override;
    void draw(runtime::Canvas& canvas) const override;

  private:
    double scale() const;
    void vanish();

    const Announcement& call_;
    std::string_view picture_;
    std::span<const std::string_view> sounds_;
};

inline constexpr std::string_view kLoveAllSounds[] = {"Snd_LoveAll"};
inline constexpr std::string_view kPlaySounds[] = {"Snd_Play"};
// The normal flyer picks one of two calls at random.
inline constexpr std::string_view kServiceOverSounds[] = {"Snd_ServiceOver_A", "Snd_ServiceOver_B"};
inline constexpr std::string_view kServiceOverPinkSounds[] = {"Snd_ServiceOver"};

class Message_Gameone final : public AnnouncementFlyer {
  public:
    static constexpr const char* kKind = "Message_Gameone";
    Message_Gameone() : AnnouncementFlyer(kLoveAllCall, "Mess_Gameone", kLoveAllSounds) {}
};
class Message_Gameone_Pink final : public AnnouncementFlyer {
  public:
    static constexpr const char* kKind = "Message_Gameone_Pink";
    Message_Gameone_Pink() : AnnouncementFlyer(kLoveAllCall, "Mess_Gameone_Pink", kLoveAllSounds) {}
};
class Message_Play final : public AnnouncementFlyer {
  public:
    static constexpr const char* kKind = "Message_Play";
    Message_Play() : AnnouncementFlyer(kPlayCall, "Mess_Play", kPlaySounds) {}
};
class Message_Play_Pink final : public AnnouncementFlyer {
  public:
    static constexpr const char* kKind = "Message_Play_Pink";
    Message_Play_Pink() : AnnouncementFlyer(kPlayCall, "Mess_Play_Pink", kPlaySounds) {}
};
class Message_Serviceover final : public AnnouncementFlyer {
  public:
    static constexpr const char* kKind = "Message_Serviceover";
    Message_Serviceover()
        : AnnouncementFlyer(kServiceOverCall, "Mess_Service_Over", kServiceOverSounds) {}
};
class Message_Serviceover_Pink final : public AnnouncementFlyer {
  public:
    static constexpr const char* kKind = "Message_Serviceover_Pink";
    Message_Serviceover_Pink()
        : AnnouncementFlyer(kServiceOverCall, "Mess_Service_Over_Pink", kServiceOverPinkSounds) {}
};

// The win or lose flyer: from the game's end until the screen is left, at full size.
class EndFlyer : public state::GameObject {
  public:
    explicit EndFlyer(std::string_view look) : picture_(look) {}
    void create() override;

  private:
    std::string_view picture_;
};

class Message_Lose final : public EndFlyer {
  public:
    static constexpr const char* kKind = "Message_Lose";
    Message_Lose() : EndFlyer("Mess_Lose") {}
};
class Message_Lose_Pink final : public EndFlyer {
  public:
    static constexpr const char* kKind = "Message_Lose_Pink";
    Message_Lose_Pink() : EndFlyer("Mess_Lose_Pink") {}
};
class Message_Victory0 final : public EndFlyer {
  public:
    static constexpr const char* kKind = "Message_Victory0";
    Message_Victory0() : EndFlyer("Mess_Victory0") {}
};
class Message_Victory0_Pink final : public EndFlyer {
  public:
    static constexpr const char* kKind = "Message_Victory0_Pink";
    Message_Victory0_Pink() : EndFlyer("Mess_Victory0_Pink") {}
};

}  // namespace play
