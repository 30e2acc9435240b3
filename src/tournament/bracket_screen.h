#pragma once

#include "runtime/catalog.h"
#include "state/game_object.h"
#include "tournament/bracket_layout.h"

namespace tournament {

// The bracket's frame: drawn every frame from TT and the Open, changing nothing.
class BracketFrame : public state::GameObject {
  public:
    void create() override { depth = kBracketDepth; }
    void draw(runtime::Canvas& canvas) const override;

  protected:
    explicit BracketFrame(BracketScreen screen) : screen_(screen) {}

  private:
    BracketScreen screen_;
};

class AFFICH_TOURNOI_Init final : public BracketFrame {
  public:
    static constexpr const char* kKind = "AFFICH_TOURNOI_Init";
    AFFICH_TOURNOI_Init() : BracketFrame(BracketScreen::FirstRound) {}
};

class AFFICH_TOURNOI final : public BracketFrame {
  public:
    static constexpr const char* kKind = "AFFICH_TOURNOI";
    AFFICH_TOURNOI() : BracketFrame(BracketScreen::Later) {}
};

// The results drawer: the decided winners of TAB_RESULT as they stand, changing nothing (the
// bracket run clears the results when it starts).
class BracketResults : public state::GameObject {
  public:
    void create() override { depth = kBracketDepth; }
    void draw(runtime::Canvas& canvas) const override;

  protected:
    explicit BracketResults(BracketScreen screen) : screen_(screen) {}

  private:
    BracketScreen screen_;
};

class Moteur final : public BracketResults {
  public:
    static constexpr const char* kKind = "Moteur";
    Moteur() : BracketResults(BracketScreen::FirstRound) {}
};

class Moteur2 final : public BracketResults {
  public:
    static constexpr const char* kKind = "Moteur2";
    Moteur2() : BracketResults(BracketScreen::Later) {}
};

// The bracket's drawing kinds (the screens that hold them are the bracket run's).
void registerBracketScreen(runtime::Catalog& catalog);

}  // namespace tournament
