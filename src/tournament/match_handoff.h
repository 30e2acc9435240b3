#pragma once

#include <string_view>

#include "runtime/catalog.h"
#include "state/game_values.h"
#include "tournament/once_button.h"
#include "tournament/steppers.h"

namespace tournament {

// The one skill value of every opponent of Open index cpuAdv (its tier's).
int opponentSkill(int cpuAdv);

// Writes both sides of the user's pending match (the pair under the cursor, the user on the
// side Player_define names), keeps its cursor and round and writes the tier's skills.
// False, writing nothing, when the cursor stands outside its table.
bool handOffMatch(state::GameValues& g, Round round, int iTour);

struct ConfirmRule {
    Round round;
    int iTour;  // the round of the user's match, 1 to 5
    std::string_view normal;
    std::string_view pressed;
};

// A round's confirm: hands the user's match to MATCH.
class Confirm : public OnceButton {
  public:
    explicit Confirm(const ConfirmRule& rule);
    void create() override;

  protected:
    void actOnce() override;

  private:
    const ConfirmRule& rule_;
};

// clang-format off
inline constexpr ConfirmRule kConfirmRoundOne{.round = Round::First, .iTour = 1, .normal = "Bv_TournoiConfirm", .pressed = "Bv_TournoiConfirm_S"};
inline constexpr ConfirmRule kConfirmRoundTwo{.round = Round::Later, .iTour = 2, .normal = "Bv_Tournoi_Play_Rd2", .pressed = "Bv_Tournoi_Play_Rd2_Press"};
inline constexpr ConfirmRule kConfirmQuarter{.round = Round::Later, .iTour = 3, .normal = "Bv_Tournoi_Play_Q", .pressed = "Bv_Tournoi_Play_Q_Press"};
inline constexpr ConfirmRule kConfirmSemi{.round = Round::Later, .iTour = 4, .normal = "Bv_Tournoi_Play_S", .pressed = "Bv_Tournoi_Play_S_Press"};
inline constexpr ConfirmRule kConfirmFinal{.round = Round::Later, .iTour = 5, .normal = "Bv_Tournoi_Play_F", .pressed = "Bv_Tournoi_Play_F_Press"};
// clang-format on

class Confirm_Tournament final : public Confirm {
  public:
    static constexpr const char* kKind = "Confirm_Tournament";
    Confirm_Tournament() : Confirm(kConfirmRoundOne) {}
};
// Named, as the steppers are, after the column the winner enters.
class Confirm_TournamentQuarter final : public Confirm {
  public:
    static constexpr const char* kKind = "Confirm_TournamentQuarter";
    Confirm_TournamentQuarter() : Confirm(kConfirmRoundTwo) {}
};
class Confirm_TournamentSemi final : public Confirm {
  public:
    static constexpr const char* kKind = "Confirm_TournamentSemi";
    Confirm_TournamentSemi() : Confirm(kConfirmQuarter) {}
};
class Confirm_TournamentFinal final : public Confirm {
  public:
    static constexpr const char* kKind = "Confirm_TournamentFinal";
    Confirm_TournamentFinal() : Confirm(kConfirmSemi) {}
};
class Confirm_TournamentEnd final : public Confirm {
  public:
    static constexpr const char* kKind = "Confirm_TournamentEnd";
    Confirm_TournamentEnd() : Confirm(kConfirmFinal) {}
};

void registerMatchHandOff(runtime::Catalog& catalog);

}  // namespace tournament
