#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "runtime/draw_list.h"

namespace runtime {

/// A click or a touch, in logical pixels.
struct Press {
  Point at;
};
struct BackKey {};
struct WindowClosed {};
using Input = std::variant<Press, BackKey, WindowClosed>;

enum class PlatformType { Android, Ios, MacOs, WindowsPhone, Windows8Store, Other };

/// The machine, as the game sees it. SDL stands behind it in the program, a recorder in the tests.
class Platform {
 public:
  virtual ~Platform() = default;

  /// Takes the oldest waiting input. The rest stay queued for later frames.
  virtual std::optional<Input> nextInput() = 0;
  /// Called at the end of every frame, whether or not anything changed.
  virtual void show(const DrawList& drawing) = 0;

  virtual void play(Sound sound) = 0;
  /// Plays the sound over and over, in place of any other looped sound.
  virtual void loop(Sound sound) = 0;
  virtual void stopLoop() = 0;
  virtual bool isLooping() const = 0;

  virtual PlatformType type() const = 0;
  /// Hands the link over without waiting for the outcome.
  virtual void openLink(std::string_view link) = 0;
};

}  // namespace runtime
