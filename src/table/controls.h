#pragma once

#include "state/game_object.h"

namespace keno {

/// Raises the bet, up to the maximum. After a game it clears the result and starts again from 0.
class BetButton : public GameObject {
 protected:
  BetButton(const World& world, Point at, const Sprite& sprite, int raise)
      : GameObject(world, at, sprite), raise_(raise) {}

 private:
  void onFrame() override;
  void onPress() override;
  bool enabled() const;

  int raise_;
};

struct BetOne final : BetButton {
  BetOne(const World& world, Point at) : BetButton(world, at, world.tableLook().betOne, wayCount) {}
};

struct BetMax final : BetButton {
  BetMax(const World& world, Point at)
      : BetButton(world, at, world.tableLook().betMax, maxBetTotal) {}
};

/// Empties the ticket. The bet stays.
class Erase final : public GameObject {
 public:
  Erase(const World& world, Point at) : GameObject(world, at, world.tableLook().erase) {}

 private:
  void onFrame() override;
  void onPress() override;
  bool enabled() const;
};

/// Steps through the three draw speeds. A running draw keeps the speed it began with.
class SpeedPick final : public GameObject {
 public:
  SpeedPick(const World& world, Point at) : GameObject(world, at, world.tableLook().speedPick) {}

 private:
  void onFrame() override;
  void onPress() override;
};

/// Lies over the counters, and switches them between credits and dollars.
class FalseTop final : public GameObject {
 public:
  FalseTop(const World& world, Point at) : GameObject(world, at, sprites::FalseTop) {}

 private:
  void onPress() override;
};

/// Leaves for the title screen, at any time.
class HomeButton final : public GameObject {
 public:
  HomeButton(const World& world, Point at) : GameObject(world, at, world.tableLook().home) {}

 private:
  void onPress() override;
};

}  // namespace keno
