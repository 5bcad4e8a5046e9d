/*
 * Plays at random with a fixed seed and works out after each frame what the game should hold. An
 * action goes through frame(), which runs one frame, compares the state with the copy kept from
 * the frame before, and then renews that copy. Money and progress are judged from that pair, not
 * from what was pressed. The test alternates bursts of random actions with one game played to its
 * end, so that payouts are sure to occur.
 */
#include <random>
#include <set>

#include "board/group_marker.h"
#include "support/player.h"
#include "table/decorations.h"

namespace keno {
namespace {

/// Presses anything, and checks after every frame what must hold whatever was pressed.
struct RandomPlay : testing::Test {
  Player player{"[prefs]\ndenom=5\n[fakemoney]\ncredit=100\n"};
  const GameState& state = player.state;
  std::mt19937 chance{80};
  // Copied from state, which refers into player, so these members must stay in this order.
  GameState before = state;
  Screen screenBefore = GameStart;
  std::set<Screen> screensSeen;
  int games = 0;
  int topUps = 0;
  int stillFrames = 0;

  int upTo(std::size_t bound) { return static_cast<int>(chance() % (bound + 1)); }

  void frame(std::optional<runtime::Input> input = {}) {
    if (input) player.platform.inputs.push_back(*input);
    player.wait(1);
    player.heard();
    screensSeen.insert(player.screen());
    checkMoney();
    checkFile();
    if (player.screen() == ClassicRoom) {
      checkTableState();
      checkBoard();
      checkProgress();
    } else {
      EXPECT_EQ(player.markersOn({1, 2, 3, 40, 41, 80}), "------");
      stillFrames = 0;
    }
    // Renewed last, because the checks above still need the frame before.
    before = state;
    screenBefore = player.screen();
  }
  void press(Point at) { frame(runtime::Press{at}); }

  void actAtRandom() {
    static constexpr std::array buttons{place::BetOne,    place::BetMax,      place::StartRoll,
                                        place::StartRoll, place::SpeedPick,   place::Return,
                                        place::FalseTop,  place::PlayKavari,  place::PlayTorvane,
                                        place::Classic,   place::PaysSpotsUp, place::De1};
    static constexpr std::array upsets{place::HomeButton, place::Info, place::PayoutBoard,
                                       place::Erase, place::Music};
    // Out of 100: 35 idle frames, 30 spots, 23 buttons, 8 points anywhere, 3 upsets and 1 back
    // key. On the start screen the back key is left out, and no frame runs.
    const int roll = upTo(99);
    if (roll < 35) return frame();
    if (roll < 65) return press(MarkerPosition(1 + upTo(spotCount - 1)));
    if (roll < 88) return press(buttons.at(upTo(buttons.size() - 1)));
    if (roll < 96) return press({upTo(999) - 20.0, upTo(679) - 20.0});
    if (roll < 99) return press(upsets.at(upTo(upsets.size() - 1)));
    if (player.screen() != GameStart) frame(runtime::BackKey{});
  }

  /// Does what a player would do to see one more game paid, from wherever the game is.
  void finishAGame() {
    if (player.screen() == GameStart) press(place::PlayTorvane);
    if (player.screen() != ClassicRoom) press(place::Return);
    const int paid = games;
    if (!state.ispicking) {
      // The bet comes first, because checkTableState allows no picked spot without one.
      if (state.bettotal == 0) press(place::BetMax);
      for (int spot = 1; spot <= spotCount && state.numberspicked < pickCount; ++spot) {
        if (state.n[spot] == SpotOpen) press(MarkerPosition(spot));
      }
      press(place::StartRoll);
    }
    while (state.ispicking && !HasFailure()) frame();
    EXPECT_EQ(games, paid + 1);
  }

  void checkMoney() {
    // The payout comes first in its frame, so the press that follows may clear the result already.
    const bool paid = before.ispicking && before.gameover && screenBefore == ClassicRoom;
    const bool staked = state.session > before.session;
    Money cash = before.credit;
    Money overall = before.overall;
    if (paid) {
      int credits = 0;
      for (int way = 1; way <= wayCount; ++way) {
        // The stake is spread evenly over the ways. It is taken from before, because a press in
        // this frame may already have changed the bet or cleared the hits.
        const int spots = WayLayout[way].spots(before.variation());
        credits += before.bettotal / wayCount * WayPayTable[spots].at(before.wayhits[way]);
      }
      cash += credits * before.denom2;
      overall += credits * before.denom2;
      ++games;
    }
    if (staked) {
      // The top-up follows the payout and precedes the stake: 79 dollars become 1079 before the
      // bet is taken, while 80 stay as they are. It is left out of overall, which counts winnings
      // and losses alone.
      if (cash < dollars(80)) {
        cash += dollars(1000);
        ++topUps;
      }
      cash -= state.bettotal * state.denom2;
      overall -= state.bettotal * state.denom2;
    }
    EXPECT_EQ(state.credit, cash);
    EXPECT_EQ(state.overall, overall);
  }

  // Loads the saved text into a fresh state and compares the seven values kept. Run after each
  // frame, it fails if a change is saved even one frame late.
  void checkFile() {
    MemoryStorage copy(player.file.text);
    GameState stored;
    SaveFile(copy, player.log).load(stored);
    const auto saved = [](const GameState& s) {
      return std::tuple(s.denom, s.music, s.theme, s.speedpick, s.credit, s.overall, s.bestwin);
    };
    EXPECT_EQ(saved(stored), saved(state));
  }

  void checkTableState() {
    EXPECT_TRUE(state.bettotal % 7 == 0 && state.bettotal >= 0 && state.bettotal <= 70);
    EXPECT_EQ(state.bet * 7, state.bettotal);
    EXPECT_EQ(player.game.stage().instances<Crown>().size(), state.gameover && !state.ispicking);
    if (state.ispicking || state.gameover) {
      EXPECT_TRUE(state.numberspicked == pickCount && state.bettotal > 0);
    } else {
      EXPECT_TRUE(state.bettotal > 0 || state.numberspicked == 0);
      const GameState blank;
      EXPECT_TRUE(state.wayhits == blank.wayhits && state.waywin == blank.waywin &&
                  state.totalwin == 0 && state.z == blank.z);
    }
  }

  void checkBoard() {
    std::vector<int> picked;
    std::string markers;
    int balls = 0;
    for (int spot = 1; spot <= spotCount; ++spot) {
      const SpotState mark = state.n[spot];
      const bool isPicked = mark == SpotMarked || mark == SpotHit;
      // A picked spot belongs to exactly one group, and a spot not picked to none. The letter
      // index below relies on it: a spot in the third group gives 0 + 2 * 1 = 2, hence C, or c
      // when hit.
      ASSERT_EQ(state.banka[spot] + state.bankb[spot] + state.bankc[spot], isPicked);
      balls += mark == SpotHit || mark == SpotDrawn;
      if (!isPicked) continue;
      picked.push_back(spot);
      markers += (mark == SpotHit ? "abc" : "ABC")[state.bankb[spot] + 2 * state.bankc[spot]];
    }
    EXPECT_EQ(balls, state.gameover ? ballCount : state.marked);
    EXPECT_EQ(picked.size(), state.numberspicked);
    EXPECT_EQ(player.markersOn(picked), markers);
    EXPECT_EQ(player.game.stage().instances<GroupMarker>().size(), picked.size());

    const auto [a, b, c] = state.variation().groupSizes;
    // Groups fill in order: with sizes 4 and 3, five picks put 4 in the first and 1 in the second.
    // The third needs no check, since the sum above leaves it the rest.
    EXPECT_EQ(std::ranges::count(state.banka, true), std::min(state.numberspicked, a));
    EXPECT_EQ(std::ranges::count(state.bankb, true), std::clamp(state.numberspicked - a, 0, b));
  }

  /// A draw never stands still for much longer than its slowest interval.
  void checkProgress() {
    stillFrames = state.ispicking && state.marked == before.marked ? stillFrames + 1 : 0;
    EXPECT_LT(stillFrames, 60);
  }
};

TEST_F(RandomPlay, NeverBreaksTheTableOrMiscountsACent) {
  while (player.game.stage().frameNumber() < 200'000 && !HasFailure()) {
    for (int acts = upTo(600); acts > 0 && !HasFailure(); --acts) actAtRandom();
    finishAGame();
  }
  // These show that the random play really reached the cases the checks are for.
  EXPECT_EQ(screensSeen.size(), 4);
  EXPECT_GT(games, 200);
  EXPECT_GT(topUps, 0);
}

}  // namespace
}  // namespace keno
