// Every place in a career that raises a count the save file keeps, played with every such
// count at the load's cap and one below it: a raised count stops at the cap, so what is
// saved loads back as it was played, and a second load changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "challenge/results.h"
#include "drills/drill_kinds.h"
#include "drills/drill_results.h"
#include "runtime/file_text.h"
#include "shell/profile.h"
#include "shell/save_keys.h"
#include "support/harness.h"
#include "support/param_names.h"
#include "tournament/bracket_run.h"
#include "tournament/bracket_screens.h"
#include "tournament/match_results.h"
#include "tournament/trophy_button.h"

namespace {

using testing_support::Harness;

constexpr int kCap = state::kMaxProfileCount;
constexpr int kOpponent = 5;  // a challenge whose first win pays every skill
constexpr int kOpen = 6;
constexpr int kDrillLevel = 3;
constexpr const char* kOpenWins = "Tournoi 250 Wins  6";

using Counts = std::map<std::string, int>;

// A count a load cuts to the cap.
bool capped(const shell::SaveKey& k) {
    return k.slot != shell::SaveSlot::Text && k.check == shell::LoadCheck::Clamp && k.high == kCap;
}

// The capped counts by their save keys.
Counts cappedCounts(const state::GameValues& g) {
    Counts counts;
    for (const shell::SaveKey& k : shell::kSaveKeys) {
        if (capped(k)) counts[std::string(k.key.view())] = shell::numberOf(g.profile, k);
    }
    return counts;
}

void setCappedCounts(state::GameValues& g, int value) {
    for (const shell::SaveKey& k : shell::kSaveKeys) {
        if (capped(k)) shell::numberOf(g.profile, k) = value;
    }
}

// An empty career screen, so a button made on it is the only thing a tap can reach.
void emptyCareerScreen(Harness& h) {
    h.values().shell.DEMO = state::PlayMode::Career;
    for (runtime::Object* o : h.world().objects()) h.world().destroy(*o);
    h.frames(1);
}

void press(Harness& h, std::string_view kind, int settleFrames = 1) {
    h.world().create(kind, 420, 750);
    h.frames(1);
    ASSERT_TRUE(h.tapOn(kind)) << kind;
    h.frames(settleFrames);
}

constexpr int kResultSettles = challenge::kResultWait + 5;

void challengeWin(Harness& h) {
    emptyCareerScreen(h);
    h.values().shell.CPU_ADV = kOpponent;
    h.world().create(challenge::GEST_BONUS_MATCH_CHALLENGE::kKind, 0, 0);
    press(h, challenge::MATCH_Return_MenuMatch_Vict::kKind, kResultSettles);
}

void challengeLoss(Harness& h) {
    emptyCareerScreen(h);
    press(h, challenge::MATCH_Return_MenuMatch_Lost::kKind, kResultSettles);
}

void challengeQuit(Harness& h) {
    emptyCareerScreen(h);
    press(h, challenge::Match_Quit::kKind);
}

void openMatchWin(Harness& h) {
    emptyCareerScreen(h);
    press(h, tournament::TOURNOI_Match_Victory::kKind);
}

void openMatchLoss(Harness& h) {
    emptyCareerScreen(h);
    press(h, tournament::TOURNOI_Match_Lost::kKind);
}

// The bracket resumes after a won final: the Open counts its champion.
void openChampion(Harness& h) {
    auto& g = h.values();
    g.shell.DEMO = state::PlayMode::Career;
    g.shell.CPU_ADV = kOpen;
    g.tournament.i_Tour = 5;
    g.tournament.TAB_RESULT[tournament::kChampionRow].marker = 6;
    h.world().enter(tournament::kBracketScreen);
    h.frames(1);
}

void openTrophy(Harness& h) {
    openChampion(h);
    ASSERT_TRUE(h.tapOn(tournament::TOURNOI_Vict::kKind));
    h.frames(kResultSettles);
}

void drillWin(Harness& h) {
    emptyCareerScreen(h);
    h.values().practice.NB_LEVEL = kDrillLevel;
    h.world().create(drills::GEST_BONUS::kKind, 0, 0);
    press(h, drills::kDriveDrill.winButton);
}

struct Raise {
    const char* name;
    void (*play)(Harness& h);
    std::vector<std::string> raises;  // the save keys of the counts it raises
};

void PrintTo(const Raise& r, std::ostream* os) {
    *os << r.name;
}

const std::vector<std::string> kSkills{"XP_Clear", "XP_Drop",  "XP_Drive",
                                       "XP_Serve", "XP_Speed", "XP_Stamina"};

std::vector<std::string> with(std::vector<std::string> keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

const Raise kRaises[] = {
    {"ChallengeWin", challengeWin, with(kSkills, {"XP_General", "Wins"})},
    {"ChallengeLoss", challengeLoss, {"Lost"}},
    {"ChallengeQuit", challengeQuit, {"Lost"}},
    {"OpenMatchWin", openMatchWin, {"Wins"}},
    {"OpenMatchLoss", openMatchLoss, {"Lost"}},
    {"OpenChampion", openChampion, {kOpenWins}},
    {"OpenTrophy", openTrophy, with(kSkills, {"XP_General", "Wins", kOpenWins})},
    {"DrillWin", drillWin, {"XP_Drive", "XP_Speed", "XP_Stamina", "XP_General"}},
};

class CountsAtTheCap : public testing::TestWithParam<Raise> {};

TEST_P(CountsAtTheCap, ARaisedCountStopsAtTheCapAndLoadsBackTheSame) {
    const Raise& r = GetParam();
    for (const int start : {kCap, kCap - 1}) {
        SCOPED_TRACE("every count at " + std::to_string(start));
        Harness h;
        setCappedCounts(h.values(), start);
        Counts expected = cappedCounts(h.values());
        for (const std::string& key : r.raises) {
            ASSERT_TRUE(expected.contains(key)) << key << " is no capped count";
            expected[key] = kCap;
        }

        r.play(h);
        EXPECT_EQ(cappedCounts(h.values()), expected);

        const auto saved = runtime::readFileText(shell::saveFilePath(h.world()));
        ASSERT_TRUE(saved) << "the raise was not saved";
        state::GameValues loaded;
        ASSERT_TRUE(shell::loadProfileText(loaded, *saved));
        EXPECT_EQ(cappedCounts(loaded), expected) << "what was saved loads back otherwise";
        EXPECT_EQ(shell::renderProfile(loaded), *saved) << "the next save writes otherwise";
    }
}

INSTANTIATE_TEST_SUITE_P(Career, CountsAtTheCap, testing::ValuesIn(kRaises),
                         testing_support::ByName{});

}  // namespace
