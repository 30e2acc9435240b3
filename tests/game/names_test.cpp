// Every kind and screen name the game asks for is one that some part of the game registers,
// or one of the few still to be built: a typo must not pass for a part not built yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/session.h"
#include "runtime/null_canvas.h"
#include "support/harness.h"

namespace {

// The screens and kinds of the training and the tournaments, which are not built yet.
const std::set<std::string, std::less<>> kStillToBuild{
    // training
    "V_MENU_TRAINING",
    "V_MENU_TRAINING_DEMO",
    "SL",
    "LANCEUR_CLEAR",
    "LANCEUR_DROP",
    "LANCEUR_DRIVE",
    // tournaments
    "VII_MENU_TOURNOI",
    "VII_MENU_TOURNOI_DEMO",
    "VII_MENU_TOURNOI_DEMO_2",
    "TOURNOI_Match_Lost",
    "TOURNOI_Match_Victory",
    // what the user's player runs into: no screen holds one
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

// Names written as string literals straight into the world's calls, as in
// `goTo("H_START")` or `createIfKnown(world(), "SL", ...)`.
std::vector<NameUse> literalNames() {
    static const std::regex call(
        R"re(\b(goTo|exists|find|all|count|create|createIfKnown|activateAll|deactivateAll|changeKind|knows)\((?:[^"(),]*(?:\(\))?,\s*)?"([^"]*)")re");
    std::vector<NameUse> uses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder())) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it) {
                uses.push_back({(*it)[2].str(),
                                entry.path().filename().string() + ":" + std::to_string(number)});
            }
        }
    }
    return uses;
}

TEST(Names, EveryNameWrittenIntoACallIsRegistered) {
    game::Session session({});
    const std::vector<NameUse> uses = literalNames();
    EXPECT_GT(uses.size(), 10u) << "the scan found no calls: has the source moved?";
    for (const NameUse& use : uses) {
        EXPECT_TRUE(known(session.catalog(), use.name)) << use.name << " at " << use.where;
    }
}

TEST(Names, EveryScreensObjectsAreRegistered) {
    game::Session session({});
    for (const std::string& name : session.catalog().screenNames()) {
        for (const runtime::Placement& p : session.catalog().screen(name)->objects) {
            EXPECT_TRUE(known(session.catalog(), p.kind)) << p.kind << " on " << name;
        }
    }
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
            testing_support::Harness g("en", "H_START", 3, true);
            g.world().watchUnknownNames([&](std::string_view n) { unknown.emplace(n); });
            g.world().enter(screen);
            g.frames(600);
            for (runtime::Object* o : g.world().objects()) {
                if (o->touchable) buttons.push_back(o->kind());
            }
        }
        for (const std::string& button : buttons) {
            testing_support::Harness g("en", "H_START", 3, true);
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
