#include "board/normal_spot.h"

#include "board/group_marker.h"

namespace keno {

NormalSpot::NormalSpot(const World& world, int number)
    : GameObject(world, MarkerPosition(number), world.tableLook().spots[number]), number_(number) {}

void NormalSpot::onFrame() { showFrame(static_cast<int>(state.n[number_])); }

void NormalSpot::onPress() {
  if (state.bettotal == 0 || state.gameover || state.ispicking) return;
  if (state.n[number_] == SpotOpen) {
    pick();
  } else {
    unpick();
  }
}

void NormalSpot::pick() {
  if (state.numberspicked == pickCount) return;
  click();
  const Group group = state.variation().groupOfPick(++state.numberspicked);
  state.n[number_] = SpotMarked;
  state.bank(group)[number_] = true;
  world.create<GroupMarker>(MarkerPosition(number_), group);
}

// Only the group of the latest pick can lose a spot, so the count always tells which group is next.
void NormalSpot::unpick() {
  bool& inLatestGroup = state.bank(state.variation().groupOfPick(state.numberspicked))[number_];
  if (!inLatestGroup) return;
  click();
  state.n[number_] = SpotOpen;
  inLatestGroup = false;
  --state.numberspicked;
}

// This sweeps up after an unpick, and after a ticket that was left on an earlier table.
void NormalSpot::onOverlap(Object& other) {
  if (state.n[number_] == SpotOpen && dynamic_cast<GroupMarker*>(&other)) other.destroy();
}

}  // namespace keno
