#pragma once

#include "runtime/catalog.h"

namespace rally {

// The timing disc and grader with its four words, the timing bar and its legend, the depth
// gauge and the meeting markers.
void registerTimingFeedback(runtime::Catalog& catalog);

}  // namespace rally
