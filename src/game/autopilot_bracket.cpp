/*
 * Taps through a tournament's screens by table: a stop pairs a screen's name with its buttons in
 * order of preference. On a call with no finger down and no pause left, play takes the current
 * screen's stop and touches the first listed button that can take a press. The finger, pause and
 * pressed ids carry over between calls, so it must run once per frame.
 */
#include "game/autopilot_bracket.h"

#include <algorithm>
#include <array>

#include "play/match_screens.h"
#include "tournament/bracket_screens.h"
#include "tournament/match_handoff.h"
#include "tournament/match_results.h"
#include "tournament/steppers.h"
#include "tournament/trophy_button.h"

namespace game {

namespace {

template <typename Kind>
constexpr BracketButton once() {
    return {Kind::kKind, Presses::Once};
}

template <typename Kind>
constexpr BracketButton repeatedly() {
    return {Kind::kKind, Presses::Repeatedly};
}

// A confirm stands where its stepper stood: it goes before every step button.
constexpr std::array kStart{
    once<tournament::ButtonTournoi_First_Start>(),
    once<tournament::Confirm_Tournament>(),
    repeatedly<tournament::ButtonTournoi_Init>(),
};

constexpr std::array kResult{
    once<tournament::TOURNOI_Match_Victory>(),
    once<tournament::TOURNOI_Match_Lost>(),
};

constexpr std::array kBracket{
    once<tournament::TOURNOI_Vict>(),
    once<tournament::Confirm_Tournament>(),
    once<tournament::Confirm_TournamentQuarter>(),
    once<tournament::Confirm_TournamentSemi>(),
    once<tournament::Confirm_TournamentFinal>(),
    once<tournament::Confirm_TournamentEnd>(),
    repeatedly<tournament::ButtonTournoi_Init>(),
    repeatedly<tournament::ButtonTournoi2>(),
    repeatedly<tournament::ButtonTournoiQuarter>(),
    repeatedly<tournament::ButtonTournoiQuarter2>(),
    repeatedly<tournament::ButtonTournoiSemi>(),
    repeatedly<tournament::ButtonTournoiSemi2>(),
    repeatedly<tournament::ButtonTournoiFinal>(),
    repeatedly<tournament::ButtonTournoiFinal2>(),
    repeatedly<tournament::ButtonTournoiEnd>(),
};

// The stops only view the arrays above, which last as long as the program.
constexpr std::array kStops{
    BracketStop{tournament::kBracketStartScreen, kStart},
    BracketStop{play::kTournamentMatchScreen, kResult},
    BracketStop{tournament::kBracketScreen, kBracket},
};

runtime::Vec2 middle(const runtime::Object& o) {
    return o.hasBox() ? o.box().center : runtime::Vec2{o.x, o.y};
}

}  // namespace

std::span<const BracketStop> bracketStops() {
    return kStops;
}

void BracketPilot::play(const runtime::World& world, runtime::Input& input) {
    // The release comes before the screen check, so a finger still goes up when its tap has opened
    // another screen.
    if (down_) {
        input.touchUp(kSlot);
        down_ = false;
        pause_ = kPause;
        return;
    }
    if (world.screenName() != screen_) {
        // A person first looks at a screen new to them.
        screen_ = world.screenName();
        pressedOnce_.clear();
        pause_ = kPause;
    }
    // With a pause of 6, a release in call N allows the next touch in call N + 7. A new screen
    // seen in call N falls through to here and counts down at once, so its first touch can come in
    // call N + 6.
    if (pause_ > 0) {
        --pause_;
        return;
    }
    const auto stop = std::ranges::find(kStops, std::string_view(screen_), &BracketStop::screen);
    if (stop == kStops.end()) return;
    for (const BracketButton& b : stop->buttons) {
        const runtime::Object* o = world.find(b.kind);
        if (o == nullptr || !o->touchable) continue;
        const bool once = b.presses == Presses::Once;
        // A button already used is passed over, so a later entry can still be pressed while it
        // stands.
        if (once && std::ranges::find(pressedOnce_, o->id()) != pressedOnce_.end()) continue;
        if (once) pressedOnce_.push_back(o->id());
        input.touchDown(kSlot, middle(*o));
        down_ = true;
        ++presses_;
        return;
    }
}

}  // namespace game
