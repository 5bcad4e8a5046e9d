#include <cmath>
#include <numbers>

#include "score.h"
#include "sounds.h"

namespace synth {
namespace {

Track finished(Track track, double seconds, double peak) {
  track.fadeOutAt(seconds);
  track.setPeak(peak);
  return track;
}

}  // namespace

/// A chip set down on felt.
Track menuSelect() {
  Track track;
  track.add(struck(820, 0.05, {{1, 1, 0.011}, {0.42, 0.6, 0.014}, {2.3, 0.45, 0.005}}), 0);
  track.add(hiss(3200, 0.001, 0.003), 0, {0.5});
  return finished(track, 0.07, 0.24);
}

/// A desk bell. Most of it is gone within a twentieth of a second, when the next ball may fall.
Track ding() {
  Track track;
  track.add(struck(pitch("F6"), 0.5,
                   {{1, 0.8, 0.04},
                    {1, 0.22, 0.17},
                    {2, 0.3, 0.06},
                    {2.76, 0.3, 0.035},
                    {5.4, 0.16, 0.015}}),
            0);
  track.reverberate(0.5, 0.1);
  return finished(track, 0.6, 0.27);
}

/// A ball dropping into a wooden tray.
Track dong() {
  Track track;
  track.add(struck(pitch("F3"), 0.15,
                   {{1, 1, 0.032}, {2.1, 0.55, 0.022}, {3.4, 0.35, 0.012}, {5.9, 0.15, 0.006}}),
            0);
  track.add(hiss(1100, 0.001, 0.004), 0, {0.5});
  return finished(track, 0.18, 0.21);
}

Track win() {
  constexpr double beat = 0.1;
  Track track;
  Player{track, beat, brass, {1, -0.15}}.melody(0, "C4:1 F4:1 A4:1 C5:2 A4:1 F5:7");
  const Player section{track, beat, brass, {0.4, 0.25}};
  section.chord(3, 2, "E4 G4");
  section.chord(6, 7, "F3 F4 A4 C5");
  Player{track, beat, musicBox, {0.45, 0.4}}.melody(6, "F5:.6 A5:.6 C6:.6 F6:.6 A6:.6 C7:1");
  track.reverberate(1.1, 0.35);
  return finished(track, 2, 0.33);
}

Track lose() {
  constexpr double beat = 0.19;
  Track track;
  Player{track, beat, vibraphone, {1, 0.1}}.melody(0, "C5:1 A4:1 F4:1 D4:3");
  Player{track, beat, electricPiano, {0.4, -0.2}}.chord(3, 3, "D3 A3");
  track.reverberate(0.9, 0.3);
  return finished(track, 1.6, 0.26);
}

/// Voices that swoop up, tremble and sink away, over a breath of wind.
Track ghostly() {
  const auto wail = [](double hz) {
    double cycles = 0;
    return shaped(0.25, 0.9, 0.8, [&](double t) {
      const double swoop = std::sin(std::numbers::pi * std::sqrt(t / 1.7));
      const double octaves = 0.8 * swoop - 0.2 * t + 0.035 * t * tone(6.2 * t);
      cycles += hz * std::exp2(octaves) / sampleRate;
      return tone(cycles, 0.12 + 0.25 * swoop);
    });
  };
  Track track;
  track.add(wail(pitch("F4")), 0, {1, -0.3});
  track.add(wail(pitch("B3")), 0.12, {0.45, 0.5});
  track.add(hiss(900, 0.5, 0.3), 0, {0.5});
  track.reverberate(1.8, 0.7);
  return finished(track, 2.3, 0.3);
}

}  // namespace synth
