#pragma once

#include "state/game_object.h"

namespace keno {

/// Shows which group a picked spot is in, and lights up while that spot is a hit. It outlives the
/// table screen, so whoever leaves the table hides it.
class GroupMarker final : public GameObject {
 public:
  GroupMarker(const World& world, Point position, Group group);

 private:
  void onOverlap(Object& other) override;
};

void hideMarkers(runtime::Stage& stage);
void showMarkers(runtime::Stage& stage);

}  // namespace keno
