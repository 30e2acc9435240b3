#include "play/match_controller.h"

#include "play/match_rules.h"
#include "play/name_tags.h"
#include "play/scoreboards.h"
#include "play/venue.h"
#include "rally/rally.h"

namespace play {

namespace {

constexpr MatchKind kSingleMatch{
    .resultAt = kSingleResultAt,
    .resultDelay = kSingleResultDelay,
};

constexpr MatchKind kTournamentMatch{
    .resultAt = kTournamentResultAt,
    .resultDelay = 0,
};

constexpr int kCareerPoints = 21;

void createFlyer(runtime::World& world, const FlyerColours& flyer, int floor, runtime::Vec2 at) {
    if (const auto kind = flyerFor(flyer, floor)) world.create(*kind, at.x, at.y);
}

void put(runtime::Object& o, runtime::Vec2 at) {
    o.x = at.x;
    o.y = at.y;
}

}  // namespace

GESTION_MATCH_CHALLENGE::GESTION_MATCH_CHALLENGE(const MatchResults& results)
    : MatchController(kSingleMatch, results) {}

GESTION_MATCH::GESTION_MATCH(const MatchResults& results)
    : MatchController(kTournamentMatch, results) {}

void MatchController::create() {
    state::GameValues& v = values();
    // First: the players made below ask the host's rules as they are made.
    host_.emplace(v);
    state::offerRallyHost(*this, *host_);
    world().create(TOURNOI_Background::kKind, x, y);

    v.rally.fanion_Hitbox_LineVORCO = 0;
    v.rally.fanion_Hitbox_Circle_ADV = 0;
    v.flyers.i_SO = 0;
    v.flyers.i_SO1 = 0;
    v.flyers.i_SO2 = 0;
    v.flyers.myTime = 0;
    v.match.i_Coup = kFirstCoup;

    // Quick play keeps the length chosen before the match.
    if (v.shell.DEMO == state::PlayMode::Career) v.match.PointsMAX = kCareerPoints;
    std::string_view overlay;
    if (v.shell.DEMO == state::PlayMode::Career) overlay = results_.careerOverlay;
    if (v.shell.DEMO == state::PlayMode::QuickPlay) overlay = results_.quickOverlay;
    if (!overlay.empty()) world().create(overlay, x, y);

    v.match.Old_Cligno = 0;
    v.match.victory = state::Victory::Running;
    timer[kIntroTimer] = kIntroFrames;

    // The opponent first: its creation makes the landing marker and the aim cross. The
    // scoreboard's creation clears the scores and the pending serve.
    world().create(rally::ADV::kKind, kAdvAt.x, kAdvAt.y);
    world().create(rally::JO::kKind, kJoAt.x, kJoAt.y);
    world().create(Scoreboard_M::kKind, kScoreboardAt.x, kScoreboardAt.y);
    world().create(rally::Hitbox_Circle::kKind, x, y);
    world().create(rally::Hitbox_Circle_ADV::kKind, x, y);
    world().create(Find_Players::kKind, x, y);

    createFlyer(world(), kLoveAllFlyer, v.match.Open_Floor, kLoveAllAt);
}

void MatchController::onTimer(int index) {
    if (index == kIntroTimer) endIntro();
    if (index == kResultTimer) createResultButton();
}

void MatchController::endIntro() {
    state::GameValues& v = values();
    // So that successive matches of one run differ, while a seeded run still repeats.
    world().rng().reseed();
    v.match.serviceover =
        state::ServiceOver{world().rng().range(state::code(state::ServiceOver::OpponentServes),
                                               state::code(state::ServiceOver::UserServes))};
    world().deactivateAll(Find_Players::kKind);
    createFlyer(world(), kPlayFlyer, v.match.Open_Floor, kPlayAt);
}

void MatchController::step() {
    state::GameValues& v = values();
    // A game ends once: a second end would bring a second result button, and with it a
    // result counted twice.
    if (!ended()) {
        const state::Victory winner =
            rally::gameWinner(v.match.scorej, v.match.scoreadv, v.match.PointsMAX);
        if (winner != state::Victory::Running) endGame(winner);
    }
    placeForServe();
}

void MatchController::endGame(state::Victory winner) {
    state::GameValues& v = values();
    winner_ = winner;
    v.match.serviceover = state::ServiceOver::None;
    v.match.victory = winner;
    v.match.scorej = 0;
    v.match.scoreadv = 0;
    createFlyer(world(), winner == state::Victory::UserWon ? kWinFlyer : kLoseFlyer,
                v.match.Open_Floor, kEndFlyerAt);
    if (kind_.resultDelay > 0) {
        timer[kResultTimer] = kind_.resultDelay;
    } else {
        createResultButton();
    }
}

void MatchController::createResultButton() {
    if (!ended()) return;
    const std::string_view button =
        winner_ == state::Victory::UserWon ? results_.wonButton : results_.lostButton;
    world().create(button, kind_.resultAt.x, kind_.resultAt.y);
}

// Every frame until the server takes its stance: a player still running or swinging when
// the point ended is held on its place meanwhile.
void MatchController::placeForServe() {
    state::GameValues& v = values();
    runtime::Object* adv = world().find(rally::ADV::kKind);
    runtime::Object* jo = world().find(rally::JO::kKind);
    if (v.match.serviceover == state::ServiceOver::OpponentServes &&
        v.match.victory != state::Victory::OpponentWon) {
        const ServePlaces& at = servePlaces(state::ServiceOver::OpponentServes, v.match.scoreadv);
        if (adv != nullptr) put(*adv, at.adv);
        if (jo != nullptr) put(*jo, at.jo);
    } else if (v.match.serviceover == state::ServiceOver::UserServes &&
               v.match.victory != state::Victory::UserWon) {
        const ServePlaces& at = servePlaces(state::ServiceOver::UserServes, v.match.scorej);
        if (adv != nullptr) put(*adv, at.adv);
        if (jo != nullptr) put(*jo, at.jo);
        if (auto* opponent = dynamic_cast<rally::ADV*>(adv)) {
            opponent->setState(rally::AdvState::IDLE_ADV);
        }
    }
}

}  // namespace play
