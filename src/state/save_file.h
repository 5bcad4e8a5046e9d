#pragma once

#include <initializer_list>

#include "runtime/settings_file.h"
#include "state/game_state.h"

namespace keno {

enum class SaveKey { Denom, Music, Theme, SpeedPick, Credit, Overall, BestWin };

/// Carries the settings and the bank from one run to the next.
class SaveFile {
 public:
  static constexpr const char* name = "savedata.ini";

  SaveFile(runtime::Storage& storage, std::ostream& log) : file_(storage, log) {}

  /// Puts the stored values into a new state. Where a value is missing, 0 or senseless, the state
  /// keeps its default, which is then stored unless it is 0 itself.
  void load(GameState& state);
  /// Stores these values of the state, all in one step.
  void save(const GameState& state, std::initializer_list<SaveKey> keys);

 private:
  runtime::SettingsFile file_;
};

}  // namespace keno
