#pragma once

#include "state/game_object.h"

namespace keno {

/// The START button, and the game that it starts: the stake, twenty balls, the payout.
class StartRoll final : public GameObject {
 public:
  StartRoll(const World& world, Point at);

 private:
  void onFrame() override;
  void onPress() override;
  void onTimer(int timer) override;

  bool ready() const;
  void takeStake();
  void awaitNextTick();
  void DrawTick();
  void PickBalls();
  void PayWays();
};

}  // namespace keno
