#pragma once

#include <algorithm>
#include <chrono>

namespace runtime {

inline constexpr int framesPerSecond = 60;

using Clock = std::chrono::steady_clock;
using Frames = std::chrono::duration<int, std::ratio<1, framesPerSecond>>;

constexpr Frames inFrames(std::chrono::milliseconds time) {
  return std::chrono::round<Frames>(time);
}

/// When the frame after the one that was due at `due` should begin. Counting from `due` keeps a
/// late wake-up from slowing the game; never going back before `now` keeps it from racing after
/// a stall.
constexpr Clock::time_point nextFrameTime(Clock::time_point due, Clock::time_point now) {
  return std::max(due + std::chrono::round<Clock::duration>(Frames{1}), now);
}

}  // namespace runtime
