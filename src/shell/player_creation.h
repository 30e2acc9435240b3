#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "state/game_object.h"

namespace shell {

// The player creation screen's controller: the chosen country and the screen's still parts.
// The quick-play twin draws the same under its tag.
class GESTION_EDIT_PLAYER : public state::GameObject {
  public:
    static constexpr const char* kKind = "GESTION_EDIT_PLAYER";

    void create() override;
    void draw(runtime::Canvas& canvas) const override;

  protected:
    virtual bool quickPlay() const { return false; }
};

class GESTION_EDIT_PLAYER_DEMO : public GESTION_EDIT_PLAYER {
  public:
    static constexpr const char* kKind = "GESTION_EDIT_PLAYER_DEMO";

  protected:
    bool quickPlay() const override { return true; }
};

// The player creation screen and its quick-play twin.
inline constexpr const char* kPlayerCreationScreen = "II_EDIT_PLAYER";
inline constexpr const char* kPlayerCreationDemoScreen = "II_EDIT_PLAYER_DEMO";

// Registers both screens and their objects.
void registerPlayerCreation(runtime::Catalog& catalog);

}  // namespace shell
