/*
 * Presses on the table's buttons change the shared game state, and the frame hooks read that state
 * back to choose a face. While a draw runs, only the home button still acts on a press.
 */
#include "table/controls.h"

#include <algorithm>

#include "board/group_marker.h"
#include "table/table_state.h"

namespace keno {

bool BetButton::enabled() const {
  return tableState(state) == TableResult || (!state.ispicking && state.bettotal < maxBetTotal);
}

void BetButton::onFrame() { showFrame(enabled() ? 0 : 1); }

void BetButton::onPress() {
  if (!enabled()) return;
  // enabled() lets a finished game through even at the maximum bet, so the old bet must go first;
  // otherwise the raise would be cut off at once.
  if (tableState(state) == TableResult) {
    ClearShownResult(world);
    state.bettotal = 0;
  }
  click();
  state.bettotal = std::min(state.bettotal + raise_, maxBetTotal);
}

bool Erase::enabled() const { return tableState(state) == TableBetting && state.numberspicked > 0; }

void Erase::onFrame() { showFrame(enabled() ? 0 : 1); }

void Erase::onPress() {
  if (!enabled()) return;
  click();
  stage.destroyAll<GroupMarker>();
  state.clearTicket();
}

void SpeedPick::onFrame() { showFrame(state.speedpick - 1); }

void SpeedPick::onPress() {
  if (state.ispicking) return;
  click();
  // Cycles 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1.
  state.speedpick = state.speedpick % drawSpeeds + 1;
  save(SaveKey::SpeedPick);
}

void FalseTop::onPress() {
  if (state.ispicking) return;
  click();
  state.showcredits = !state.showcredits;
}

void HomeButton::onPress() {
  click();
  leaveTable(world);
}

}  // namespace keno
