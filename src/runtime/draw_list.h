#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/media.h"

namespace runtime {

enum class Align { Left, Centre, Right };

struct TextStyle {
  Font font;
  Colour colour;
  Align align = Align::Centre;

  bool operator==(const TextStyle&) const = default;
};

struct DrawSprite {
  const Sprite* sprite = nullptr;
  int frame = 0;
  Point at;

  bool operator==(const DrawSprite&) const = default;
};

/// One line of text, its top edge at `at.y`.
struct DrawText {
  std::string text;
  Point at;
  TextStyle style;

  bool operator==(const DrawText&) const = default;
};

struct DrawRectangle {
  Box box;
  Colour colour;

  bool operator==(const DrawRectangle&) const = default;
};

/// Everything that one frame shows, from back to front. Being plain data, it can be compared with
/// the frame before and read by tests.
class DrawList {
 public:
  using Command = std::variant<DrawSprite, DrawText, DrawRectangle>;

  void sprite(const Sprite& sprite, Point at, int frame = 0);
  /// A '#' in the text starts a new line.
  void text(const TextStyle& style, Point at, std::string_view text);
  void rectangle(Box box, Colour colour);
  void clear() { commands_.clear(); }

  const std::vector<Command>& commands() const { return commands_; }
  bool operator==(const DrawList&) const = default;

 private:
  std::vector<Command> commands_;
};

}  // namespace runtime
