/*
 * In-memory versions of the runtime's platform, storage and random source, which let a game run
 * without a window or a file. A test queues inputs, stored text or balls beforehand, lets the game
 * consume them, then reads the public fields to see what it did.
 */
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/platform.h"
#include "runtime/random.h"
#include "runtime/settings_file.h"

/// Records what would have been painted, played and opened.
struct RecordingPlatform final : runtime::Platform {
  std::deque<runtime::Input> inputs;
  // Just the address of the list last shown, null before the first, so that list must still exist
  // when a test reads it.
  const runtime::DrawList* drawing = nullptr;
  std::vector<runtime::Sound> effects;
  std::optional<runtime::Sound> tune;
  int tuneStarts = 0;
  std::vector<std::string> links;

  std::optional<runtime::Input> nextInput() override {
    if (inputs.empty()) return std::nullopt;
    const runtime::Input input = inputs.front();
    inputs.pop_front();
    return input;
  }
  void show(const runtime::DrawList& list) override { drawing = &list; }
  void play(runtime::Sound sound) override { effects.push_back(sound); }
  void loop(runtime::Sound sound) override {
    tune = sound;
    ++tuneStarts;
  }
  void stopLoop() override { tune.reset(); }
  bool isLooping() const override { return tune.has_value(); }
  runtime::PlatformType type() const override { return runtime::PlatformType::Other; }
  void openLink(std::string_view link) override { links.emplace_back(link); }
};

struct MemoryStorage final : runtime::Storage {
  std::string text;
  int writes = 0;
  bool readable = true;
  bool writable = true;

  explicit MemoryStorage(std::string stored = "") : text(std::move(stored)) {}

  std::string read() override {
    if (!readable) throw std::runtime_error("cannot read");
    return text;
  }
  void replace(const std::string& replacement) override {
    // Throws before anything changes, so a failed write leaves both the text and the count as they
    // were.
    if (!writable) throw std::runtime_error("cannot write");
    text = replacement;
    ++writes;
  }
};

/// Draws the listed balls, and by chance once they are used up.
struct RiggedRandom final : runtime::Random {
  std::deque<int> balls;

  RiggedRandom() : Random(2026) {}

  int upTo(int bound) override {
    if (balls.empty()) return Random::upTo(bound);
    const int ball = balls.front();
    balls.pop_front();
    // Balls are numbered from 1 but this function counts from 0, so a listed 41 comes back as 40.
    // The bound is not applied to listed balls.
    return ball - 1;
  }
};
