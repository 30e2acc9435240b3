#pragma once

#include "runtime/catalog.h"

namespace challenge {

// The opponent choice screens, the hand-off to the single match and its results.
void registerChallenge(runtime::Catalog& catalog);

}  // namespace challenge
