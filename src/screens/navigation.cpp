/*
 * Leaves the table for a side screen and comes back, hiding and showing the group markers on the
 * way.
 */
#include "screens/navigation.h"

#include "board/group_marker.h"

namespace keno {

void SideScreenButton::onPress() {
  click();
  // Makes ControllerGame::onScreenStart keep the game on return instead of resetting it.
  state.popping = true;
  hideMarkers(stage);
  stage.goTo(screen_);
}

void Return::onPress() {
  click();
  returnToTable(stage);
}

void returnToTable(runtime::Stage& stage) {
  showMarkers(stage);
  stage.goTo(ClassicRoom);
}

}  // namespace keno
