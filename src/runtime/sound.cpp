/*
 * Played names are kept in order, repeats included, so count gives the number of starts.
 */
#include "runtime/sound.h"

#include <algorithm>

namespace runtime {

void RecordingSound::play(std::string_view name, int) {
    played_.emplace_back(name);
}

int RecordingSound::count(std::string_view name) const {
    return static_cast<int>(std::count(played_.begin(), played_.end(), name));
}

}  // namespace runtime
