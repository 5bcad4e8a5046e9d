/*
 * Supplies the building blocks of the sprites: small layered pictures, and the frames and curves
 * that animate them. A picture is a list in which later items lie over earlier ones, so the order
 * of joining decides what covers what.
 */
#include "assets/picture_kit.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace keno::sprites {

Colour colourOf(Group group) {
  // In the order of the Group enumerators, whose values are the indices.
  constexpr std::array colours{Colour{240, 44, 84}, Colour{14, 178, 88}, Colour{160, 72, 255}};
  return colours.at(static_cast<std::size_t>(group));
}

Picture operator+(Picture below, const Picture& above) {
  below.insert(below.end(), above.begin(), above.end());
  return below;
}

Picture caption(const std::string& text, Point at, double size, Colour colour) {
  // The shadow comes first so that the lettering covers it; at size 32 it sits 2 units lower.
  return {Lettering{text, at + Point{0, size / 16}, size, black, 0.55},
          Lettering{text, at, size, colour}};
}

Picture ball(int number, Point at, double radius, Colour colour) {
  const double scale = radius / 50;
  // Two digits are set smaller to fit the ball.
  return {Shape{"art/common/ball.svg", at, colour, {scale, scale}},
          Lettering{std::to_string(number), at, radius * (number < 10 ? 1 : 0.84), ink::night}};
}

Sprite centred(Size size, std::vector<Picture> frames) {
  return {Box::centred(size), std::move(frames)};
}

Sprite background(Picture picture) { return {Box::fromCorner(screenSize), {std::move(picture)}}; }

std::vector<Picture> animation(int frames, const std::function<Picture(double)>& pictureAt) {
  std::vector<Picture> pictures;
  // The phase stops short of 1, which would repeat the first frame: four frames get 0, 0.25, 0.5
  // and 0.75.
  for (int frame = 0; frame < frames; ++frame) pictures.push_back(pictureAt(1.0 * frame / frames));
  return pictures;
}

double sway(double phase) { return std::sin(2 * std::numbers::pi * phase); }

// The quarter turn makes it start at 0 and peak at phase 0.5.
double pulse(double phase) { return (1 - sway(phase + 0.25)) / 2; }

}  // namespace keno::sprites
