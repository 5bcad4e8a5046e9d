/*
 * Builds the title screen: its background with logo and balls, and the buttons on it. Buttons with
 * several states carry one frame for each, in a fixed order, while the two game buttons loop
 * through an animation of running lights. Names, group sizes and denominations come from the
 * figures that the rules use, so a change there reaches these pictures too.
 */
#include <cmath>

#include "assets/picture_kit.h"
#include "assets/sprites.h"

namespace keno::sprites {
namespace {

constexpr Size tileSize{110, 110};
constexpr Size roundSize{72, 72};
constexpr Colour navy{24, 52, 134};

Picture logo() {
  return Picture{Shape{"art/title/logo.svg", {screenCentre, 178}}} +
         caption("9 SPOTS  ·  7 WAYS  ·  20 BALLS", {screenCentre, 262}, 20, ink::ivory);
}

Picture logoBalls() {
  return ball(12, {352, 318}, 22, colourOf(Group::C)) + ball(58, {608, 318}, 22, ink::amber) +
         ball(36, {411, 321}, 27, colourOf(Group::B)) + ball(9, {549, 321}, 27, ink::sapphire) +
         ball(80, {480, 322}, 32, colourOf(Group::A));
}

Picture tile(Colour colour, const Picture& emblem) {
  return Picture{Shape{"art/title/tile.svg", {}, colour}} + emblem;
}

Picture roundButton(std::string_view icon) { return {Shape{"art/title/round.svg"}, Shape{icon}}; }

Sprite denominationButton() {
  // Sized by the denominations and, like them, counted from 1. A new denomination needs its own
  // chip colour here, or it gets a default one.
  constexpr Numbered<Colour, denominations.size()> chipColours{
      {ink::ruby, Colour{30, 130, 235}, ink::emerald, Colour{232, 116, 16}, Colour{34, 34, 44}}};
  std::vector<Picture> frames;
  for (int denom = 1; denom <= denominations.size(); ++denom) {
    // Frame 0 shows denomination 1, so the frame index is one less than its number.
    frames.push_back(
        tile(navy, {Shape{"art/title/chip.svg", {}, chipColours[denom]},
                    Lettering{std::string(denominations[denom].label), {}, 26, ink::night}}));
  }
  return centred(tileSize, frames);
}

/// Light that runs along the bulbs above and below a variation's name.
Picture marquee(double phase) {
  constexpr int bulbs = 13;
  Picture lights;
  for (int bulb = 0; bulb < bulbs; ++bulb) {
    // The integer half of 13 is 6, so the bulbs run from -132 to 132 around the centre.
    const double x = 22.0 * (bulb - bulbs / 2);
    // Dividing by 6.5 fits two waves of light into the 13 bulbs, and squaring narrows the bright
    // patches. Phases below 0 do no harm, since the sine repeats.
    const double glow = std::pow(pulse(phase - bulb / 6.5), 2);
    // The lower row is mirrored, so its light runs left while the upper one runs right, as if
    // circling the sign.
    for (const Point at : {Point{x, -56}, Point{-x, 54}}) {
      lights.push_back(Shape{.file = "art/title/bulb.svg", .at = at, .opacity = glow});
    }
  }
  return lights;
}

Sprite variationButton(const Variation& variation, Colour colour) {
  Picture face = Picture{Shape{"art/title/marquee.svg", {}, colour}} +
                 caption(std::string(variation.name), {0, -26}, 36, ink::ivory);
  double x = -68;
  for (const Group group : groups) {
    // The balls show the group sizes as their numbers: 4, 3 and 2 for the second variation.
    face = face + ball(variation.sizeOf(group), {x, 18}, 23, colourOf(group));
    x += 68;
  }
  // The face is built once and copied into all 48 frames; only the lights differ. Capturing by
  // reference works because animation calls the function before it returns.
  return centred({320, 136}, animation(48, [&](double phase) { return face + marquee(phase); }));
}

}  // namespace

const Sprite TitleBackground =
    background(Picture{Shape{"art/title/background.svg"}} + logo() + logoBalls());

const Sprite De1 = denominationButton();

// Frame 0 is the classic theme and frame 1 horror.
const Sprite Classic =
    centred(tileSize, {tile(navy, Picture{Shape{"art/classic/crown.svg", {0, -12}}} +
                                      caption("CLASSIC", {0, 33}, 18, ink::ivory)),
                       tile({52, 24, 78}, Picture{Shape{"art/title/pumpkin.svg", {0, -12}}} +
                                              caption("HORROR", {0, 33}, 18, {255, 176, 72}))});

const Sprite Music = centred(
    roundSize, {roundButton("art/icons/sound-off.svg"), roundButton("art/icons/sound-effects.svg"),
                roundButton("art/icons/sound-music.svg")});

// Variations count from 1.
const Sprite PlayKavari = variationButton(variations[1], {26, 66, 176});
const Sprite PlayTorvane = variationButton(variations[2], {122, 16, 46});

const Sprite RateGame = centred(tileSize, {tile(navy, {Shape{"art/title/stars.svg"}})});
const Sprite MoreGames = centred(tileSize, {tile(navy, {Shape{"art/title/games.svg"}})});
const Sprite Website = centred(roundSize, {roundButton("art/icons/globe.svg")});

}  // namespace keno::sprites
