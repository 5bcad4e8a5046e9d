/*
 * Mixes waves into a stereo track and finishes it for a WAV file. The two channels are kept
 * equally long, and writeWav relies on that when it takes the first one's length for both. The
 * finishing steps depend on their order: reverberation lengthens the track by its tail, so a cut
 * or a loop comes after it, and the peak is set last because folding the tail over the beginning
 * changes the levels.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace synth {
namespace {

/// A train of echoes `delay` samples apart, each duller than the last, added to `sum`.
void addEchoes(const Wave& dry, std::size_t delay, double decaySeconds, Wave& sum) {
  // The loss per trip round the line that adds up to a thousandth, or -60 dB, after
  // `decaySeconds`. A delay of 1049 samples and 1.3 seconds make about 55 trips at 0.88 each.
  const double feedback = std::pow(0.001, static_cast<double>(delay) / sampleRate / decaySeconds);
  Wave line(delay);
  double dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    // The slot still holds what was stored `delay` samples ago, so it has to be read before it is
    // overwritten below.
    float& echo = line[i % delay];
    sum[i] += echo;
    // A low-pass filter inside the loop: each trip passes through it again and loses more treble.
    dulled += 0.6 * (echo - dulled);
    echo = static_cast<float>(dry[i] + feedback * dulled);
  }
}

/// Smears echoes into a wash without colouring them.
void diffuse(Wave& wave, std::size_t delay) {
  constexpr float gain = 0.6F;
  Wave line(delay);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // An all-pass filter: feeding the line back and subtracting it forward with the same gain
    // spreads the sound in time but keeps every frequency's strength.
    const float delayed = line[i % delay];
    line[i % delay] = wave[i] + gain * delayed;
    wave[i] = delayed - gain * line[i % delay];
  }
}

void writeLittleEndian(std::ostream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void Track::add(const Wave& wave, double atSeconds, Seat seat) {
  const std::size_t start = samplesIn(atSeconds);
  // Pan runs from 0 to a quarter turn, so the squares of the two gains add up to the same power
  // everywhere. In the centre each side gets about 0.71 of the level.
  const double angle = (seat.pan + 1) * std::numbers::pi / 4;
  const std::array gains{seat.level * std::cos(angle), seat.level * std::sin(angle)};
  for (std::size_t side = 0; side < channels_.size(); ++side) {
    Wave& channel = channels_[side];
    channel.resize(std::max(channel.size(), start + wave.size()));
    for (std::size_t i = 0; i < wave.size(); ++i) {
      channel[start + i] += static_cast<float>(wave[i] * gains[side]);
    }
  }
}

void Track::reverberate(double decaySeconds, double level) {
  constexpr std::array echoDelays{1049, 1181, 1307, 1453, 1597, 1759, 1931, 2111};
  std::size_t stagger = 0;  // The two sides hear slightly different rooms, which gives width.
  for (Wave& channel : channels_) {
    // Makes room for the echoes of the last notes, which would otherwise be cut off.
    channel.resize(channel.size() + samplesIn(decaySeconds));
    Wave room(channel.size());
    for (const int delay : echoDelays) addEchoes(channel, delay + stagger, decaySeconds, room);
    for (const int delay : {587, 373, 151}) diffuse(room, delay + stagger);
    for (std::size_t i = 0; i < room.size(); ++i) {
      channel[i] += static_cast<float>(room[i] * level / echoDelays.size());
    }
    stagger += 38;
  }
}

void Track::fadeOutAt(double seconds) {
  const std::size_t length = samplesIn(seconds);
  const std::size_t fade = length / 4;
  for (Wave& channel : channels_) {
    channel.resize(length);
    // Counts back from the end, so the last sample is exactly zero and the fade takes up the final
    // quarter.
    for (std::size_t i = 0; i < fade; ++i) {
      channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
  }
}

void Track::loopAt(double seconds) {
  const std::size_t length = samplesIn(seconds);
  for (Wave& channel : channels_) {
    // The remainder lets a tail longer than the whole loop wrap round more than once.
    for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

void Track::setPeak(double peak) {
  float loudest = 0;
  for (const Wave& channel : channels_) {
    for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  // Both sides get the same factor, which keeps the stereo balance.
  for (Wave& channel : channels_) {
    for (float& sample : channel) sample *= static_cast<float>(peak / loudest);
  }
}

void Track::writeWav(std::ostream& out) const {
  constexpr int bytesPerFrame = 4;
  const auto dataBytes = static_cast<std::uint32_t>(channels_[0].size() * bytesPerFrame);
  out << "RIFF";
  // The size counts all that follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // chunk's header, then the samples.
  writeLittleEndian(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  writeLittleEndian(out, 16, 4);  // The length of the format that follows.
  writeLittleEndian(out, 1, 2);   // Plain samples,
  writeLittleEndian(out, 2, 2);   // in stereo.
  writeLittleEndian(out, sampleRate, 4);
  writeLittleEndian(out, sampleRate * bytesPerFrame, 4);
  writeLittleEndian(out, bytesPerFrame, 2);
  writeLittleEndian(out, 16, 2);  // Bits in a sample.
  out << "data";
  writeLittleEndian(out, dataBytes, 4);
  for (std::size_t i = 0; i < channels_[0].size(); ++i) {
    for (const Wave& channel : channels_) {
      // Only the low two bytes are written, which for a negative sample are its 16-bit two's
      // complement. A sample beyond full scale would wrap round, not clip.
      writeLittleEndian(out, static_cast<std::uint32_t>(std::lround(channel[i] * 32767)), 2);
    }
  }
}

}  // namespace synth
