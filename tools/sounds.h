#pragma once

// The game's sounds. The mixer simply adds them up, so their peaks are set to stay under full scale
// together: music, the fanfare of one game, and nine quick hits of the next.

#include "track.h"

namespace synth {

Track menuSelect();
Track ding();
Track dong();
Track win();
Track lose();
Track ghostly();

Track lounge();
Track graveyard();

}  // namespace synth
