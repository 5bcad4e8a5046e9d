/*
 * An object with neither place nor image that draws the help page and answers the back key.
 */
#pragma once

#include "state/game_object.h"

namespace keno {

/// Tells the rules.
class ControllerHelp final : public GameObject {
 public:
  explicit ControllerHelp(const World& world) : GameObject(world) {}

 private:
  void onBackKey() override;
  void onDraw(DrawList& draw) override;
};

}  // namespace keno
