#pragma once

#include <array>
#include <ostream>
#include <vector>

namespace synth {

inline constexpr int sampleRate = 44100;

constexpr std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(seconds * sampleRate + 0.5);
}

/// One channel of sound.
using Wave = std::vector<float>;

/// Where an instrument sits in the mix.
struct Seat {
  double level = 1;
  double pan = 0;  ///< -1 is left, 1 is right.
};

/// A stereo recording that waves are mixed into. It grows as needed.
class Track {
 public:
  void add(const Wave& wave, double atSeconds, Seat seat = {});
  /// Adds the sound of a room in which an echo dies away in `decaySeconds`.
  void reverberate(double decaySeconds, double level);

  /// Ends the track in silence at this length.
  void fadeOutAt(double seconds);
  /// Ends the track at this length, and lets what still rings then ring over its beginning, so
  /// that it loops without a seam.
  void loopAt(double seconds);
  /// Scales the track so that its loudest sample has this level, 1 being full scale.
  void setPeak(double peak);

  void writeWav(std::ostream& out) const;

 private:
  std::array<Wave, 2> channels_;
};

}  // namespace synth
