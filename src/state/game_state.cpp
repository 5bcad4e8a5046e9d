/*
 * Gives access to a group's spots, and empties the result and the ticket independently of each
 * other.
 */
#include "state/game_state.h"

namespace keno {

Numbered<bool, spotCount>& GameState::bank(Group group) {
  if (group == Group::A) return banka;
  return group == Group::B ? bankb : bankc;
}

void GameState::clearResult() {
  for (SpotState& spot : n) {
    // A hit spot is still part of the ticket, so it stays marked.
    if (spot == SpotHit) spot = SpotMarked;
    if (spot == SpotDrawn) spot = SpotOpen;
  }
  wayhits = {};
  waywin = {};
  totalwin = 0;
  totalwinmoney = {};
}

void GameState::clearTicket() {
  n = {};
  banka = bankb = bankc = {};
  numberspicked = 0;
}

}  // namespace keno
