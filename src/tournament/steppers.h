#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/catalog.h"
#include "shell/picture_button.h"

namespace tournament {

enum class Round { First, Later };

// When a press turns a step button into the next round's.
enum class Turn {
    Never,
    RoundOneDone,  // n reaches 32
    AtJ,           // j reaches turnAt: the cursor arrives at the round's last match
    FirstPress,
};

struct StepperRule {
    Round round;
    bool seeking;  // looks for the user's pair; else finishes a round the user has played
    std::string_view normal;
    std::string_view pressed;
    std::string_view confirm;  // the seeking stepper's confirm
    Turn turn;
    int turnAt;
    std::string_view turnsInto;
};

// A confirm stands this far to the right of the step button that shows it.
constexpr double kConfirmOffset = 260;

// A step button: every frame it decides the pair under the cursor (or, seeking, shows the
// user's confirm and stands aside); a press moves the cursor to the next match.
class Stepper : public shell::PictureButton {
  public:
    explicit Stepper(const StepperRule& rule);
    void create() override;
    void step() override;

  protected:
    void act() override;

  private:
    bool pastUsersMatch() const;
    void decide();

    const StepperRule& rule_;
    std::uint64_t pressedIn_ = UINT64_MAX;
};

// The round-1 seeking stepper and the one that ends round 1 after the user's match.
class ButtonTournoi_Init final : public Stepper {
  public:
    static constexpr const char* kKind = "ButtonTournoi_Init";
    ButtonTournoi_Init();
};
class ButtonTournoi2 final : public Stepper {
  public:
    static constexpr const char* kKind = "ButtonTournoi2";
    ButtonTournoi2();
};
// Each later stepper is named after the column its winners enter: Quarter decides round 2.
class ButtonTournoiQuarter final : public Stepper {
  public:
    static constexpr const char* kKind = "ButtonTournoiQuarter";
    ButtonTournoiQuarter();
};
class ButtonTournoiQuarter2 final : public Stepper {
  public:
    static constexpr const char* kKind = "ButtonTournoiQuarter2";
    ButtonTournoiQuarter2();
};
class ButtonTournoiSemi final : public Stepper {
  public:
    static constexpr const char* kKind = "ButtonTournoiSemi";
    ButtonTournoiSemi();
};
class ButtonTournoiSemi2 final : public Stepper {
  public:
    static constexpr const char* kKind = "ButtonTournoiSemi2";
    ButtonTournoiSemi2();
};
class ButtonTournoiFinal final : public Stepper {
  public:
    static constexpr const char* kKind = "ButtonTournoiFinal";
    ButtonTournoiFinal();
};
class ButtonTournoiFinal2 final : public Stepper {
  public:
    static constexpr const char* kKind = "ButtonTournoiFinal2";
    ButtonTournoiFinal2();
};
class ButtonTournoiEnd final : public Stepper {
  public:
    static constexpr const char* kKind = "ButtonTournoiEnd";
    ButtonTournoiEnd();
};

void registerSteppers(runtime::Catalog& catalog);

}  // namespace tournament
