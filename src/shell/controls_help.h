#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "shell/picture_button.h"
#include "state/game_object.h"
#include "state/rally_host.h"

namespace shell {

// How the help screens host their live player: all three strokes to try, no serve, no
// score, and the player over the page's panel.
class HelpHost final : public state::RallyHost {
  public:
    state::Strokes strokes() const override { return state::kAllStrokes; }
    state::ServeCourt serveCourt() const override { return state::ServeCourt::AsSet; }
    state::Landing landing() const override { return state::Landing::Nothing; }
    state::PlayerStand playerStand() const override { return state::PlayerStand::OverHelpPage; }
};

// A help screen's controller: it readies the rally values the live player reads, creates
// the player and draws the page that Curseur shows.
class HelpController : public state::GameObject {
  public:
    explicit HelpController(bool quickPlay) : quickPlay_(quickPlay) {}

    void create() override;
    void draw(runtime::Canvas& canvas) const override;

  private:
    bool quickPlay_;
    HelpHost host_;
};

// The career help: the saved player's skills stay as they are.
class GESTION_HELP final : public HelpController {
  public:
    static constexpr const char* kKind = "GESTION_HELP";
    GESTION_HELP() : HelpController(false) {}
};

// The quick-play help: its player has no skills.
class GESTION_HELP_DEMO final : public HelpController {
  public:
    static constexpr const char* kKind = "GESTION_HELP_DEMO";
    GESTION_HELP_DEMO() : HelpController(true) {}
};

// The page arrows. At a stop they still sound, and the page stays.
class H_Arrow_Left final : public PictureButton {
  public:
    static constexpr const char* kKind = "H_Arrow_Left";
    H_Arrow_Left()
        : PictureButton("MATCH_Arrow_Left", "MATCH_Arrow_Left_Press", "Snd_Menu_Select") {}
    void create() override;

  protected:
    void act() override;
};

class H_Arrow_Right final : public PictureButton {
  public:
    static constexpr const char* kKind = "H_Arrow_Right";
    H_Arrow_Right()
        : PictureButton("MATCH_Arrow_Right", "MATCH_Arrow_Right_Press", "Snd_Menu_Select") {}
    void create() override;

  protected:
    void act() override;
};

// The court under a help screen: the half where the player runs, and the page's panel.
class HELP_Court final : public state::GameObject {
  public:
    static constexpr const char* kKind = "HELP_Court";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

// Where the help screens place their own objects.
inline constexpr runtime::Vec2 kHelpArrowLeftAt{72, 310};
inline constexpr runtime::Vec2 kHelpArrowRightAt{768, 310};
inline constexpr runtime::Vec2 kHelpBackAt{124, 52};
inline constexpr runtime::Vec2 kHelpPlayerAt{400, 800};
// The aim cross waits over the far court until an aim moves it.
inline constexpr runtime::Vec2 kHelpCrossAt{416, 192};

// VIII_HELP and VIII_HELP_DEMO with their controllers, arrows and backdrop.
inline constexpr const char* kHelpScreen = "VIII_HELP";
inline constexpr const char* kHelpDemoScreen = "VIII_HELP_DEMO";

void registerControlsHelp(runtime::Catalog& catalog);

}  // namespace shell
