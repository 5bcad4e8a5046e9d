/*
 * Computes the samples of single notes from formulas. An instrument describes its sound as a
 * function of time, mostly built from `tone`, and `shaped` samples it and fades both ends;
 * `struck` sits between them for sounds made of decaying partials. Pitch is handled as a count of
 * periods gone through, so a bend or waver is added to that count.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double tau = 2 * std::numbers::pi;

// Half a cosine wave, flat at both ends: 0 gives 0, 0.5 gives 0.5, and from 1 on it stays at 1.
double ease(double progress) { return (1 - std::cos(std::min(progress, 1.0) * tau / 2)) / 2; }

/// The periods that a note has gone through when its pitch wavers by `depth`, a fraction of the
/// frequency. As with a player, the waver grows in.
double withVibrato(double hz, double t, double rate, double depth) {
  // Dividing by `tau * rate` makes the slope of the added term, which is the change in pitch,
  // reach `depth` once the half second of easing is over. At 440 Hz and a depth of 0.005 that is
  // 2.2 Hz either way.
  return hz * (t + ease(t / 0.5) * depth * tone(rate * t) / (tau * rate));
}

}  // namespace

Wave shaped(double attack, double length, double release,
            const std::function<double(double)>& signal) {
  Wave wave(samplesIn(length + release));
  // Calls `signal` once for each sample, in order. `hiss` relies on this, as its filter carries
  // values from one call to the next.
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const double fadeIn = t < attack ? ease(t / attack) : 1;
    const double fadeOut = t > length ? 1 - ease((t - length) / release) : 1;
    wave[i] = static_cast<float>(signal(t) * fadeIn * fadeOut);
  }
  return wave;
}

double tone(double cycles, double brightness) {
  const double phase = tau * cycles;
  if (brightness == 0) return std::sin(phase);
  // The closed form of a sum of overtones, each `brightness` times as loud as the one below.
  const double squared = brightness * brightness;
  // The factor `1 - squared` keeps the peak at 1 for any brightness from 0 to below 1. At 1 itself
  // the division would become 0 / 0 on whole cycles.
  return (1 - squared) * std::sin(phase) / (1 - 2 * brightness * std::cos(phase) + squared);
}

Wave struck(double hz, double length, std::initializer_list<Partial> partials) {
  return shaped(0.002, length, 0.12, [&](double t) {
    double sum = 0;
    for (const auto& [ratio, level, decay] : partials) {
      // A partial above half the sample rate would fold back as a false lower pitch, so those from
      // 0.4 of the rate upward are left out.
      if (hz * ratio < 0.4 * sampleRate) sum += level * std::exp(-t / decay) * tone(hz * ratio * t);
    }
    return sum;
  });
}

Wave hiss(double hz, double attack, double decay) {
  std::minstd_rand noise;  // Unseeded, so that every build makes the same files.
  const double tuning = 2 * std::sin(tau / 2 * hz / sampleRate);
  double low = 0;
  double band = 0;
  // After four decays about 2% of the level is left, so the fade that follows is hardly noticed.
  return shaped(attack, attack + 4 * decay, decay, [&](double t) {
    const double white = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    // `low` goes first because the next line uses its new value. The 0.6 damps the filter; a
    // smaller value would narrow the band around `hz` and let it ring longer.
    low += tuning * band;
    band += tuning * (white - low - 0.6 * band);
    return band * std::exp(-std::max(t - attack, 0.0) / decay);
  });
}

Wave vibraphone(double hz, double length) {
  Wave wave =
      struck(hz, length + 0.15, {{1, 1, 1.3}, {2, 0.06, 0.5}, {4, 0.28, 0.22}, {10, 0.05, 0.04}});
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // Swings the loudness between 0.82 and 1.18, 4.6 times a second.
    wave[i] *= static_cast<float>(1 + 0.18 * tone(4.6 * static_cast<double>(i) / sampleRate));
  }
  return wave;
}

Wave electricPiano(double hz, double length) {
  return shaped(0.004, length, 0.15, [=](double t) {
    // Added to the phase below, this enriches the tone. It is strongest at the strike, 0.28 of a
    // period, and sinks toward 0.08.
    const double bark = (0.08 + 0.2 * std::exp(-t / 0.25)) * tone(hz * t);
    const double tine = 0.04 * std::exp(-t / 0.05) * tone(7 * hz * t);
    return std::exp(-t / 1.1) * tone(hz * t + bark) + tine;
  });
}

Wave uprightBass(double hz, double length) {
  // Damped early to part the notes: one of 1 second starts to fade at 0.85 and is silent by 0.97.
  return struck(hz, length * 0.85,
                {{1, 1, 0.8}, {2, 0.6, 0.45}, {3, 0.3, 0.25}, {4, 0.14, 0.14}, {6, 0.07, 0.05}});
}

Wave flute(double hz, double length) {
  return shaped(0.06, length * 0.92, 0.14, [=](double t) {
    return (0.8 + 0.2 * std::exp(-t / 0.4)) * tone(withVibrato(hz, t, 5, 0.005), 0.22);
  });
}

Wave brass(double hz, double length) {
  return shaped(0.015, length * 0.85, 0.07, [=](double t) {
    // Opens from 0.2 to about 0.64 in the first 0.04 seconds, then settles toward 0.5.
    const double brightness = 0.2 + ease(t / 0.04) * (0.3 + 0.16 * std::exp(-t / 0.25));
    const double cycles = withVibrato(hz, t, 5.5, 0.004);
    return tone(cycles, brightness) + 0.5 * tone(cycles * 1.004, brightness);
  });
}

Wave musicBox(double hz, double /*length*/) {
  // The length is ignored, so a note rings for 3 seconds however short it is written. The partial
  // at 1.004 beats slowly against the main one.
  return struck(hz, 3, {{1, 1, 0.7}, {1.004, 0.3, 0.8}, {3.01, 0.1, 0.25}, {6.27, 0.12, 0.05}});
}

Wave churchBell(double hz, double /*length*/) {
  return struck(hz, 9,
                {{0.5, 0.6, 2.2},
                 {1, 1, 1.8},
                 {1.006, 0.4, 1.8},
                 {1.19, 0.6, 1.4},
                 {1.5, 0.25, 1},
                 {2, 0.7, 0.9},
                 {2.67, 0.2, 0.5},
                 {4.1, 0.15, 0.2}});
}

Wave choir(double hz, double length) {
  return shaped(0.9, length, 1.1, [=](double t) {
    // Two more voices, slightly flat and slightly sharp, start at other points of their period, so
    // that the three drift against each other.
    return tone(withVibrato(hz, t, 4.3, 0.003), 0.4) + 0.6 * tone(hz * 0.995 * t + 0.3, 0.35) +
           0.6 * tone(hz * 1.006 * t + 0.7, 0.35);
  });
}

Wave bowedSaw(double hz, double length) {
  return shaped(0.25, length * 0.95, 0.35, [=](double t) {
    // This is an offset in periods, and its slope is the pitch change: -0.06 * hz at first, about
    // a semitone, shrinking to a third of that every 0.1 seconds.
    const double slideUp = hz * 0.006 * std::exp(-t / 0.1);  // From a semitone below.
    return tone(withVibrato(hz, t, 5.6, 0.013) + slideUp, 0.14);
  });
}

Wave organPedal(double hz, double length) {
  return shaped(0.25, length * 0.95, 0.5, [=](double t) { return tone(hz * t, 0.45); });
}

}  // namespace synth
