#pragma once

#include "state/game_object.h"

namespace keno {

enum class TableState {
  TableIdle,     ///< No bet yet.
  TableBetting,  ///< A bet stands, and spots can be picked.
  TableDrawing,  ///< From START until the payout.
  TableResult,   ///< A finished game is shown.
};
using enum TableState;

TableState tableState(const GameState& state);

/// Takes a finished game off the table, crown and all. The ticket and the bet stay.
void ClearShownResult(const World& world);

/// Goes to the title screen. A running draw ends unpaid, and its stake stays taken.
void leaveTable(const World& world);

}  // namespace keno
