/*
 * Plays whole games through a simulated player and checks the payouts, cash, sounds and timing. A
 * test sits down at a variation with a bet, rigs the first balls, presses START and lets the draw
 * run out. It then compares the game state, the saved text, the sounds heard or the texts drawn
 * with figures worked out beforehand.
 */
#include <set>

#include "support/player.h"

namespace keno {
namespace {

using Ways = std::array<int, wayCount>;

constexpr Point winCounter{20, 515};
constexpr Point creditCounter{940, 515};

// Multiplies and divides in turn, so each step is itself a count of combinations: choose(5, 2)
// goes 1, 5, 10. It works in doubles because choose(80, 20) is about 3.5e18, and the small
// rounding this brings is far below the tolerance used.
double choose(int from, int count) {
  double ways = 1;
  for (int i = 0; i < count; ++i) ways = ways * (from - i) / (i + 1);
  return ways;
}

TEST(Payout, KavariWithAllOfGroupAHit) {
  Player player;
  player.sitDown(1, 10);
  player.rig({3, 41, 80});
  player.press(place::StartRoll);
  // Ten credits on each of seven ways make 70, or $3.50 at 5 cents a credit. That leaves 20000 -
  // 70 credits and 1000 - 3.50 dollars.
  EXPECT_EQ(player.textAt(creditCounter), "CREDIT  19930");
  EXPECT_EQ(player.saved("fakemoney", "credit"), 996.5);
  EXPECT_EQ(player.saved("fakemoney", "overall"), -3.5);

  player.finishDraw();
  EXPECT_EQ(player.state.wayhits.items, (Ways{3, 3, 3, 0, 3, 0, 0}));
  // The wins add up to 520 credits, or $26, which takes the cash from 996.50 to 1022.50 and the
  // overall figure from -3.50 to 22.50.
  EXPECT_EQ(player.state.waywin.items, (Ways{0, 30, 30, 0, 460, 0, 0}));
  EXPECT_THAT(player.file.text, testing::EndsWith("credit=1022.5\noverall=22.5\nbestwin=26\n"));
  EXPECT_EQ(player.markersOn(), "aaaBBBCCC");
  EXPECT_EQ(player.textAt(winCounter), "WIN  520");
  EXPECT_EQ(player.textAt(creditCounter), "CREDIT  20450");
  EXPECT_EQ(player.textAt({30, 363}), "3 HITS");
  EXPECT_EQ(player.textAt({265, 363}), "460");
  EXPECT_EQ(player.textAt({618, 266}), "CHANGE BET OR TOUCH START");
  EXPECT_EQ(player.textAt({278, 618}), "GAME OVER");
  std::vector<Colour> rows;
  for (const auto& row : player.drawn<runtime::DrawRectangle>()) rows.push_back(row.colour);
  // The green rows are the ways that won: 2, 3 and 5. Three hits in way 1 pay nothing, so its row
  // stays blue.
  EXPECT_EQ(rows, (std::vector{blue, green, green, blue, green, blue, blue}));

  // The three rigged balls hit, and the other seventeen miss.
  Sounds expected{MenuSelect, Ding, Ding, Ding};
  expected.insert(expected.end(), 17, Dong);
  expected.push_back(Win);
  EXPECT_EQ(player.heard(), expected);

  player.press(place::FalseTop);
  EXPECT_EQ(player.textAt(winCounter), "WIN  $26");
  EXPECT_EQ(player.textAt(creditCounter), "CASH  $1022.50");
}

TEST(Payout, TorvaneAfterATopUp) {
  // The cash of 50 is topped up to 1050. A stake of 7 and a win of 22 at one dollar a credit leave
  // 1065, and 22 does not beat the best win of 30.
  Player player("[prefs]\ndenom=5\n[fakemoney]\ncredit=50\nbestwin=30\n");
  player.sitDown(2);
  player.playGame({3, 10, 40, 71});
  EXPECT_EQ(player.state.wayhits.items, (Ways{4, 2, 4, 2, 2, 0, 2}));
  EXPECT_EQ(player.state.waywin.items, (Ways{1, 0, 4, 0, 2, 0, 15}));
  EXPECT_THAT(player.file.text, testing::EndsWith("credit=1065\nbestwin=30\noverall=15\n"));
}

TEST(Payout, NineHitsAtTheHighestBet) {
  for (const auto& [whichgame, win] : {std::pair{1, "WIN  149380"}, {2, "WIN  195620"}}) {
    Player player;
    player.sitDown(whichgame, 10);
    player.playGame({ticket.begin(), ticket.end()});
    EXPECT_EQ(player.textAt(winCounter), win);
  }
}

// The figures were worked out apart from this program. Each game is a replay of the one before.
TEST(Payout, EveryCombinationOfHitsAddsUpToTheKnownReturn) {
  for (const auto& [whichgame, sizes, sum, payback] :
       {std::tuple{1, std::array{3, 3, 3}, 50106, 0.9210541761},
        {2, std::array{4, 3, 2}, 63683, 0.9725897745}}) {
    Player player("[prefs]\nspeedpick=3\n");
    player.sitDown(whichgame);
    int wins = 0;
    double meanWin = 0;
    for (int a = 0; a <= sizes[0]; ++a) {
      for (int b = 0; b <= sizes[1]; ++b) {
        for (int c = 0; c <= sizes[2]; ++c) {
          // The ticket lists its spots group by group, so a and b are copied from the front of
          // their groups and c from the back of the last. With sizes 3, 3, 3 and hits 1, 2, 0 this
          // takes the places 0, 3 and 4.
          std::vector<int> hits(ticket.begin(), ticket.begin() + a);
          std::copy_n(ticket.begin() + sizes[0], b, std::back_inserter(hits));
          std::copy_n(ticket.rbegin(), c, std::back_inserter(hits));
          player.playGame(hits);
          wins += player.state.totalwin;
          // Weighs the win by its chance: the ways to pick these hits in each group, times the
          // ways to spread the other balls over the 71 spots off the ticket, out of all draws of
          // 20 from 80.
          meanWin += player.state.totalwin * choose(sizes[0], a) * choose(sizes[1], b) *
                     choose(sizes[2], c) * choose(71, 20 - a - b - c) / choose(80, 20);
        }
      }
    }
    EXPECT_EQ(wins, sum);
    // One credit on each of the seven ways is staked, so a seventh of the mean win is the return
    // per credit.
    EXPECT_NEAR(meanWin / 7, payback, 1e-10);
  }
}

TEST(Stake, OnlyCashUnderEightyDollarsIsToppedUp) {
  // In reals, 82.80 less two stakes of 1.40 would fall short of 80.
  Player player("[prefs]\nspeedpick=3\n[fakemoney]\ncredit=82.8\n");
  player.sitDown(1, 4);
  // No game wins anything. 82.80 falls to 81.40 and then to exactly 80, which is not topped up and
  // falls to 78.60. Only then are 1000 added: 1078.60 - 1.40 = 1077.20.
  for (const double cash : {81.4, 80.0, 78.6, 1077.2}) {
    player.playGame({});
    EXPECT_EQ(player.saved("fakemoney", "credit"), cash);
  }
  // Four stakes of 1.40; the top-up does not count as a win.
  EXPECT_EQ(player.saved("fakemoney", "overall"), -5.6);
}

TEST(Draw, BallsFallOnTheBeatAndARepeatCostsOneFrame) {
  // At 60 frames a second, 600, 350 and 50 ms are 36, 21 and 3 frames. Three presses lead round to
  // the first speed again.
  for (const auto& [presses, interval] : {std::pair{3, 36}, {1, 21}, {2, 3}}) {
    Player player;
    player.sitDown();
    player.press(place::SpeedPick, presses);
    player.rig({5, 6, 5, 6, 7});
    player.press(place::StartRoll);
    // Empties the list of sounds, so that the loop counts only what each frame adds.
    player.heard();

    std::vector<int> sounded;
    for (int frame = 1; frame <= 22 * interval + 2; ++frame) {
      player.wait(1);
      sounded.insert(sounded.end(), player.heard().size(), frame);
    }
    std::vector<int> expected;
    // The rigged 5 and 6 come up again after the second ball. Each repeat costs a frame, so every
    // ball from the third on is two frames late.
    for (int ball = 1; ball <= 20; ++ball) expected.push_back(ball * interval + (ball > 2 ? 2 : 0));
    // The closing tick, at 21 intervals, is silent, and the payout sounds one frame after it.
    expected.push_back(21 * interval + 1 + 2);
    EXPECT_EQ(sounded, expected);
  }
}

TEST(Draw, ChanceReachesEverySpotAndSoundOffIsSilent) {
  Player player("[prefs]\nspeedpick=3\nmusic=1\n");
  player.sitDown();
  std::set<int> seen;
  // A spot stays out of one game with a chance of 60 in 80, and out of all forty with about 1 in
  // 100,000.
  for (int game = 0; game < 40; ++game) {
    player.press(place::StartRoll);
    player.finishDraw();
    for (int spot = 1; spot <= spotCount; ++spot) {
      if (player.state.n[spot] >= SpotHit) seen.insert(spot);
    }
  }
  EXPECT_EQ(seen.size(), spotCount);
  EXPECT_EQ(player.heard(), Sounds{});
}

}  // namespace
}  // namespace keno
