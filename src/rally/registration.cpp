/*
 * Fills the catalog by passing it to each group's own register function in turn. A kind added
 * inside one of those functions needs no change here.
 */
#include "rally/feedback/timing_feedback.h"
#include "rally/opponent/adv.h"
#include "rally/player/jo.h"
#include "rally/player/reach.h"
#include "rally/rally.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shadow.h"
#include "rally/shuttle/shuttle.h"

namespace rally {

void registerRally(runtime::Catalog& catalog) {
    registerShuttles(catalog);
    registerPlayer(catalog);
    registerReachAndStamina(catalog);
    registerLineJudges(catalog);
    registerShadows(catalog);
    registerTimingFeedback(catalog);
    registerOpponent(catalog);
}

}  // namespace rally
