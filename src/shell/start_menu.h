#pragma once

#include <array>
#include <string_view>

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "shell/activities.h"
#include "shell/text_menu.h"
#include "state/game_object.h"

namespace shell {

// The start screen's controller: a text menu tested and drawn afresh every frame.
class START_GESTION_MENU : public state::GameObject {
  public:
    static constexpr const char* kKind = "START_GESTION_MENU";

    explicit START_GESTION_MENU(const Activities& activities) : activities_(activities) {}

    void create() override;
    void lateStepOverlay() override;
    void draw(runtime::Canvas& canvas) const override;
    void drawOverlay(runtime::Canvas& canvas) const override;

  private:
    Activities activities_;
};

inline constexpr const char* kStartScreen = "H_START";

void registerStartScreen(runtime::Catalog& catalog, const Activities& activities);

// The pictures the start screen shows before any touch, and the fonts it writes with, so that
// a window can make them ready while it opens.
struct StartPicture {
    std::string_view name;
    int frame;
};
inline constexpr StartPicture kStartBackdrop{"BG_Menu", 0};
inline constexpr StartPicture kStartTitle{"Titre_QLW", 1};
inline constexpr std::array<StartPicture, 2> kStartPictures{kStartBackdrop, kStartTitle};
inline constexpr std::array<std::string_view, 1> kStartFonts{kMenuLabelFont};

}  // namespace shell
