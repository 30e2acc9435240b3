#pragma once

#include <gtest/gtest.h>

#include "art/pictures_shuttle.h"
#include "rally/shuttle/shuttle.h"
#include "support/rally_world.h"

namespace rally_test {

// A bare court: only the shuttles, their marker and the game-wide values.
class ShuttleWorld : public ::testing::Test, public testing_support::RallyWorld {
  protected:
    ShuttleWorld() : RallyWorld("COURT") {
        rally::registerShuttles(catalog);
        art::addShuttlePictures(ownPictures);
        catalog.addScreen({"COURT", {}, nullptr});
        enter();
    }
};

}  // namespace rally_test
