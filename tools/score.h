#pragma once

#include <string_view>

#include "instruments.h"

namespace synth {

/// The frequency of a note such as "A4", "F#5" or "Bb2".
double pitch(std::string_view note);

/// One musician, playing into a track.
struct Player {
  Track& track;
  double secondsPerBeat;
  Instrument instrument;
  Seat seat;

  /// Plays notes such as "F4 A4 C5" together, very slightly rolled.
  void chord(double beat, double beats, std::string_view notes) const;
  /// Plays a line such as "A4:1.5 -:0.5 C5:2 | ...": notes and rests with their lengths in beats.
  /// The bar lines are only for the reader.
  void melody(double beat, std::string_view line) const;
};

}  // namespace synth
