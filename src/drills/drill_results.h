#pragma once

#include "drills/drill_kinds.h"
#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/world.h"
#include "shell/picture_button.h"
#include "state/game_object.h"

namespace drills {

// The career result overlay: fixes every drill level's reward when the drill starts, then
// shows the score and, after a win, the reward the win button will pay.
class GEST_BONUS final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GEST_BONUS";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

// The quick-play result overlay: the score only; it touches no profile value.
class GEST_BONUS_DEMO final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GEST_BONUS_DEMO";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

// A drill's end button: silent, and it acts on its first press only, however many touches
// land on it, so nothing is paid twice and the screen is asked for once.
class DrillEndButton : public shell::PictureButton {
  public:
    DrillEndButton() : PictureButton("Bvert_Android", "Bvert_Android_Press", "") {}
    void create() override;

  protected:
    void act() final;
    virtual void finish() = 0;

  private:
    bool done_ = false;
};

// The win button of one drill (TRAIN_C_Win, TRAIN_D_Win, TRAIN_S_Win, TRAIN_SE_Win): in
// career it pays the level's first-win reward, marks the level won and saves the profile
// before going back to the training menu.
class DrillWinButton final : public DrillEndButton {
  public:
    explicit DrillWinButton(const Drill& drill) : drill_(drill) {}
    const Drill& drill() const { return drill_; }

  protected:
    void finish() override;

  private:
    const Drill& drill_;
};

// Back to the training menu, paying nothing.
class TRAIN_Lost final : public DrillEndButton {
  public:
    static constexpr const char* kKind = "TRAIN_Lost";

  protected:
    void finish() override;
};

// The drill whose win button stands on the screen; null while none does.
const Drill* wonDrill(const runtime::World& world);

// The overlays and the end buttons.
void registerDrillResults(runtime::Catalog& catalog);

}  // namespace drills
