/*
 * Shows a timing word on a plate beside the player for a fixed time. create() resets the shared
 * fanion_Timing and starts the end timer, drawOverlay() looks up the word's row and places it from
 * the player's current position, and onTimer() removes the popup.
 */
#include "rally/feedback/timing_popup.h"

#include <array>

#include "rally/player/jo.h"

namespace rally {

namespace {

// Rows are found by word, so their order is free except for the first, which is also the fallback.
constexpr std::array kPopups{
    PopupLook{TimingWord::Perfect, "Timing_Perfect", "PERFECT", {0, 255, 255, 255}, -8},
    PopupLook{TimingWord::Good, "Timing_Good", "GOOD", runtime::kGreen, -8},
    PopupLook{TimingWord::Soon, "Timing_Soon", "TOO SOON", {255, 255, 0, 255}, -12},
    PopupLook{TimingWord::Late, "Timing_Late", "TOO LATE", {255, 0, 0, 255}, -12},
};

// The plate right of the player, from its place.
constexpr runtime::Rect kPlate{85, -10, 225, 20};
constexpr double kPlateRadius = 8;
constexpr runtime::Color kPlateColour{64, 64, 64, 255};
constexpr double kTextCentre = 152;
constexpr const char* kFont = "font2";

}  // namespace

const PopupLook& popupLook(TimingWord word) {
    for (const PopupLook& look : kPopups) {
        if (look.word == word) return look;
    }
    return kPopups.front();
}

void TimingPopup::create() {
    values().timing.fanion_Timing = 0;
    timer[kEndTimer] = kPopupFrames;
}

void TimingPopup::drawOverlay(runtime::Canvas& canvas) const {
    const runtime::Object* player = world().find(JO::kKind);
    // Without a player nothing is drawn, but the end timer is not held back.
    if (player == nullptr) return;
    const PopupLook& look = popupLook(word_);
    const double px = player->x;
    const double py = player->y;
    canvas.roundRect(px + kPlate.left, py + kPlate.top, px + kPlate.right, py + kPlate.bottom,
                     kPlateRadius, kPlateColour, false);
    runtime::TextStyle style;
    style.font = kFont;
    style.color = look.colour;
    style.align = runtime::Align::Center;
    style.valign = runtime::VAlign::Top;
    // For a player at x 400 the plate spans 485 to 625 and the text centres on 552.
    canvas.text(px + kTextCentre, py + look.textTop, look.text, style);
}

void TimingPopup::onTimer(int index) {
    if (index == kEndTimer) world().destroy(*this);
}

}  // namespace rally
