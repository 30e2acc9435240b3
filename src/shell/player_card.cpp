/*
 * Draws the player card and registers the career and quick-play screens that hold it. The late
 * step works the figures out into the shared game values, and the const draw only reads them back,
 * handing the canvas to one helper per section. The section helpers keep no state: they take their
 * places mostly from the constants below and their numbers from the profile and the card figures.
 * The two screens differ in their controller class and in the return button, which leads to the
 * matching main menu.
 */
#include "shell/player_card.h"

#include <algorithm>
#include <string>

#include "shell/countries.h"
#include "shell/experience_level.h"
#include "shell/main_menu.h"
#include "shell/menu_button.h"
#include "shell/player_card_figures.h"
#include "shell/skill_bars.h"

namespace shell {

namespace {

constexpr runtime::Color kSection = runtime::kGreen;
constexpr runtime::Color kPanel{6, 24, 16, 215};
constexpr runtime::Color kPanelEdge{255, 255, 255, 40};

// The card's layout, top to bottom; x 60 is the left margin of every section.
constexpr double kLeft = 60;
constexpr double kTitleY = 130;
constexpr double kIdentityY = 262;
constexpr double kFlagX = 150;
constexpr double kFlagScale = 1.7;
constexpr double kAbvX = 262;
constexpr double kAbvScale = 1.6;
constexpr double kNameX = 400;
constexpr double kSkillsY = 368;
constexpr double kXpBadgeX = 590;
constexpr double kXpX = 640;
constexpr double kBarsX = 60;
constexpr double kBarsY = 455;
constexpr double kRightX = 460;
constexpr double kLevelY = 442;
constexpr double kFigureX = 640;
constexpr double kFigureY = 620;
constexpr double kTrainingY = 800;
constexpr double kChallengesY = 850;
constexpr double kMatchesY = 918;
constexpr double kRecordY1 = 966;
constexpr double kRecordY2 = 1012;
constexpr double kRecordRightX = 430;
constexpr double kPalmaresY = 1084;
constexpr double kTierY = 1136;
constexpr double kTierStep = 54;
// One x for each host flag of a tier; palmares() also uses the size as the row length when it
// numbers the tournaments, so it must match TrophyTier::hostFlags.
constexpr std::array<double, 4> kSlotX{476, 566, 656, 746};
constexpr double kTrophyFlagScale = 0.8;
constexpr double kBackY = 1418;
constexpr double kAnimationSpeed = 0.6;

constexpr double kPanelLeft = 40;
constexpr double kPanelRight = 800;

struct Panel {
    double top;
    double bottom;
};
// Each panel ends above the next one's top, by 18, 10 and 10, so no fill covers its neighbour. The
// ranges are not derived from the layout constants: a section that moves needs its panel moved
// too.
constexpr std::array<Panel, 4> kPanels{{
    {196, 328},    // identity
    {346, 772},    // skills and level
    {782, 1062},   // training, challenges, matches
    {1072, 1360},  // palmares
}};

runtime::TextStyle font3(runtime::Color color = runtime::kWhite) {
    runtime::TextStyle s;
    s.font = "font3";
    s.color = color;
    return s;
}

void picture(runtime::Canvas& canvas, std::string_view name, double x, double y, double frame = 0,
             double scale = 1) {
    runtime::PictureDraw p{name, frame, x, y};
    p.xscale = scale;
    p.yscale = scale;
    canvas.picture(p);
}

void panels(runtime::Canvas& canvas) {
    for (const Panel& p : kPanels) {
        canvas.roundRect(kPanelLeft, p.top, kPanelRight, p.bottom, 22, kPanel, false);
        canvas.roundRect(kPanelLeft, p.top, kPanelRight, p.bottom, 22, kPanelEdge, true);
    }
}

void identity(runtime::Canvas& canvas, const state::GameValues& g) {
    picture(canvas, flagPicture(g.profile.Pays_Player), kFlagX, kIdentityY, 0, kFlagScale);
    runtime::TextStyle abv = font3();
    abv.font = "font0";
    abv.scale = kAbvScale;
    abv.valign = runtime::VAlign::Middle;
    canvas.text(kAbvX, kIdentityY, g.profile.Pays_Abv, abv);
    runtime::TextStyle name = font3();
    name.valign = runtime::VAlign::Middle;
    canvas.text(kNameX, kIdentityY, g.profile.Player_Name, name);
}

void skillsAndLevel(runtime::Canvas& canvas, const state::GameValues& g, double animation) {
    canvas.text(kLeft, kSkillsY, "SKILLS :", font3(kSection));
    const runtime::Vec2 line = canvas.measure("SKILLS :", font3());
    picture(canvas, "Titre_XP", kXpBadgeX, kSkillsY + line.y / 2);
    canvas.text(kXpX, kSkillsY, std::to_string(g.profile.XP_General), font3());

    Skill_Bars(canvas, kBarsX, kBarsY, userSkills(g));

    const runtime::TextStyle label = font3(kSection);
    canvas.text(kRightX, kLevelY, "LEVEL :", label);
    // The measured label ends in a space that the drawn one lacks; that space is the gap before
    // the level.
    const double levelX = kRightX + canvas.measure("LEVEL : ", label).x;
    Experience_Level(canvas, levelX, kLevelY, g.profile.XP_General, animation, font3());
    picture(canvas, "grillage", kFigureX, kFigureY);
    // The card shows the one figure, whatever outfit is chosen.
    picture(canvas, "JO_FWI_Bas_Noir", kFigureX, kFigureY, animation);
}

void tallies(runtime::Canvas& canvas, const state::GameValues& g) {
    const runtime::TextStyle label = font3(kSection);
    // Both counts start where the wider label ends, so they line up: labels 150 and 190 wide would
    // put the column at 60 + 190 = 250.
    const double column = kLeft + std::max(canvas.measure("TRAINING : ", label).x,
                                           canvas.measure("CHALLENGES : ", label).x);
    canvas.text(kLeft, kTrainingY, "TRAINING : ", label);
    canvas.text(column, kTrainingY, std::to_string(g.card.Ttotal) + " / 16 Exercices Won ",
                font3());
    canvas.text(kLeft, kChallengesY, "CHALLENGES : ", label);
    canvas.text(column, kChallengesY, std::to_string(g.card.TMtotal) + " / 16 Matchs Won ",
                font3());
}

void matches(runtime::Canvas& canvas, const state::GameValues& g) {
    canvas.text(kLeft, kMatchesY, "MATCHES : ", font3(kSection));
    canvas.text(kLeft, kRecordY1, "Wins : " + std::to_string(g.profile.Player_Wins), font3());
    canvas.text(kLeft, kRecordY2, "Lost : " + std::to_string(g.profile.Player_Lost), font3());
    // The rate and the match count come from g.card, filled in by lateStep(), while wins and
    // losses are read straight from the profile; a draw before the first late step would show
    // these two as 0.
    canvas.text(kRecordRightX, kRecordY1, "WINS RATE  : " + std::to_string(g.card.Rate) + "%",
                font3());
    canvas.text(kRecordRightX, kRecordY2, "Nb Matches : " + std::to_string(g.card.NbMatchs),
                font3());
}

void palmares(runtime::Canvas& canvas, const state::GameValues& g, double animation) {
    canvas.text(kLeft, kPalmaresY, "PALMARES :", font3(kSection));
    runtime::TextStyle dash = font3();
    dash.align = runtime::Align::Center;
    dash.valign = runtime::VAlign::Middle;
    for (std::size_t tier = 0; tier < kTrophyTiers.size(); ++tier) {
        const double y = kTierY + kTierStep * static_cast<double>(tier);
        canvas.text(kLeft, y, kTrophyTiers[tier].label, font3());
        const double middle = y + canvas.measure(kTrophyTiers[tier].label, font3()).y / 2;
        for (std::size_t slot = 0; slot < kSlotX.size(); ++slot) {
            // The tournament index runs through the tiers row by row: tier 2, slot 1 is 2 * 4 + 1
            // = 9, drawn at x 566 and at y 1244 plus half the label's height. An empty answer
            // means it has not been won, and the slot gets a dash.
            const std::string_view flag =
                trophyFlag(g, static_cast<int>(tier * kSlotX.size() + slot));
            if (flag.empty()) {
                canvas.text(kSlotX[slot], middle, "-", dash);
            } else {
                picture(canvas, flag, kSlotX[slot], middle, animation, kTrophyFlagScale);
            }
        }
    }
}

// The entries are template arguments by reference, so each must be an object with static storage,
// and the two make distinct button classes although only the kind differs. With no demoOnCreate,
// both leave DEMO as it is.
constexpr MenuButtonEntry kReturnCareer{
    .kind = "Return_My_Player", .normal = "Court_Back", .pressed = "Court_Back_Press"};
constexpr MenuButtonEntry kReturnQuickPlay{
    .kind = "Return_My_Player_Demo", .normal = "Court_Back", .pressed = "Court_Back_Press"};

}  // namespace

// The figures live in the shared game values and outlast the card, so without the clearing a
// reopened card could show the previous visit's numbers until its first late step.
void PlayerCard::create() {
    clearCardFigures(values());
    animation_ = 0;
}

void PlayerCard::step() {
    // One step adds 0.6 of a frame, so five steps advance the pictures by 3; the sum is not
    // wrapped here, and create() sets it back to 0.
    animation_ += kAnimationSpeed;
}

void PlayerCard::lateStep() {
    auto& g = values();
    computeCardFigures(g);
    keepUserPercents(g);
}

void PlayerCard::draw(runtime::Canvas& canvas) const {
    const auto& g = values();
    canvas.picture(runtime::PictureDraw{"BG_Menu", 0, 0, 0});
    if (quickPlay_) canvas.picture(runtime::PictureDraw{"T_Demo", 0, 150, 50});
    panels(canvas);
    canvas.picture(runtime::PictureDraw{"Titre_My_Player", 0, 420, kTitleY});
    identity(canvas, g);
    skillsAndLevel(canvas, g, animation_);
    tallies(canvas, g);
    matches(canvas, g);
    palmares(canvas, g, animation_);
}

void registerPlayerCard(runtime::Catalog& catalog) {
    using ReturnCareer = MenuButton<kReturnCareer>;
    using ReturnQuickPlay = MenuButton<kReturnQuickPlay>;
    catalog.addKind<GESTION_MY_PLAYER>();
    catalog.addKind<GESTION_MY_PLAYER_DEMO>();
    // The argument reaches MenuButton's constructor, which keeps the bare pointer, so the screen
    // name must outlive the button.
    catalog.addKind<ReturnCareer>(kMainMenuScreen);
    catalog.addKind<ReturnQuickPlay>(kMainMenuDemoScreen);

    runtime::Screen career;
    career.name = kPlayerCardScreen;
    career.objects = {{GESTION_MY_PLAYER::kKind, 0, 0}, {ReturnCareer::kKind, 420, kBackY}};
    catalog.addScreen(std::move(career));

    runtime::Screen quickPlay;
    quickPlay.name = kPlayerCardDemoScreen;
    quickPlay.objects = {{GESTION_MY_PLAYER_DEMO::kKind, 0, 0},
                         {ReturnQuickPlay::kKind, 420, kBackY}};
    catalog.addScreen(std::move(quickPlay));
}

}  // namespace shell
