/*
 * Works out the table's phase from the game state, and resets that state when a result is cleared
 * or the player leaves.
 */
#include "table/table_state.h"

#include "board/group_marker.h"
#include "table/decorations.h"

namespace keno {

TableState tableState(const GameState& state) {
  // Tested first, because gameover is already true between the closing tick and the payout.
  if (state.ispicking) return TableDrawing;
  if (state.gameover) return TableResult;
  return state.bettotal == 0 ? TableIdle : TableBetting;
}

void ClearShownResult(const World& world) {
  world.state.clearResult();
  world.stage.destroyAll<Crown>();
  world.state.gameover = false;
}

void leaveTable(const World& world) {
  hideMarkers(world.stage);
  world.state.bet = 0;
  world.state.gameover = false;
  world.stage.goTo(GameStart);
}

}  // namespace keno
