#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "drills/drill_host.h"
#include "play/match_host.h"
#include "runtime/catalog.h"
#include "shell/controls_help.h"
#include "state/game_object.h"

namespace testing_support {

// Stands for a screen's controller that a test does not make: it offers the host rules of
// the controller it is named after, as that controller does when it is made. The drills'
// controllers are not built yet; theirs are the rules the drills will offer.
class HostStandIn : public state::GameObject {
  public:
    explicit HostStandIn(std::string_view controller) : controller_(controller) {}
    void create() override;

  private:
    std::string controller_;
    std::optional<play::MatchHost> match_;
    shell::HelpHost help_;
    std::optional<drills::DrillHost> drill_;
};

// Registers a stand-in under each controller's kind.
void addHostStandIns(runtime::Catalog& catalog, std::initializer_list<std::string_view> kinds);

}  // namespace testing_support
