#pragma once

// Stepping aside from the table to help or pays, and coming back to the same game.

#include "state/game_object.h"

namespace keno {

/// Opens a side screen, at any time. A running draw waits for the return.
class SideScreenButton : public GameObject {
 protected:
  SideScreenButton(const World& world, Point at, const Sprite& sprite, Screen screen)
      : GameObject(world, at, sprite), screen_(screen) {}

 private:
  void onPress() override;

  Screen screen_;
};

struct Info final : SideScreenButton {
  Info(const World& world, Point at)
      : SideScreenButton(world, at, world.tableLook().info, HelpRoom) {}
};

struct PayoutBoard final : SideScreenButton {
  PayoutBoard(const World& world, Point at)
      : SideScreenButton(world, at, world.tableLook().payoutBoard, PaysRoom) {}
};

/// Leads back to the table.
class Return final : public GameObject {
 public:
  Return(const World& world, Point at) : GameObject(world, at, sprites::Return) {}

 private:
  void onPress() override;
};

void returnToTable(runtime::Stage& stage);

}  // namespace keno
