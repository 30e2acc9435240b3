#pragma once

#include "runtime/catalog.h"
#include "shell/picture_button.h"
#include "tournament/once_button.h"

namespace tournament {

// The tournament match's result buttons act at once, on their first press only: the user
// (won) or the opponent (lost) into TAB_RESULT row j; in career counted and saved.
class TOURNOI_Match_Victory final : public OnceButton {
  public:
    static constexpr const char* kKind = "TOURNOI_Match_Victory";
    TOURNOI_Match_Victory() : OnceButton("Bv_TournoiVictory", "Bv_TournoiVictory_S", "") {}
    void create() override;

  protected:
    void actOnce() override;
};

class TOURNOI_Match_Lost final : public OnceButton {
  public:
    static constexpr const char* kKind = "TOURNOI_Match_Lost";
    TOURNOI_Match_Lost() : OnceButton("Bv_TournoiLost", "Bv_TournoiLost_S", "") {}
    void create() override;

  protected:
    void actOnce() override;
};

// The bracket screen's way out between matches; it counts nothing.
class Return_Tournament final : public OnceButton {
  public:
    static constexpr const char* kKind = "Return_Tournament";
    Return_Tournament() : OnceButton("BACK_Tournoi", "BACK_Tournoi_Press", "Snd_Menu_Valid") {}
    void create() override;

  protected:
    void actOnce() override;
};

void registerMatchResults(runtime::Catalog& catalog);

}  // namespace tournament
