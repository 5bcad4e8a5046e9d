/*
 * Holds the values that the sprites and other sources share, and brings the runtime's drawing and
 * stage types into keno so that code there can name them without a prefix. Everything is an inline
 * compile-time constant: many source files can include it and share one definition, and sprites
 * built during static initialisation can use it whatever the order of the source files.
 */
#pragma once

// The names of the game's screens, fonts, colours and sounds. The sprites are in sprites.h.

#include "runtime/draw_list.h"
#include "runtime/stage.h"

namespace keno {

using runtime::Align;
using runtime::Box;
using runtime::Colour;
using runtime::DrawList;
using runtime::Font;
using runtime::Point;
using runtime::Screen;
using runtime::Size;
using runtime::Sound;
using runtime::Sprite;
using runtime::TextStyle;

// Full-screen sprites and the positions on them are laid out in these units, whatever size the
// window has.
inline constexpr Size screenSize{960, 640};
// The horizontal centre only, 480.
inline constexpr double screenCentre = screenSize.width / 2;

inline constexpr Screen GameStart{0};
inline constexpr Screen ClassicRoom{1};
inline constexpr Screen HelpRoom{2};
inline constexpr Screen PaysRoom{3};

inline constexpr Font FontLabel{16, 19};
inline constexpr Font FontWayTable{19, 22};
inline constexpr Font FontPayout{21, 25};
inline constexpr Font FontText{24, 28};
inline constexpr Font FontHeading{32, 38};
inline constexpr Font FontCounter{32, 38};

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour green{0, 128, 0};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour black{0, 0, 0};

inline constexpr Sound MenuSelect{"sounds/menu-select.wav"};
inline constexpr Sound Ding{"sounds/ding.wav"};
inline constexpr Sound Dong{"sounds/dong.wav"};
inline constexpr Sound Win{"sounds/win.wav"};
inline constexpr Sound Lose{"sounds/lose.wav"};
inline constexpr Sound Ghostly{"sounds/ghostly.wav"};
inline constexpr Sound BackgroundMusic1{"sounds/lounge.wav"};
inline constexpr Sound BackgroundMusic2{"sounds/graveyard.wav"};

}  // namespace keno
