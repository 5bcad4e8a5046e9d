/*
 * Reads numbers from stored INI text and merges changed ones back into it. A failed `read` sets
 * `unreadable_`, which makes `write` do nothing, so settings that could not be read are not
 * overwritten.
 */
#include "runtime/settings_file.h"

#include <ostream>
#include <stdexcept>

namespace runtime {

std::vector<std::optional<double>> SettingsFile::read(const std::vector<IniKey>& keys) {
  std::string text;
  try {
    text = storage_.read();
  } catch (const std::runtime_error& error) {
    unreadable_ = true;
    log_ << "Playing without saving: " << error.what() << '\n';
  }

  std::vector<std::optional<double>> values;
  for (const IniKey& key : keys) values.push_back(readIniNumber(text, key));
  return values;
}

void SettingsFile::write(const std::vector<Entry>& entries) {
  if (unreadable_) return;
  for (const Entry& entry : entries) {
    // Only the latest value for a key waits to be saved.
    std::erase_if(unsaved_, [&](const Entry& older) { return older.key == entry.key; });
    unsaved_.push_back(entry);
  }

  try {
    std::string text = storage_.read();  // Anew, to keep whatever else has been put there.
    for (const auto& [key, value] : unsaved_) writeIniNumber(text, key, value);
    storage_.replace(text);
    // Reached only if nothing threw; after a failure the entries stay and go out with the next
    // `write`.
    unsaved_.clear();
  } catch (const std::runtime_error& error) {
    log_ << "Not saved: " << error.what() << '\n';
  }
}

}  // namespace runtime
