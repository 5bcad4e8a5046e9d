/*
 * Composes two looping pieces of music from written melodies and charts of chords. In each,
 * several players add to one shared track, so the parts may be written in any order. Melodies are
 * placed at absolute beats, then a pass over the chart lays the accompaniment under them bar by
 * bar. The number of bars in the chart also sets where the track loops, so the chart and the
 * melodies have to agree in length.
 */
#include <map>
#include <sstream>
#include <string>

#include "score.h"
#include "sounds.h"

namespace synth {
namespace {

// Leaves most of the range to the sounds that play over the music: the loudest sample comes to
// about 4260 of 32767 in the file.
constexpr double musicPeak = 0.13;

// The views point at string literals, so a Harmony may outlive the temporary map it is copied
// from.
struct Harmony {
  std::string_view root;
  std::string_view fifth;  ///< The bass's other note.
  std::string_view voicing;
};

/// The harmony of each bar, from a chart of chord names.
std::vector<Harmony> bars(const std::map<std::string, Harmony>& chords, const std::string& chart) {
  std::vector<Harmony> harmonies;
  std::istringstream names(chart);
  // A name that is missing from the map throws here, so a typing error in a chart stops the tool
  // instead of dropping a bar and shifting the rest.
  for (std::string name; names >> name;) harmonies.push_back(chords.at(name));
  return harmonies;
}

std::vector<Harmony> loungeBars() {
  // Six bars, to which each use adds its own two-bar ending. The last ending stops on C13, which
  // leads back to the opening Fmaj9 when the track loops.
  const std::string verse = "Fmaj9 Dm9 Gm9 C13 Am7 D7b9 ";
  const std::string bridge = "Bbmaj7 Bbm6 Am7 Abdim Gm9 Eb9 G13 C13 ";
  return bars(
      {
          {"Fmaj9", {"F2", "C2", "A3 C4 E4 G4"}},
          {"F69", {"F2", "C2", "A3 C4 D4 G4"}},
          {"Dm9", {"D2", "A2", "F3 A3 C4 E4"}},
          {"D7b9", {"D2", "A2", "F#3 A3 C4 Eb4"}},
          {"Gm9", {"G2", "D2", "F3 A3 Bb3 D4"}},
          {"G13", {"G2", "D2", "F3 A3 B3 E4"}},
          {"C13", {"C2", "G2", "E3 Bb3 D4 A4"}},
          {"Csus", {"C2", "G2", "G3 Bb3 D4 F4"}},
          {"Am7", {"A2", "E2", "G3 A3 C4 E4"}},
          {"Abdim", {"Ab2", "D2", "F3 Ab3 B3 D4"}},
          {"Bbmaj7", {"Bb2", "F2", "A3 C4 D4 F4"}},
          {"Bbm6", {"Bb2", "F2", "G3 Bb3 Db4 F4"}},
          {"Eb9", {"Eb2", "Bb2", "G3 Bb3 Db4 F4"}},
      },
      verse + "Gm9 C13 " + verse + "Csus F69 " + bridge + verse + "Gm9 C13");
}

std::vector<Harmony> graveyardBars() {
  // The lowest notes of the first four chords step down D, C#, Bb, A, which is why Dm7+ has C# as
  // its root here. The closing A7b9 resolves to the first Dm across the loop.
  const std::string lullaby = "Dm Dm7+ Bbmaj7 A7b9 Dm Gm6 Eb A7b9 ";
  return bars(
      {
          {"Dm", {"D2", "A3", "D3 A3 F4"}},
          {"Dm7+", {"C#2", "A3", "F3 A3 C#4"}},
          {"Bbmaj7", {"Bb1", "F3", "F3 A3 D4"}},
          {"Bbm", {"Bb1", "F3", "F3 Bb3 Db4"}},
          {"A7b9", {"A1", "E3", "G3 Bb3 C#4"}},
          {"Gm6", {"G2", "D4", "G3 Bb3 E4"}},
          {"Eb", {"Eb2", "Bb3", "G3 Bb3 Eb4"}},
          {"Edim", {"E2", "Bb3", "G3 Bb3 Db4"}},
      },
      lullaby + "Gm6 Dm Bbm Dm Eb Bbmaj7 Edim A7b9 " + lullaby);
}

/// One bar of shaker, rim and bass drum. The rim's figure takes two bars to come round.
void bossaDrums(Track& track, double start, double beat, bool secondBar) {
  for (int eighth = 0; eighth < 8; ++eighth) {
    // The eighths between the beats are the louder ones, which gives the shaker its lilt.
    const bool offBeat = eighth % 2 == 1;
    track.add(hiss(offBeat ? 7000 : 6200, 0.012, 0.022), start + eighth * beat / 2,
              {offBeat ? 0.16 : 0.09, 0.5});
  }
  const Wave rim = struck(470, 0.05, {{1, 1, 0.014}, {2.6, 0.7, 0.009}, {3.9, 0.4, 0.005}});
  // Over the two bars the hits fall on beats 0, 1.5, 3, 5 and 6.5, so every gap is a beat and a
  // half except one of two beats.
  for (const double at : secondBar ? std::vector{1.0, 2.5} : std::vector{0.0, 1.5, 3.0}) {
    track.add(rim, start + at * beat, {0.2, -0.45});
  }
  const Wave drum = struck(58, 0.15, {{1, 1, 0.06}, {1.7, 0.4, 0.025}});
  for (const double at : {0.0, 2.0}) track.add(drum, start + at * beat, {0.25});
}

}  // namespace

/// A bossa nova of 32 bars in F: two verses on the vibraphone, a bridge on the flute, and a verse
/// that the two share.
Track lounge() {
  constexpr double beat = 60.0 / 112;
  Track track;
  const Player vibes{track, beat, vibraphone, {0.62, 0.2}};
  const Player wind{track, beat, flute, {0.36, -0.1}};
  const Player piano{track, beat, electricPiano, {0.17, -0.35}};
  const Player bass{track, beat, uprightBass, {0.5}};

  // Six bars of four beats. The lines below append the last two, so each verse fills 32 beats and
  // the sections start at 0, 32, 64 and 96.
  const std::string verse =
      "-:.5 A4:.5 C5:.5 E5:1.5 D5:.5 C5:.5 | E5:1.5 A4:2.5 | "
      "-:.5 Bb4:.5 D5:.5 F5:1.5 E5:.5 D5:.5 | A5:1.5 G5:2.5 | "
      "-:.5 E5:.5 G5:.5 E5:1 C5:1 A4:.5 | Eb5:1.5 D5:.5 C5:1 F#4:1 | ";
  // The ending is a beat short of its bar. That shifts nothing, as the next melody starts from its
  // own beat.
  vibes.melody(0, verse + "A4:1.5 Bb4:.5 D5:1 F5:1 | E5:1.5 D5:1.5");
  vibes.melody(32, verse + "Bb4:1 D5:.5 F5:1 D5:.5 G4:1 | A4:.5 G4:.5 F4:2");
  wind.melody(64,
              "D5:1 F5:.5 A5:2.5 | G5:1.5 F5:.5 Db5:2 | C5:1 E5:.5 G5:2.5 | F5:1.5 D5:.5 B4:2 | "
              "Bb4:1 D5:.5 F5:1 A5:1.5 | G5:1.5 F5:.5 Db5:2 | B4:1 D5:.5 E5:1.5 D5:1 | G5:3");
  vibes.melody(96, verse + "A4:1.5 Bb4:.5 D5:1 A5:1 | G5:1.5 E5:.5 D5:.5 C5:1.5");
  // An answering line under the tune, at half the level of the flute's solo and on the other side
  // from the vibraphone.
  Player{track, beat, flute, {0.18, -0.3}}.melody(
      96, "-:4 | -:2 F5:1 E5:1 | D5:3 -:1 | -:2 Bb4:1 D5:1 | C5:4 | A4:4 | F4:4 | Bb4:3");

  int bar = 0;
  for (const auto& [root, fifth, voicing] : loungeBars()) {
    const double start = 4 * bar;
    // Taken before the count goes up, so it is false for the first bar of each pair. After the
    // loop `bar` is the number of bars, which loopAt needs.
    const bool secondBar = bar++ % 2 == 1;
    bass.chord(start, 1.5, root);
    bass.chord(start + 1.5, 0.4, root);
    bass.chord(start + 2, 1.5, fifth);
    bass.chord(start + 3.5, 0.4, fifth);
    // The chords fall on beats 0, 1.5 and 3 of the first bar, together with the rim, and on 0.5
    // and 2.5 of the second.
    piano.chord(start + (secondBar ? 0.5 : 0), 1.1, voicing);
    piano.chord(start + (secondBar ? 2.5 : 1.5), secondBar ? 1.1 : 0.5, voicing);
    if (!secondBar) piano.chord(start + 3, 0.7, voicing);
    // The drums go straight into the track, so they take their start in seconds, where the players
    // take beats.
    bossaDrums(track, start * beat, beat, secondBar);
  }

  // The room comes first so that its tail is there to be folded over the beginning: 32 bars of
  // four beats at 112 a minute loop after about 68.6 seconds.
  track.reverberate(1.3, 0.35);
  track.loopAt(4 * bar * beat);
  track.setPeak(musicPeak);
  return track;
}

/// A slow waltz of 24 bars in D minor: a music box's lullaby, a bowed saw's answer, then both.
Track graveyard() {
  constexpr double beat = 60.0 / 70;
  Track track;
  const Player box{track, beat, musicBox, {0.5, 0.3}};
  const Player saw{track, beat, bowedSaw, {0.34, -0.25}};
  const Player voices{track, beat, choir, {0.075}};
  const Player pedal{track, beat, organPedal, {0.24}};
  const Player pizzicato{track, beat, uprightBass, {0.17, -0.5}};
  const Player bell{track, beat, churchBell, {0.2, 0.5}};

  constexpr std::string_view lullaby =
      "A4:1 D5:1 F5:1 | E5:1.5 C#5:.5 A4:1 | Bb4:1 D5:1 A5:1 | G5:1.5 E5:.5 C#5:1 | "
      "D5:1 F5:.5 A5:.5 D6:1 | Bb5:1 G5:1 E5:1 | Eb5:1.5 G5:.5 Bb5:1 | A5:1 Bb5:.5 A5:.5 C#5:1";
  box.melody(0, lullaby);
  saw.melody(24,
             "D5:2 E5:1 | F5:3 | F5:1 Db5:2 | D5:2 A4:1 | Bb4:1 Eb5:1 G5:1 | A5:2 F5:1 | "
             "G5:1 E5:1 Db5:1 | E5:3");
  // Each group here spans two bars of the waltz. The rest covers one bar and the next downbeat, so
  // the box fills in on the last two beats of every second bar.
  box.melody(24, "-:4 A5:1 D6:1 | -:4 F5:1 A5:1 | -:4 D6:1 Bb5:1 | -:4 Bb5:1 C#6:1");
  box.melody(48, lullaby);
  saw.melody(48, "F4:3 | A4:3 | F4:2 D4:1 | E4:3 | A4:3 | Bb4:3 | G4:3 | E4:2.5");

  int bar = 0;
  for (const auto& [root, fifth, voicing] : graveyardBars()) {
    const double start = 3 * bar;
    // Tolls at bars 0, 8 and 16, where the three sections begin.
    if (bar++ % 8 == 0) bell.chord(start, 3, "D4");
    pedal.chord(start, 3, root);
    voices.chord(start, 2.8, voicing);
    // With the pedal on the first beat, the plucked notes on the other two make the waltz's
    // accompaniment.
    for (const double offBeat : {1, 2}) pizzicato.chord(start + offBeat, 0.4, fifth);
  }

  track.reverberate(3.2, 0.7);
  // 24 bars of three beats at 70 a minute make about 61.7 seconds. The long tail of the
  // reverberation rings on into the first bars.
  track.loopAt(3 * bar * beat);
  track.setPeak(musicPeak);
  return track;
}

}  // namespace synth
