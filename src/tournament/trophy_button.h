#pragma once

#include "challenge/results.h"
#include "runtime/catalog.h"

namespace tournament {

// The frames between the trophy's last press and its effects.
constexpr int kTrophyWait = 30;

// The trophy after a won final. Its wait's end ends the tournament once: in career it counts
// one more win, pays the Open's first-win reward, marks the Open won and saves; quick play
// changes nothing of the profile.
class TOURNOI_Vict final : public challenge::ResultButton {
  public:
    static constexpr const char* kKind = "TOURNOI_Vict";
    TOURNOI_Vict() : ResultButton(kTrophyWait) {}
    void create() override;

  protected:
    void settle() override;
};

// The trophy and both reward overlays.
void registerTrophy(runtime::Catalog& catalog);

}  // namespace tournament
