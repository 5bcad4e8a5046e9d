/*
 * Moves the settings and the bank between GameState and the settings file. Each row of the fields
 * table pairs a key with a getter and a checking setter; load walks the whole table, while save
 * picks rows by SaveKey. Both use the same getters, so a default is stored in the same form as a
 * saved value.
 */
#include "state/save_file.h"

#include <array>
#include <cmath>

namespace keno {
namespace {

/// Up to here a real holds every cent exactly, and no sum of ours can overflow.
constexpr double mostDollars = 1e12;
constexpr int highestDenom = 1'000'000'000;

/// How one value of the state is stored.
struct Field {
  runtime::IniKey key;
  double (*get)(const GameState&);
  /// Refuses, by returning false, a value that counts as missing.
  bool (*set)(GameState&, double);
};

template <auto member, auto highest>
constexpr Field setting(std::string_view name) {
  return {{"prefs", name},
          [](const GameState& state) -> double { return static_cast<int>(state.*member); },
          [](GameState& state, double value) {
            // Tested while still a double, because converting a number beyond the range of int is
            // undefined. A fraction such as 1.5 is refused, not rounded.
            if (value < 1 || value > static_cast<int>(highest) || value != std::floor(value)) {
              return false;
            }
            // The type of highest is also the member's type, so one template serves both plain
            // numbers and enums.
            state.*member = static_cast<decltype(highest)>(static_cast<int>(value));
            return true;
          }};
}

template <Money GameState::* member>
constexpr Field amount(std::string_view name) {
  return {{"fakemoney", name},
          [](const GameState& state) { return (state.*member).inDollars(); },
          [](GameState& state, double value) {
            // The limit comes first, to keep huge values out of the rounding to cents. Whatever
            // rounds to 0 cents counts as missing, 0.004 for example, so a credit stored as 0
            // comes back as the default 1000 dollars.
            if (std::abs(value) > mostDollars || Money::fromDollars(value) == Money{}) return false;
            state.*member = Money::fromDollars(value);
            return true;
          }};
}

/// In the order of `SaveKey`.
constexpr std::array fields{
    setting<&GameState::denom, highestDenom>("denom"),
    setting<&GameState::music, EffectsAndMusic>("music"),
    setting<&GameState::theme, ThemeHorror>("theme"),
    setting<&GameState::speedpick, drawSpeeds>("speedpick"),
    amount<&GameState::credit>("credit"),
    amount<&GameState::overall>("overall"),
    amount<&GameState::bestwin>("bestwin"),
};

}  // namespace

void SaveFile::load(GameState& state) {
  std::vector<runtime::IniKey> keys;
  for (const Field& field : fields) keys.push_back(field.key);
  const auto stored = file_.read(keys);

  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& field = fields[i];
    if (stored[i] && field.set(state, *stored[i])) continue;
    // A refused setter has left the state alone, so the getter still yields the default. A default
    // of 0 is not written, since the next load would count it as missing anyway.
    if (const double fallback = field.get(state); fallback != 0) {
      file_.write({{field.key, fallback}});
    }
  }
}

void SaveFile::save(const GameState& state, std::initializer_list<SaveKey> keys) {
  std::vector<runtime::SettingsFile::Entry> entries;
  for (const SaveKey key : keys) {
    // The key's number is the index, so a new SaveKey needs its row at the same place in fields.
    const Field& field = fields.at(static_cast<std::size_t>(key));
    entries.push_back({field.key, field.get(state)});
  }
  file_.write(entries);
}

}  // namespace keno
