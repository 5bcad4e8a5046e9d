/*
 * Picks a marker's sprite by its group and switches its frame as the spot beneath it becomes a
 * hit.
 */
#include "board/group_marker.h"

#include "board/normal_spot.h"

namespace keno {
namespace {

const Sprite& spriteOf(Group group) {
  if (group == Group::A) return sprites::AMarker;
  return group == Group::B ? sprites::BMarker : sprites::CMarker;
}

}  // namespace

GroupMarker::GroupMarker(const World& world, Point position, Group group)
    : GameObject(world, position, spriteOf(group)) {
  setLayer(MarkerLayer);
  makeLasting();
  // The report reaches both sides: the marker reads the spot's hit state, and a spot that is open
  // again destroys the marker.
  reportOverlaps();
}

void GroupMarker::onOverlap(Object& other) {
  if (const auto* spot = dynamic_cast<NormalSpot*>(&other)) showFrame(spot->isHit() ? 1 : 0);
}

void hideMarkers(runtime::Stage& stage) {
  for (auto* marker : stage.instances<GroupMarker>()) marker->setVisible(false);
}

void showMarkers(runtime::Stage& stage) {
  for (auto* marker : stage.instances<GroupMarker>()) marker->setVisible(true);
}

}  // namespace keno
