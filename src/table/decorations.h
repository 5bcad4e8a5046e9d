#pragma once

#include "state/game_object.h"

namespace keno {

/// Stands on the table from the payout until the result is cleared: an alien, in the horror theme.
class Crown final : public GameObject {
 public:
  explicit Crown(const World& world);
};

/// Flickers beside the bet on the horror table.
class Candle : public GameObject {
 protected:
  Candle(const World& world, Point at, const Sprite& sprite);
};

struct CandleLeft final : Candle {
  explicit CandleLeft(const World& world) : Candle(world, {280, 499}, sprites::CandleLeft) {}
};

struct CandleRight final : Candle {
  explicit CandleRight(const World& world) : Candle(world, {485, 499}, sprites::CandleRight) {}
};

/// Roams over the horror table. Once off the screen it turns back, and soon takes a new course.
class BurningMonster final : public GameObject {
 public:
  explicit BurningMonster(const World& world);

 private:
  void onOutside() override;
  void onTimer(int timer) override;

  void takeRandomCourse();
};

}  // namespace keno
