#pragma once

#include <deque>

#include "runtime/platform.h"
#include "runtime/sdl/audio.h"
#include "runtime/sdl/window.h"

namespace runtime::sdl {

/// The real machine. Throws `std::runtime_error`, with a line fit for the player, if it cannot
/// open a window or read a file.
class SdlPlatform final : public Platform {
 public:
  explicit SdlPlatform(const Application& application)
      : window_(application), audio_(application.dataFolder) {}

  std::optional<Input> nextInput() override;
  void show(const DrawList& drawing) override;

  void play(Sound sound) override { audio_.play(sound); }
  void loop(Sound sound) override { audio_.setTune(sound); }
  void stopLoop() override { audio_.setTune(std::nullopt); }
  bool isLooping() const override { return audio_.hasTune(); }

  PlatformType type() const override;
  void openLink(std::string_view link) override;

 private:
  void receive(const SDL_Event& event);

  Window window_;
  Audio audio_;
  std::deque<Input> inputs_;
};

}  // namespace runtime::sdl
