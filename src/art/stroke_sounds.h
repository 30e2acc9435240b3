#pragma once

#include "runtime/assets.h"

namespace art {

// The racket's hits: Snd_Clear, Snd_Drive, Snd_Smash and the two drop touches Snd_Drop_A
// and Snd_Drop_B.
void addStrokeSounds(runtime::Assets& assets);

}  // namespace art
