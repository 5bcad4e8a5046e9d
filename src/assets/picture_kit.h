#pragma once

// What the sprites of all screens are put together with.

#include <functional>

#include "assets/catalogue.h"
#include "assets/figures.h"

namespace keno::sprites {

using runtime::Lettering;
using runtime::Picture;
using runtime::Shape;

namespace ink {
inline constexpr Colour night{12, 18, 48};
inline constexpr Colour ivory{255, 248, 228};
inline constexpr Colour gold{255, 214, 102};
inline constexpr Colour amber{245, 160, 20};
inline constexpr Colour sapphire{36, 92, 208};
inline constexpr Colour ruby{196, 30, 58};
inline constexpr Colour emerald{16, 146, 72};
}  // namespace ink

/// The colour that stands for a group wherever it is shown.
Colour colourOf(Group group);

/// The second picture laid over the first.
Picture operator+(Picture below, const Picture& above);

/// Lettering that stands out by a shadow under it.
Picture caption(const std::string& text, Point at, double size, Colour colour);

/// A keno ball with a number on it.
Picture ball(int number, Point at, double radius, Colour colour);

/// A sprite whose position is its centre.
Sprite centred(Size size, std::vector<Picture> frames);

/// A still sprite that covers the screen.
Sprite background(Picture picture);

/// The frames of a looping animation. `pictureAt` is given how far round the loop is, from 0 to 1.
std::vector<Picture> animation(int frames, const std::function<Picture(double)>& pictureAt);

/// Swings between -1 and 1, once as the phase goes from 0 to 1.
double sway(double phase);
/// Swells from 0 to 1 and back, once as the phase goes from 0 to 1.
double pulse(double phase);

}  // namespace keno::sprites
