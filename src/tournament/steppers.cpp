/*
 * Moves the tournament bracket forward one match at a time. Each frame step settles the pair under
 * the cursor, or hands the user's own pair to a confirm button; each press moves the cursor and
 * may turn the button into the next round's. One class serves every round, guided by its
 * StepperRule, and the cursors n and j live in the shared tournament values.
 */
#include "tournament/steppers.h"

#include <string>

#include "tournament/bracket_run.h"

namespace tournament {

namespace {
// Above the bracket's drawing.
constexpr double kButtonDepth = -900;
}  // namespace

// The rule is kept by reference, so it must outlive the button, as the constants in the header do.
Stepper::Stepper(const StepperRule& rule)
    : PictureButton(std::string(rule.normal), std::string(rule.pressed), ""), rule_(rule) {}

void Stepper::create() {
    PictureButton::create();
    depth = kButtonDepth;
}

bool Stepper::pastUsersMatch() const {
    const auto& t = values().tournament;
    // Strictly greater: while the cursor is still on the user's match, its result must not be
    // decided again.
    return rule_.round == Round::First ? t.n > t.n_Init : t.j > t.j_Init;
}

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
        // Runs again on every frame the cursor rests on this pair, not once per press.
        decide();
        return;
    }
    // The user's pair: its winner comes from the match.
    t.Player_define = side;
    world().create(rule_.confirm, x + kConfirmOffset, y);
    // Stops this button's steps; otherwise the next frame would find the same pair and create
    // another confirm.
    world().deactivate(*this);
}

void Stepper::act() {
    // One move a frame: two fingers at once must not step over the user's pair.
    if (pressedIn_ == world().frameNumber()) return;
    // Starts at UINT64_MAX, so a press in frame 0 is not mistaken for a repeat.
    pressedIn_ = world().frameNumber();
    auto& t = values().tournament;
    bool moved = false;
    if (rule_.round == Round::First) {
        if (!rule_.seeking) t.n_Init = 0;
        moved = advanceRoundOne(t);
    } else {
        moved = advanceLaterRound(t);
    }
    if (!moved) return;
    world().sound().play("Snd_Menu_Select", 10);
    // Judged after the move: with turnAt 23, the press that brings j to 23 is the one that turns
    // the button.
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
