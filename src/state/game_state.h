#pragma once

#include <cstdint>
#include <string_view>

#include "assets/figures.h"
#include "state/money.h"

namespace keno {

// The values of these two are the ones in the save file.
enum class SoundMode { SoundOff = 1, EffectsOnly, EffectsAndMusic };
enum class Theme { ThemeClassic = 1, ThemeHorror };
/// In the order of a spot's frames.
enum class SpotState { SpotOpen, SpotMarked, SpotHit, SpotDrawn };

using enum SoundMode;
using enum Theme;
using enum SpotState;

inline constexpr int drawSpeeds = 3;
inline constexpr int maxBetTotal = wayCount * maxBetPerWay;

/// All that the game knows. Objects never call each other: they meet here.
struct GameState {
  /// The name of the free edition's build configuration.
  static constexpr std::string_view freeApp = "freeApp";

  // Settings, saved. These values are also the defaults.
  int denom = 1;  ///< A number of `denominations`; an edited file may hold a higher one.
  SoundMode music = EffectsAndMusic;
  Theme theme = ThemeClassic;
  int speedpick = 1;  ///< 1 (slow) to `drawSpeeds`.

  // The bank. The first three are saved.
  Money credit = dollars(1000);  ///< The cash balance.
  Money overall;                 ///< Wins less stakes; top-ups do not count.
  Money bestwin;                 ///< The most that one game has paid.
  Money denom2;                  ///< The worth of a credit on this table.
  std::int64_t credits = 0;      ///< The cash balance in credits.

  // The ticket.
  int whichgame = 0;  ///< A number of `variations`; 0 until one is chosen.
  Numbered<SpotState, spotCount> n;
  Numbered<bool, spotCount> banka;  ///< Whether a spot is in group A; and so for B and C.
  Numbered<bool, spotCount> bankb;
  Numbered<bool, spotCount> bankc;
  int numberspicked = 0;
  int bettotal = 0;  ///< Credits on all ways together.
  int bet = 0;       ///< Credits on each way.

  // The draw.
  bool ispicking = false;      ///< From START until the payout is made.
  bool gameover = false;       ///< From the closing tick until the result is cleared.
  int marked = 0;              ///< The number of the latest ball.
  Numbered<int, ballCount> z;  ///< The balls so far; 0 for one that is yet to come.
  bool same = false;           ///< The latest ball had been drawn already.
  bool tempsound = false;      ///< The latest ball was a hit.
  Money session;               ///< Staked since the table started fresh.

  // The result, in credits unless it says otherwise.
  Numbered<int, wayCount> wayhits;
  Numbered<int, wayCount> waywin;
  int totalwin = 0;
  Money totalwinmoney;

  // What is on view.
  bool showcredits = true;  ///< The counters show credits rather than dollars.
  bool blinking = false;    ///< The pick prompt is in its visible phase.
  bool popping = false;     ///< The table was left for help or pays, and is to come back as it was.
  int payoutcoins = 1;      ///< The bet per way that the pays screen shows.

  const Variation& variation() const { return variations[whichgame]; }
  bool hasKnownDenomination() const { return denom <= denominations.size(); }
  /// The members of a group.
  Numbered<bool, spotCount>& bank(Group group);

  void recountCredits() { credits = credit.inCredits(denom2); }
  /// Takes the balls, hits and wins of the last game off the table. The ticket and the bet stay.
  void clearResult();
  /// Frees every spot. The bet stays.
  void clearTicket();

  bool operator==(const GameState&) const = default;
};

}  // namespace keno
