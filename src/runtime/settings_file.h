#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ini_text.h"

namespace runtime {

/// A text that outlives the run. Both operations throw `std::runtime_error` when they fail.
class Storage {
 public:
  virtual ~Storage() = default;

  /// Empty if nothing was ever stored.
  virtual std::string read() = 0;
  /// All or nothing: after a failure the old text is still whole.
  virtual void replace(const std::string& text) = 0;
};

/// Numbers kept by section and key. Trouble with the storage never stops the game: it is told
/// to the log, and play goes on from memory.
class SettingsFile {
 public:
  struct Entry {
    IniKey key;
    double value;
  };

  SettingsFile(Storage& storage, std::ostream& log) : storage_(storage), log_(log) {}

  /// The keys' stored values, in their order. If the storage cannot be read, all are missing and
  /// nothing is written for the rest of the run: what it holds may still be of value.
  std::vector<std::optional<double>> read(const std::vector<IniKey>& keys);

  /// Stores the entries in one step, together with any that an earlier write failed to store.
  void write(const std::vector<Entry>& entries);

 private:
  Storage& storage_;
  std::ostream& log_;
  std::vector<Entry> unsaved_;
  bool unreadable_ = false;
};

}  // namespace runtime
