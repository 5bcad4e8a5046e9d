#pragma once

#include <functional>
#include <initializer_list>

#include "track.h"

namespace synth {

/// Samples `signal`, a function of the time in seconds, fading it in over `attack` and out over
/// `release` after `length`, so that it starts and ends without a click.
Wave shaped(double attack, double length, double release,
            const std::function<double(double)>& signal);

/// A tone that has gone through `cycles` periods. A brightness of 0 is a sine; toward 1 it takes
/// on ever more overtones.
double tone(double cycles, double brightness = 0);

/// One of the frequencies that a struck thing rings at.
struct Partial {
  double ratio;  ///< To the note's own frequency.
  double level;
  double decay;  ///< Seconds in which it falls to about a third.
};

/// Something struck or plucked, and damped after `length`.
Wave struck(double hz, double length, std::initializer_list<Partial> partials);

/// A burst of noise around `hz`.
Wave hiss(double hz, double attack, double decay);

/// Plays one note of a frequency and a length in seconds. It may ring on beyond that.
using Instrument = Wave (*)(double hz, double length);

Wave vibraphone(double hz, double length);
Wave electricPiano(double hz, double length);
Wave uprightBass(double hz, double length);
Wave flute(double hz, double length);
Wave brass(double hz, double length);
Wave musicBox(double hz, double length);
Wave churchBell(double hz, double length);
Wave choir(double hz, double length);
Wave bowedSaw(double hz, double length);
Wave organPedal(double hz, double length);

}  // namespace synth
