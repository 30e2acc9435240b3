/*
 * Moves the bracket on from match to match with buttons that share one class and differ by their
 * StepperRule. A seeking stepper decides the pair under the cursor until that pair holds the user,
 * then creates its confirm and deactivates itself. The other sort decides pairs only once the
 * cursor is past the user's match. A press advances the cursor, kept in the shared tournament
 * values as n in round one and j later, and may turn the object into the next round's kind.
 */
#include "tournament/steppers.h"

#include <string>

#include "tournament/bracket_run.h"
#include "tournament/match_handoff.h"

namespace tournament {

namespace {
// Above the bracket's drawing.
constexpr double kButtonDepth = -900;

// Each round's step buttons: the one seeking the user's pair, with the confirm it shows, and
// the one finishing a round the user has played, with the button it turns into.
constexpr StepperRule kRoundOneSeeking{
    .round = Round::First,
    .seeking = true,
    .normal = "Bv_TournoiStart",
    .pressed = "BvTournoiStart_S",
    .confirm = Confirm_Tournament::kKind,
    .turn = Turn::RoundOneDone,
    .turnAt = 0,
    .turnsInto = ButtonTournoiQuarter::kKind,
};

// The confirm is not read here: with seeking false, step returns before it would create one.
constexpr StepperRule kRoundOneRest{
    .round = Round::First,
    .seeking = false,
    .normal = "Bv_TournoiStart",
    .pressed = "BvTournoiStart_S",
    .confirm = "",
    .turn = Turn::RoundOneDone,
    .turnAt = 0,
    .turnsInto = ButtonTournoiQuarter::kKind,
};

// With Turn::Never a press only moves the cursor, and turnAt and turnsInto are not read. This
// stepper gives way by showing its confirm.
constexpr StepperRule kRoundTwoSeeking{
    .round = Round::Later,
    .seeking = true,
    .normal = "Bv_Tournoi_Rd2_Match",
    .pressed = "Bv_Tournoi_Rd2_Match_Press",
    .confirm = Confirm_TournamentQuarter::kKind,
    .turn = Turn::Never,
    .turnAt = 0,
    .turnsInto = "",
};

// The press that brings j to 23 turns the button, so the pair at 23 is left for ButtonTournoiSemi
// to decide.
constexpr StepperRule kRoundTwoRest{
    .round = Round::Later,
    .seeking = false,
    .normal = "Bv_Tournoi_Rd2_Match",
    .pressed = "Bv_Tournoi_Rd2_Match_Press",
    .confirm = "",
    .turn = Turn::AtJ,
    .turnAt = 23,
    .turnsInto = ButtonTournoiSemi::kKind,
};

constexpr StepperRule kQuarterSeeking{
    .round = Round::Later,
    .seeking = true,
    .normal = "Bv_Tournoi_Q_Match",
    .pressed = "Bv_Tournoi_Q_Match_Press",
    .confirm = Confirm_TournamentSemi::kKind,
    .turn = Turn::Never,
    .turnAt = 0,
    .turnsInto = "",
};

constexpr StepperRule kQuarterRest{
    .round = Round::Later,
    .seeking = false,
    .normal = "Bv_Tournoi_Q_Match",
    .pressed = "Bv_Tournoi_Q_Match_Press",
    .confirm = "",
    .turn = Turn::AtJ,
    .turnAt = 27,
    .turnsInto = ButtonTournoiFinal::kKind,
};

constexpr StepperRule kSemiSeeking{
    .round = Round::Later,
    .seeking = true,
    .normal = "FOtournoi2",
    .pressed = "FOtournoi2_Press",
    .confirm = Confirm_TournamentFinal::kKind,
    .turn = Turn::Never,
    .turnAt = 0,
    .turnsInto = "",
};

// The first press that moves the cursor turns the button, whatever j is, so turnAt is not read.
constexpr StepperRule kSemiRest{
    .round = Round::Later,
    .seeking = false,
    .normal = "STtournoi",
    .pressed = "STtournoi_Press",
    .confirm = "",
    .turn = Turn::FirstPress,
    .turnAt = 0,
    .turnsInto = ButtonTournoiEnd::kKind,
};

constexpr StepperRule kFinalSeeking{
    .round = Round::Later,
    .seeking = true,
    .normal = "Bv_Tournoi_Play_F",
    .pressed = "Bv_Tournoi_Play_F_Press",
    .confirm = Confirm_TournamentEnd::kKind,
    .turn = Turn::Never,
    .turnAt = 0,
    .turnsInto = "",
};

}  // namespace

// The rule is held by reference and must outlive the button; the constants above last as long as
// the program.
Stepper::Stepper(const StepperRule& rule)
    : PictureButton(std::string(rule.normal), std::string(rule.pressed), ""), rule_(rule) {}

void Stepper::create() {
    PictureButton::create();
    depth = kButtonDepth;
}

// Strictly greater, since the user's own match gets its winner from play. With j_Init at 18, j 18
// gives false and 19 gives true.
bool Stepper::pastUsersMatch() const {
    const auto& t = values().tournament;
    return rule_.round == Round::First ? t.n > t.n_Init : t.j > t.j_Init;
}

// Reached again every frame while the cursor rests, so the same pair is handed over repeatedly
// until a press moves on.
void Stepper::decide() {
    auto& t = values().tournament;
    if (rule_.round == Round::First) {
        decideRoundOne(t);
    } else {
        decideLaterRound(t);
    }
}

void Stepper::step() {
    auto& t = values().tournament;
    if (!rule_.seeking) {
        if (pastUsersMatch()) decide();
        return;
    }
    const Side side = rule_.round == Round::First ? userInRoundOne(t) : userInLaterRound(t);
    if (side == kNoUser) {
        decide();
        return;
    }
    // The user's pair: its winner comes from the match.
    t.Player_define = side;
    world().create(rule_.confirm, x + kConfirmOffset, y);
    // Without this the next step would find the user's pair again and create a second confirm.
    world().deactivate(*this);
}

void Stepper::act() {
    // One move a frame: two fingers at once must not step over the user's pair.
    if (pressedIn_ == world().frameNumber()) return;
    // Noted before the move, so a press that moves nothing also uses up its frame. The starting
    // value UINT64_MAX lets the first press through even in frame 0.
    pressedIn_ = world().frameNumber();
    auto& t = values().tournament;
    bool moved = false;
    if (rule_.round == Round::First) {
        // With the mark at 0, pastUsersMatch holds for every n above 0.
        if (!rule_.seeking) t.n_Init = 0;
        moved = advanceRoundOne(t);
    } else {
        moved = advanceLaterRound(t);
    }
    // A cursor that did not move makes no sound and cannot turn the button, not even under
    // FirstPress.
    if (!moved) return;
    world().sound().play("Snd_Menu_Select", 10);
    bool turns = false;
    switch (rule_.turn) {
        case Turn::Never:
            break;
        case Turn::RoundOneDone:
            turns = t.n >= kRoundOneEnd;
            break;
        case Turn::AtJ:
            turns = t.j == rule_.turnAt;
            break;
        case Turn::FirstPress:
            turns = true;
            break;
    }
    // Nothing of this object is touched after it has turned.
    if (turns) world().changeKind(*this, rule_.turnsInto);
}

// Each constructor ties a kind to its rule. Kinds ending in 2 take the rules that finish a round
// after the user's match.
ButtonTournoi_Init::ButtonTournoi_Init() : Stepper(kRoundOneSeeking) {}
ButtonTournoi2::ButtonTournoi2() : Stepper(kRoundOneRest) {}
ButtonTournoiQuarter::ButtonTournoiQuarter() : Stepper(kRoundTwoSeeking) {}
ButtonTournoiQuarter2::ButtonTournoiQuarter2() : Stepper(kRoundTwoRest) {}
ButtonTournoiSemi::ButtonTournoiSemi() : Stepper(kQuarterSeeking) {}
ButtonTournoiSemi2::ButtonTournoiSemi2() : Stepper(kQuarterRest) {}
ButtonTournoiFinal::ButtonTournoiFinal() : Stepper(kSemiSeeking) {}
ButtonTournoiFinal2::ButtonTournoiFinal2() : Stepper(kSemiRest) {}
ButtonTournoiEnd::ButtonTournoiEnd() : Stepper(kFinalSeeking) {}

// The kinds named by turnsInto must all be registered here, since changeKind gets them only by
// name. No rule turns into a kind ending in 2.
void registerSteppers(runtime::Catalog& catalog) {
    catalog.addKind<ButtonTournoi_Init>();
    catalog.addKind<ButtonTournoi2>();
    catalog.addKind<ButtonTournoiQuarter>();
    catalog.addKind<ButtonTournoiQuarter2>();
    catalog.addKind<ButtonTournoiSemi>();
    catalog.addKind<ButtonTournoiSemi2>();
    catalog.addKind<ButtonTournoiFinal>();
    catalog.addKind<ButtonTournoiFinal2>();
    catalog.addKind<ButtonTournoiEnd>();
}

}  // namespace tournament
