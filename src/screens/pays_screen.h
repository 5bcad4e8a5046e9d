#pragma once

#include "state/game_object.h"

namespace keno {

/// Shows the pay table as a grid of spots by hits, for a bet of the screen's own.
class ControllerPayTables final : public GameObject {
 public:
  explicit ControllerPayTables(const World& world) : GameObject(world) {}

 private:
  void onScreenStart() override;
  void onBackKey() override;
  void onDraw(DrawList& draw) override;
};

/// Steps the pays screen's bet, as far as a bet per way can go.
class PaysStepper : public GameObject {
 protected:
  PaysStepper(const World& world, Point at, const Sprite& sprite, int step)
      : GameObject(world, at, sprite), step_(step) {}

 private:
  void onPress() override;

  int step_;
};

struct PaysSpotsUp final : PaysStepper {
  PaysSpotsUp(const World& world, Point at) : PaysStepper(world, at, sprites::PaysSpotsUp, 1) {}
};

struct PaysSpotsDown final : PaysStepper {
  PaysSpotsDown(const World& world, Point at)
      : PaysStepper(world, at, sprites::PaysSpotsDown, -1) {}
};

}  // namespace keno
