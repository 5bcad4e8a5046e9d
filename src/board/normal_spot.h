#pragma once

#include "state/game_object.h"

namespace keno {

/// The centre of a spot, and of the marker on it. The board's halves stand apart to leave room for
/// the instruction line.
constexpr Point MarkerPosition(int spot) {
  const int column = (spot - 1) % 10;
  const int row = (spot - 1) / 10;
  const int gap = spot > spotCount / 2 ? 40 : 0;
  return {325.0 + 65 * column, 87.0 + 50 * row + gap};
}

/// One of the board's 80 numbers. It keeps nothing itself, so it looks right whenever it is made.
class NormalSpot final : public GameObject {
 public:
  NormalSpot(const World& world, int number);

  bool isHit() const { return state.n[number_] == SpotHit; }

 private:
  void onFrame() override;
  void onPress() override;
  void onOverlap(Object& other) override;

  void pick();
  void unpick();

  int number_;
};

}  // namespace keno
