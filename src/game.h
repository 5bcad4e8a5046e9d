#pragma once

#include "state/game_object.h"

namespace keno {

/// The centres of the controls.
namespace place {
inline constexpr Point Classic{130, 148};
inline constexpr Point De1{130, 303};
inline constexpr Point RateGame{830, 148};
inline constexpr Point MoreGames{830, 303};
inline constexpr Point PlayKavari{300, 436};
inline constexpr Point PlayTorvane{660, 436};
inline constexpr Point Music{60, 590};
inline constexpr Point Website{900, 590};

inline constexpr Point HomeButton{46, 34};
inline constexpr Point Info{110, 34};
inline constexpr Point PayoutBoard{174, 34};
inline constexpr Point FalseTop{480, 532};
inline constexpr Point Erase{95, 587};
inline constexpr Point SpeedPick{278, 587};
inline constexpr Point BetOne{461, 587};
inline constexpr Point BetMax{644, 587};
inline constexpr Point StartRoll{846, 587};

inline constexpr Point Return{892, 32};
inline constexpr Point PaysSpotsDown{180, 587};
inline constexpr Point PaysSpotsUp{256, 587};
}  // namespace place

/// One run of the game, from the title screen on: the shared state, and what stands on each screen.
class Game {
 public:
  /// Trouble with the save file is told to `log`.
  Game(runtime::Platform& platform, runtime::Random& random, runtime::Storage& storage,
       std::ostream& log);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void runFrame() { stage_.runFrame(); }

  const runtime::Stage& stage() const { return stage_; }
  const GameState& state() const { return state_; }

 private:
  void layOut(Screen screen);
  void layOutTitle();
  void layOutTable();
  void layOutHelp();
  void layOutPays();

  GameState state_;
  SaveFile saveFile_;
  runtime::Stage stage_;
  World world_;
};

}  // namespace keno
