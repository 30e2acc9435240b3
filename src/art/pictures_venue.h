#pragma once

#include "runtime/assets.h"

namespace art {

// The venue floors Floor_A to Floor_D and the court lines Floor_Court drawn over them.
void addVenuePictures(runtime::Assets& assets);

// Where Floor_Court is drawn; its lines stand on the court lines the rally calls by.
inline constexpr double kVenueCourtLeft = 87;

}  // namespace art
