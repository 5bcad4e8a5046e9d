#pragma once

// Plain descriptions of what can be seen and heard. The platform turns them into pixels and
// samples.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  auto operator<=>(const Colour&) const = default;
};

/// A size of the game's one typeface, in logical pixels.
struct Font {
  double size = 0;
  double lineHeight = 0;

  bool operator==(const Font&) const = default;
};

struct Sound {
  std::string_view file;

  bool operator==(const Sound&) const = default;
};

/// An SVG drawing laid into a picture. It is stretched, then turned, about its own (0, 0), which
/// comes to lie on `at`.
struct Shape {
  std::string_view file;
  Point at{};
  Colour tint{};  ///< What `currentColor` stands for in the drawing.
  Point stretch{1, 1};
  double turn = 0;  ///< Degrees, clockwise.
  double opacity = 1;
};

/// A caption laid into a picture, with the middle of its capitals on `at`.
struct Lettering {
  std::string text;
  Point at{};
  double size = 0;
  Colour colour{};
  double opacity = 1;
};

/// Layers from back to front.
using Picture = std::vector<std::variant<Shape, Lettering>>;

/// An object's image.
struct Sprite {
  Box box;  ///< The area that is pressed and overlapped, relative to the object's position.
  std::vector<Picture> frames;
};

}  // namespace runtime
