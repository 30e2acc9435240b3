// Every kind and screen name the game asks for or a part hands in is one that some part of
// the game registers, and the code names it by its owner's constant.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/session.h"
#include "play/match_controller.h"
#include "play/match_rules.h"
#include "runtime/null_canvas.h"
#include "shell/start_menu.h"
#include "state/rally_host.h"
#include "support/harness.h"

namespace {

// Names the code may ask for that nothing registers: what the user's player runs into,
// which no screen holds.
const std::set<std::string, std::less<>> kStillToBuild{
    "JO_Obstacle",
};

bool known(const runtime::Catalog& catalog, std::string_view name) {
    return catalog.hasKind(name) || catalog.hasScreen(name) || kStillToBuild.contains(name);
}

std::filesystem::path sourceFolder() {
    return std::filesystem::path(BADMINTON_DATA_DIR).parent_path() / "src";
}

struct NameUse {
    std::string name;
    std::string where;
};

constexpr std::string_view kCalls[] = {"goTo",          "exists",    "find",          "all",
                                       "count",         "create",    "createIfNamed", "activateAll",
                                       "deactivateAll", "changeKind"};

bool identifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The text literal a call's arguments open with, or that follows one plain first argument
// (`world`, `world()`): `goTo("H_START")`, `createIfNamed(world(), "SL", ...)`.
std::optional<std::string> literalArgument(std::string_view args) {
    std::size_t i = args.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    if (args[i] != '"') {
        const std::size_t comma = args.find(',', i);
        if (comma == std::string_view::npos) return std::nullopt;
        const std::string_view first = args.substr(i, comma - i);
        const std::size_t open = first.find('(');
        const bool plain = first.find_first_of("\"),") == std::string_view::npos &&
                           (open == std::string_view::npos || first.substr(open) == "()");
        if (!plain) return std::nullopt;
        i = args.find_first_not_of(' ', comma + 1);
        if (i == std::string_view::npos || args[i] != '"') return std::nullopt;
    }
    const std::size_t end = args.find('"', i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(args.substr(i + 1, end - i - 1));
}

struct CallScan {
    int calls = 0;
    std::vector<NameUse> literals;  // names written as string literals straight into them
};

CallScan scanCalls() {
    CallScan scan;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder())) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            for (std::string_view call : kCalls) {
                const std::string opening = std::string(call) + "(";
                for (std::size_t at = line.find(opening); at != std::string::npos;
                     at = line.find(opening, at + 1)) {
                    if (at > 0 && identifierChar(line[at - 1])) continue;
                    ++scan.calls;
                    const auto name =
                        literalArgument(std::string_view(line).substr(at + opening.size()));
                    if (!name) continue;
                    scan.literals.push_back(
                        {*name, entry.path().filename().string() + ":" + std::to_string(number)});
                }
            }
        }
    }
    return scan;
}

// A kind or screen reaches the world's calls by its owner's constant, so that the includes
// show who names whom; a name spelled there again is a fault even while it is registered.
TEST(Names, NoCallSpellsAKindOrScreen) {
    const CallScan scan = scanCalls();
    EXPECT_GT(scan.calls, 100) << "the scan found hardly any calls: has the source moved?";
    for (const NameUse& use : scan.literals) ADD_FAILURE() << use.name << " at " << use.where;
}

TEST(Names, EveryScreensObjectsAreRegistered) {
    game::Session session({});
    for (const std::string& name : session.catalog().screenNames()) {
        for (const runtime::Placement& p : session.catalog().screen(name)->objects) {
            EXPECT_TRUE(known(session.catalog(), p.kind)) << p.kind << " on " << name;
        }
    }
}

// The code names screens by constants; scripts, dumps and the menus' wiring by these
// names, the game's own, which the constants must keep.
TEST(Names, TheScreensAreTheGamesOwn) {
    const std::set<std::string> expected{
        "H_START",
        "I_ACCUEIL",
        "II_EDIT_PLAYER",
        "II_EDIT_PLAYER_DEMO",
        "III_MENU_PRINCIPAL",
        "III_MENU_PRINCIPAL_DEMO",
        "IV_MY_PLAYER",
        "IV_MY_PLAYER_DEMO",
        "V_MENU_TRAINING",
        "V_MENU_TRAINING_DEMO",
        "VI_MENU_MATCH",
        "VI_MENU_MATCH_DEMO",
        "VII_MENU_TOURNOI",
        "VII_MENU_TOURNOI_DEMO",
        "VII_MENU_TOURNOI_DEMO_2",
        "VIII_HELP",
        "VIII_HELP_DEMO",
        "MATCH_CHALLENGE",
        "MATCH",
        "PRACTICE_CLEAR",
        "PRACTICE_DROP",
        "PRACTICE_DRIVE",
        "PRACTICE_SERVE",
        "TOURNOI_Init",
        "TOURNOI",
    };
    game::Session session({});
    const std::vector<std::string> names = session.catalog().screenNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
}

// What a screen's host hands in is registered: its rally host's flyer on every floor, its
// server markers and feeder, and a match's result kinds.
TEST(Names, EveryKindAHostHandsInIsRegistered) {
    int hosts = 0;
    int matches = 0;
    game::Session session({});
    const runtime::Catalog& catalog = session.catalog();
    const auto expectKnown = [&](std::string_view kind, const std::string& screen) {
        if (!kind.empty()) {
            EXPECT_TRUE(catalog.hasKind(kind)) << kind << " on " << screen;
        }
    };
    for (const std::string& screen : catalog.screenNames()) {
        testing_support::Harness g;
        g.world().enter(screen);
        if (const state::RallyHost* host = state::rallyHost(g.world())) {
            ++hosts;
            expectKnown(host->serverMarker(state::Side::User), screen);
            expectKnown(host->serverMarker(state::Side::Opponent), screen);
            expectKnown(host->feeder(), screen);
            for (int floor = 0; floor < play::kFloors; ++floor) {
                g.values().match.Open_Floor = floor;
                expectKnown(host->serviceOverFlyer(), screen);
            }
        }
        for (const runtime::Object* o : g.world().objects()) {
            const auto* match = dynamic_cast<const play::MatchController*>(o);
            if (match == nullptr) continue;
            ++matches;
            const play::MatchResults& r = match->results();
            for (std::string_view kind :
                 {r.careerOverlay, r.quickOverlay, r.lostButton, r.wonButton}) {
                expectKnown(kind, screen);
            }
            EXPECT_FALSE(r.lostButton.empty() || r.wonButton.empty()) << screen;
        }
    }
    // Both match screens, both help screens and the four drills.
    EXPECT_GE(hosts, 8);
    EXPECT_EQ(matches, 2);
}

// Every screen entered afresh, each of its buttons pressed in turn, frames stepped with the
// scripted user on the court: every name asked for on the way is registered.
TEST(Names, EveryNameAskedForWhilePlayingIsRegistered) {
    std::set<std::string> unknown;
    std::vector<std::string> screens;
    int pressed = 0;
    {
        game::Session probe({});
        screens = probe.catalog().screenNames();
    }
    for (const std::string& screen : screens) {
        std::vector<std::string> buttons;
        {
            testing_support::Harness g("en", shell::kStartScreen, 3, true);
            g.world().watchUnknownNames([&](std::string_view n) { unknown.emplace(n); });
            g.world().enter(screen);
            const auto gather = [&] {
                buttons.clear();
                for (runtime::Object* o : g.world().objects()) {
                    if (o->touchable) buttons.push_back(o->kind());
                }
            };
            // The scripted user may take a screen elsewhere (the bracket's buttons): its own
            // buttons are then those that stood where the presses below are made.
            g.frames(2);
            gather();
            for (int f = 2; f < 600 && g.screen() == screen; ++f) g.frames(1);
            if (g.screen() == screen) gather();
        }
        for (const std::string& button : buttons) {
            testing_support::Harness g("en", shell::kStartScreen, 3, true);
            g.world().watchUnknownNames([&](std::string_view n) { unknown.emplace(n); });
            g.world().enter(screen);
            g.frames(2);
            EXPECT_TRUE(g.tapOn(button)) << button << " on " << screen;
            ++pressed;
            g.frames(60);
        }
    }
    EXPECT_GT(pressed, 40) << "the sweep pressed hardly any button";
    std::cerr << screens.size() << " screens, " << pressed << " buttons\n";
    game::Session session({});
    for (const std::string& name : unknown) {
        EXPECT_TRUE(known(session.catalog(), name)) << name;
    }
}

}  // namespace
