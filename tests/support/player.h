#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "board/normal_spot.h"
#include "game.h"
#include "support/fakes.h"

namespace keno {

using Sounds = std::vector<Sound>;

/// The spots that `Player::sitDown` picks, in that order, from both halves of the board.
inline constexpr std::array ticket{3, 41, 80, 10, 31, 55, 1, 40, 71};

/// Plays a run of the game without a window, by presses and frames alone.
struct Player {
  RecordingPlatform platform;
  RiggedRandom random;
  MemoryStorage file;
  std::ostringstream log;
  Game game{platform, random, file, log};
  const GameState& state = game.state();

  explicit Player(std::string saved = "") : Player(MemoryStorage(std::move(saved))) {}
  explicit Player(MemoryStorage storage) : file(std::move(storage)) { wait(1); }

  void wait(int frames);
  /// Each press and each back key takes one frame.
  void press(Point at, int times = 1);
  void pressSpot(int spot) { press(MarkerPosition(spot)); }
  void back();

  /// From the title: opens a variation's table, bets and picks the `ticket`.
  void sitDown(int whichgame = 1, int betPerWay = 1);
  /// Has the next draw begin with these balls, and go on with balls that miss the `ticket`.
  void rig(const std::vector<int>& balls);
  /// Waits for the payout, and returns the number of frames that took.
  int finishDraw();
  void playGame(const std::vector<int>& balls);

  Screen screen() const { return game.stage().screen(); }
  /// The effects played since the last call.
  Sounds heard() { return std::exchange(platform.effects, {}); }
  std::optional<double> saved(std::string_view section, std::string_view key) const;

  /// The commands of one kind in the last frame's drawing.
  template <class Command>
  std::vector<Command> drawn() const {
    std::vector<Command> found;
    for (const auto& command : platform.drawing->commands()) {
      if (const auto* match = std::get_if<Command>(&command)) found.push_back(*match);
    }
    return found;
  }
  std::vector<runtime::DrawSprite> drawn(const Sprite& sprite) const;
  /// The text that is anchored at a point; empty if there is none.
  std::string textAt(Point at) const;
  /// The frame of the topmost sprite whose position this is.
  int frameAt(Point at) const;
  /// The letters of the markers that are seen on these spots: '-' for none, lower case if lit.
  std::string markersOn(const std::vector<int>& spots = {ticket.begin(), ticket.end()}) const;
};

}  // namespace keno
