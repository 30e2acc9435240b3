/*
 * Computes where a serve lands and which flight profile it gets. serveBox() picks the service box
 * from the parity of the score, and serveLanding() spreads the drawn offsets over that box less
 * its margins, then reads the profile from the final depth.
 */
#include <algorithm>

#include "rally/opponent/adv_serve.h"

namespace rally {

namespace {

double skill(int value) {
    return std::max(0, value);
}

}  // namespace

ServeBox serveBox(const state::GameValues& v, int scoreadv) {
    // Into the box diagonal to the server's court: the right box from an even score.
    if (scoreadv % 2 == 0) return {v.court.XM, v.court.XR, v.court.YL2, v.court.YL1};
    return {v.court.XL, v.court.XM, v.court.YL2, v.court.YL1};
}

ServeLanding serveLanding(const state::GameValues& v, bool longServe, int servX, int servY) {
    const ServeBox box = serveBox(v, v.match.scoreadv);
    const double offsetX = std::clamp(servX, 0, kServeXSpread);
    const double offsetY = std::clamp(servY, 0, kServeYSpread);
    const double left = box.left + kServeMargin;
    const double width = box.right - kServeMargin - left;
    // Offset 0 lands 8 inside the left line and offset 225 lands 8 inside the right one.
    const double x = left + offsetX * width / kServeXSpread;

    const double deepest = box.bottom - kServeMargin;
    double y = 0;
    if (longServe) {
        // Capped 25 short of the deepest point so that the offset still varies the depth of a
        // strong clear.
        y = std::min(v.opponent.Y_Clear + skill(v.opponentSetup.Clear_ADV) / 2,
                     deepest - kServeYSpread) +
            offsetY;
    } else {
        y = v.opponent.Y_Drop_serv - skill(v.opponentSetup.A_Drop) / 2 + offsetY;
    }
    // std::clamp needs its lower bound not above its upper one, so the box must be at least 16
    // deep.
    y = std::clamp(y, box.top + kServeMargin, deepest);

    std::string_view profile = "CLEAR_SERVE";
    if (y <= kDropServeUpTo) {
        profile = "DROP_SERVE";
    } else if (y <= kMidServeUpTo) {
        profile = "MID_SERVE";
    }
    return {{x, y}, profile};
}

}  // namespace rally
