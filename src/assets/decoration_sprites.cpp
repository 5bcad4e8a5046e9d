#include <cmath>

#include "assets/picture_kit.h"
#include "assets/sprites.h"

namespace keno::sprites {
namespace {

constexpr Box crownBox = Box::fromCorner({72, 72});
constexpr Point crownCentre{36, 36};

/// A flame rooted at `at` that leans and stretches, never quite in step with itself.
Shape flame(Point at, double size, double phase) {
  const double height = 1 + 0.1 * sway(2 * phase) + 0.05 * sway(3 * phase + 0.2);
  return {.file = "art/horror/flame.svg",
          .at = at,
          .stretch = {size / height, size * height},
          .turn = 6 * sway(phase)};
}

Picture crown(double phase) {
  Picture picture{Shape{"art/classic/crown.svg", crownCentre}};
  for (const Point glint : {Point{10, 22}, Point{50, 52}, Point{36, 11}, Point{62, 22}}) {
    phase += 0.25;
    picture.push_back(
        Shape{.file = "art/classic/glint.svg", .at = glint, .opacity = std::pow(pulse(phase), 4)});
  }
  return picture;
}

/// The alien rocks in its saucer while the beam under it swells and fades.
Picture alien(double phase) {
  const double tilt = std::round(16 * sway(phase)) / 2;  // In steps, so that frames share rasters.
  return {Shape{.file = "art/horror/beam.svg",
                .at = crownCentre,
                .opacity = 0.45 + 0.55 * pulse(2 * phase)},
          Shape{.file = "art/horror/alien.svg", .at = crownCentre, .turn = tilt}};
}

/// `side` is 1 for the left group of candles and -1 for its mirror image.
Sprite candles(double side) {
  constexpr Point centre{36, 28};
  return {Box::fromCorner({72, 56}), animation(16, [=](double phase) {
            phase += side / 5;
            return Picture{
                Shape{.file = "art/horror/halo.svg",
                      .at = centre + Point{0, -8},
                      .stretch = {0.55, 0.5},
                      .opacity = 0.75 + 0.2 * sway(2 * phase)},
                Shape{.file = "art/horror/candles.svg", .at = centre, .stretch = {side, 1}},
                flame(centre + Point{-2 * side, -9}, 0.19, phase),
                flame(centre + Point{-20 * side, 4}, 0.15, phase + 0.375),
                flame(centre + Point{17 * side, -1}, 0.16, phase + 0.6875)};
          })};
}

Picture monster(double phase) {
  return {Shape{.file = "art/horror/halo.svg", .at = {0, 2}, .stretch = {0.75, 0.85}},
          flame({-20, 34}, 0.7, phase + 0.25),
          flame({20, 34}, 0.7, phase + 0.625),
          flame({0, 40}, 0.98, phase),
          Shape{"art/horror/monster-jaw.svg", {0, 15 + 4 * pulse(phase)}},
          Shape{"art/horror/monster.svg", {0, 15}}};
}

}  // namespace

const Sprite Crown{crownBox, animation(48, crown)};
const Sprite sAlien{crownBox, animation(120, alien)};
const Sprite CandleLeft = candles(1);
const Sprite CandleRight = candles(-1);
const Sprite BurningMonster = centred({100, 124}, animation(16, monster));

}  // namespace keno::sprites
