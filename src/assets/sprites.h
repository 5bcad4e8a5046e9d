#pragma once

// Every sprite of the game. The .cpp files beside this one put their frames together from the
// drawings in assets/.

#include "assets/catalogue.h"
#include "assets/figures.h"

namespace keno::sprites {

inline constexpr std::string_view iconFile = "art/icon.svg";

extern const Sprite TitleBackground;
extern const Sprite De1;      ///< A frame for each denomination.
extern const Sprite Classic;  ///< Classic, horror.
extern const Sprite Music;    ///< Off, effects, effects and music.
extern const Sprite PlayKavari;
extern const Sprite PlayTorvane;
extern const Sprite RateGame;
extern const Sprite MoreGames;
extern const Sprite Website;

/// The sprites that each theme has its own version of.
struct TableLook {
  Numbered<Sprite, spotCount> spots;  ///< Open, marked, hit, drawn.
  Sprite wayFrame;                    ///< Laid over a way row, from its top-left corner.
  Sprite home;
  Sprite info;
  Sprite payoutBoard;
  Sprite erase;      ///< Enabled, disabled.
  Sprite betOne;     ///< Enabled, disabled.
  Sprite betMax;     ///< Enabled, disabled.
  Sprite speedPick;  ///< A frame for each speed.
  Sprite startRoll;  ///< At rest on its first frame.
};

extern const Sprite ClassicTableBackground;
extern const Sprite HorrorTableBackground;
extern const TableLook classicTable;
extern const TableLook horrorTable;
extern const Sprite FalseTop;
extern const Sprite AMarker;  ///< Plain, lit; and so the other two.
extern const Sprite BMarker;
extern const Sprite CMarker;

extern const Sprite Crown;
extern const Sprite sAlien;
extern const Sprite CandleLeft;
extern const Sprite CandleRight;
extern const Sprite BurningMonster;

extern const Sprite HelpBackground;
extern const Sprite PaysBackground;
extern const Sprite Return;
extern const Sprite PaysSpotsDown;
extern const Sprite PaysSpotsUp;

}  // namespace keno::sprites
