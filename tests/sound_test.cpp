#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "assets/catalogue.h"
#include "support/scratch_folder.h"

namespace keno {
namespace {

/// Left and right samples in turn.
using Samples = std::vector<std::int16_t>;
constexpr std::size_t samplesPerSecond = 2 * 44100;

Samples load(Sound sound) {
  constexpr std::size_t header = 44;
  const std::string data = contentsOf(std::filesystem::path(KENO_DATA_FOLDER) / sound.file);
  Samples samples((data.size() - header) / 2);
  std::memcpy(samples.data(), data.data() + header, 2 * samples.size());
  return samples;
}

/// The loudest sample from a point on.
int peak(const Samples& samples, std::size_t from = 0) {
  int loudest = 0;
  for (std::size_t i = from; i < samples.size(); ++i) loudest = std::max(loudest, abs(samples[i]));
  return loudest;
}

TEST(Sounds, EffectsStartAndEndInSilenceAndStandOutOverTheMusic) {
  const int music = std::max(peak(load(BackgroundMusic1)), peak(load(BackgroundMusic2)));
  for (const Sound sound : {MenuSelect, Ding, Dong, Win, Lose, Ghostly}) {
    const Samples samples = load(sound);
    EXPECT_LT(abs(samples.front()) + abs(samples.back()), 8) << sound.file;
    EXPECT_GT(peak(samples), 1.5 * music) << sound.file;
  }
}

TEST(Sounds, TunesAreLongAndLoopWithoutAGapOrAJump) {
  for (const Sound sound : {BackgroundMusic1, BackgroundMusic2}) {
    const Samples samples = load(sound);
    EXPECT_GT(samples.size(), 30 * samplesPerSecond) << sound.file;
    EXPECT_GT(peak(samples, samples.size() - samplesPerSecond / 50), 100) << sound.file;
    EXPECT_LT(abs(samples[0] - samples[samples.size() - 2]), 100) << sound.file;
  }
}

// The worst that can be: the fanfare of one game rings on over the balls of the next, which
// fall as close together as the mixer's buffers can put them, and every wave is at its crest.
TEST(Sounds, TheLoudestMixDoesNotClip) {
  constexpr std::size_t closestBalls = samplesPerSecond * 46 / 1000;
  for (const Sound ball : {Ding, Dong}) {
    int sum = peak(load(BackgroundMusic1)) + peak(load(Win));
    for (std::size_t i = 0; i < 20; ++i) sum += peak(load(ball), i * closestBalls);
    EXPECT_LT(sum, 32767) << ball.file;
  }
}

}  // namespace
}  // namespace keno
