/*
 * Turns written notes into sound: a melody is cut into timed words, each word is played as a
 * chord, and each note of a chord is rendered at its pitch and mixed into the track.
 */
#include "score.h"

#include <cmath>
#include <sstream>
#include <string>

namespace synth {

double pitch(std::string_view note) {
  // The blanks stand for the black keys, so a letter's index is its semitones above C. Bb2 gives
  // 11 - 1 = 10, one above A and two octaves down: about 116.5 Hz.
  constexpr std::string_view octave = "C D EF G A B";
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  const int semitone = static_cast<int>(octave.find(note[0])) + accidental;
  return 440 * std::exp2(note.back() - '4' + (semitone - 9) / 12.0);
}

void Player::chord(double beat, double beats, std::string_view notes) const {
  double at = beat * secondsPerBeat;
  std::istringstream words{std::string(notes)};
  for (std::string note; words >> note; at += 0.006) {
    track.add(instrument(pitch(note), beats * secondsPerBeat), at, seat);
  }
}

void Player::melody(double beat, std::string_view line) const {
  std::istringstream words{std::string(line)};
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const std::size_t colon = word.find(':');
    const double beats = std::stod(word.substr(colon + 1));
    if (word[0] != '-') {
      // The copy still plays into the same track, but its seat is its own, so the softening ends
      // with this word.
      Player touch = *this;  // Passing notes are played lighter than held ones.
      touch.seat.level *= beats < 1 ? 0.8 : 1;
      touch.chord(beat, beats, word.substr(0, colon));
    }
    beat += beats;
  }
}

}  // namespace synth
