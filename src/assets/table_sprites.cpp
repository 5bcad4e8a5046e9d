/*
 * Builds the sprites of the playing table for both themes. A Materials value holds what differs
 * between themes, and tableLook passes it through one set of builders, so both looks share the
 * same sizes, captions and order of frames and can replace each other. Frames stand for states, so
 * their order is part of what users of the sprites rely on. The group markers and the credit
 * display's hint are built once and belong to no theme.
 */
#include <algorithm>

#include "assets/picture_kit.h"
#include "assets/sprites.h"

namespace keno::sprites {
namespace {

// Spots and group markers share this size, so a marker centred on a spot covers the same box.
constexpr Size spotSize{61, 46};
constexpr Size wideSize{150, 52};

// The drawing of one state of a spot, and the colour in which its number is readable on it.
struct SpotFace {
  std::string_view file;
  Colour number;
};

/// What a theme's table is built of.
struct Materials {
  // The order here becomes the order of the frames in every spot sprite.
  std::array<SpotFace, 4> spotFaces;  ///< Open, marked, hit, drawn.
  std::string_view wayFrame;
  std::string_view smallButton;
  std::string_view wideButton;
  std::string_view startButton;
  Colour plain;  ///< The faces of the buttons, by what they do.
  Colour erase;
  Colour bet;
  Colour start;
  // This and dimLettering are used only for the second frame of the wide buttons.
  Colour disabled;
  Colour lettering;
  Colour dimLettering;
};

constexpr Materials cabinet{
    .spotFaces{{{"art/classic/spot-open.svg", {206, 220, 255}},
                {"art/classic/spot-marked.svg", ink::night},
                {"art/classic/spot-hit.svg", {70, 24, 0}},
                {"art/classic/spot-drawn.svg", white}}},
    .wayFrame = "art/classic/way-frame.svg",
    .smallButton = "art/classic/button-small.svg",
    .wideButton = "art/classic/button-wide.svg",
    .startButton = "art/classic/button-start.svg",
    .plain = ink::sapphire,
    .erase = ink::ruby,
    .bet = {196, 104, 6},
    .start = ink::emerald,
    .disabled = {40, 48, 76},
    .lettering = white,
    .dimLettering = {140, 150, 180},
};

constexpr Materials graveyard{
    .spotFaces{{{"art/horror/spot-open.svg", {214, 220, 210}},
                {"art/horror/spot-marked.svg", {20, 16, 24}},
                {"art/horror/spot-hit.svg", {60, 10, 0}},
                {"art/horror/spot-drawn.svg", white}}},
    .wayFrame = "art/horror/way-frame.svg",
    .smallButton = "art/horror/button-small.svg",
    .wideButton = "art/horror/button-wide.svg",
    .startButton = "art/horror/button-start.svg",
    .plain = {88, 72, 128},
    .erase = {146, 26, 34},
    .bet = {172, 82, 16},
    .start = {62, 132, 30},
    .disabled = {42, 44, 52},
    .lettering = {255, 246, 222},
    .dimLettering = {138, 140, 150},
};

// Makes one frame for each face, with the number over it. Both themes therefore need all four
// faces, in the same order.
Sprite spot(const Materials& theme, int number) {
  std::vector<Picture> frames;
  for (const auto& [file, colour] : theme.spotFaces) {
    frames.push_back({Shape{file}, Lettering{std::to_string(number), {}, 24, colour}});
  }
  return centred(spotSize, frames);
}

// Has a single frame, so these buttons have no disabled look.
Sprite iconButton(const Materials& theme, std::string_view icon, const std::string& name) {
  return centred({56, 52}, {Picture{Shape{theme.smallButton, {}, theme.plain},
                                    Shape{icon, {0, -8}, theme.lettering}} +
                            caption(name, {0, 12}, 12, theme.lettering)});
}

Sprite wideButton(const Materials& theme, Colour colour, const std::string& name) {
  const auto frame = [&](Colour face, Colour lettering) {
    return Picture{Shape{theme.wideButton, {}, face}} + caption(name, {0, -1}, 24, lettering);
  };
  // Frame 0 is enabled and frame 1 disabled; only the two colours differ.
  return centred(wideSize,
                 {frame(colour, theme.lettering), frame(theme.disabled, theme.dimLettering)});
}

Sprite speedButton(const Materials& theme) {
  constexpr std::array names{"SLOW", "MEDIUM", "FAST"};
  std::vector<Picture> frames;
  // The frame index is the speed counted from 0, and it lights one chevron more than its value:
  // frame 1, MEDIUM, has two gold chevrons and a faint black third.
  for (int speed = 0; speed < std::ssize(names); ++speed) {
    Picture frame = Picture{Shape{theme.wideButton, {}, theme.plain}} +
                    caption("SPEED", {-24, -11}, 12, theme.lettering) +
                    caption(names[speed], {-24, 6}, 20, theme.lettering);
    for (int arrow = 0; arrow < std::ssize(names); ++arrow) {
      frame.push_back(Shape{.file = "art/icons/chevron.svg",
                            .at = {26.0 + 13 * arrow, -1},
                            .tint = arrow <= speed ? ink::gold : black,
                            .opacity = arrow <= speed ? 1 : 0.35});
    }
    frames.push_back(frame);
  }
  return centred(wideSize, frames);
}

/// A lamp: dark on its first frame, and swelling and dying down as it animates.
Sprite startButton(const Materials& theme) {
  const auto frame = [&](double phase) {
    // Halving the phase keeps the sine from going negative, which would be no opacity. The factor
    // 1.5 with the cap holds the lamp at full light for the middle of the loop: of 24 frames, 6 to
    // 18 have light 1, while frame 5 has about 0.91 and frame 0 none.
    const double light = std::min(1.5 * sway(phase / 2), 1.0);
    return Picture{Shape{theme.startButton, {}, {30, 66, 52}},
                   Shape{.file = theme.startButton, .tint = theme.start, .opacity = light},
                   Shape{.file = "art/common/start-glow.svg", .opacity = pulse(phase)}} +
           caption("START", {0, -1}, 32, {138, 170, 156}) +
           Picture{Lettering{"START", {0, -1}, 32, theme.lettering, light}};
  };
  // Frame 0 has neither light nor glow, so it serves as the button at rest.
  return centred({188, 52}, animation(24, frame));
}

TableLook tableLook(const Materials& theme) {
  Numbered<Sprite, spotCount> spots;
  // Numbered counts from 1, so the index is the number printed on the spot; 0 would throw.
  for (int number = 1; number <= spotCount; ++number) spots[number] = spot(theme, number);
  return {
      .spots = std::move(spots),
      .wayFrame = {Box::fromCorner({247, 44}), {{Shape{theme.wayFrame}}}},
      .home = iconButton(theme, "art/icons/home.svg", "HOME"),
      .info = iconButton(theme, "art/icons/help.svg", "HELP"),
      .payoutBoard = iconButton(theme, "art/icons/coins.svg", "PAYS"),
      .erase = wideButton(theme, theme.erase, "ERASE"),
      .betOne = wideButton(theme, theme.bet, "BET ONE"),
      .betMax = wideButton(theme, theme.bet, "BET MAX"),
      .speedPick = speedButton(theme),
      .startRoll = startButton(theme),
  };
}

/// Tells, in a corner of the credit display, that the counters have a second view.
Picture switchHint() {
  constexpr Colour faint{176, 184, 208};
  // The positions are offsets from the middle of the credit display, because FalseTop is a centred
  // sprite.
  return {Lettering{"CR", {105, 1}, 16, faint}, Shape{"art/icons/swap.svg", {128, 1}, faint},
          Lettering{"$", {146, 1}, 18, faint}};
}

Sprite marker(Group group) {
  // Nine units in from the left and top edges of the 61 x 46 box, which keeps the letter off the
  // spot's number in the middle.
  constexpr Point corner{-21.5, -14};
  const auto frame = [&](std::string_view file) {
    return Picture{Shape{file, {}, colourOf(group)}} +
           caption({letterOf(group)}, corner, 14, white);
  };
  return centred(spotSize, {frame("art/common/marker.svg"), frame("art/common/marker-lit.svg")});
}

}  // namespace

const Sprite ClassicTableBackground = background({Shape{"art/classic/background.svg"}});
const Sprite HorrorTableBackground = background({Shape{"art/horror/background.svg"}});

// Each look holds 80 spots of four frames, 320 pictures, all put together during static
// initialisation.
const TableLook classicTable = tableLook(cabinet);
const TableLook horrorTable = tableLook(graveyard);

const Sprite FalseTop = centred({940, 48}, {switchHint()});

const Sprite AMarker = marker(Group::A);
const Sprite BMarker = marker(Group::B);
const Sprite CMarker = marker(Group::C);

}  // namespace keno::sprites
