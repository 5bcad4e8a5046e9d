/*
 * Visits the help and pay screens from the table and checks that nothing at the table suffers by
 * it. The tests press buttons through a Player, then read back the texts, sprites and sounds it
 * drew or heard. Rigged balls make the outcome of a draw known in advance, and the length of a
 * paused draw is checked to the frame.
 */
#include "support/player.h"

namespace keno {
namespace {

using runtime::DrawText;

TEST(SideScreens, TheTableComesBackAsItWas) {
  for (const auto& [button, screen] :
       {std::pair{place::Info, HelpRoom}, {place::PayoutBoard, PaysRoom}}) {
    for (const bool byKey : {false, true}) {
      Player player;
      player.sitDown(2);
      player.playGame({3, 31, 71});
      player.press(place::FalseTop);
      const GameState before = player.state;
      player.heard();

      player.press(button);
      EXPECT_EQ(player.screen(), screen);
      EXPECT_EQ(player.markersOn(), "---------");
      byKey ? player.back() : player.press(place::Return);
      player.wait(50);

      EXPECT_EQ(player.state, before);
      EXPECT_EQ(player.markersOn(), "aAAAbBBCc");
      EXPECT_EQ(player.drawn(sprites::Crown).size(), 1);
      // The button of the visit and Return make a sound, the back key does not, hence one or two.
      EXPECT_EQ(player.heard(), Sounds(byKey ? 1 : 2, MenuSelect));
    }
  }
}

TEST(SideScreens, VisitsInAnyFrameOfADrawOnlyPauseIt) {
  constexpr int interval = 3;
  constexpr int closingTick = 21 * interval;
  for (int frame = 1; frame <= closingTick; ++frame) {
    SCOPED_TRACE(frame);
    Player player("[prefs]\nspeedpick=3\n");
    player.sitDown(1, 10);
    player.rig({3, 41, 80});
    player.press(place::StartRoll);
    player.wait(frame - 1);
    player.press(place::Info);
    player.wait(10);
    player.back();
    if (frame < closingTick) {
      player.press(place::PayoutBoard);
      player.press(place::Return);
    }

    EXPECT_TRUE(player.drawn(sprites::Crown).empty());
    // Ticks already done stay done, but a broken interval starts again: after 7 frames 2 ticks are
    // past, and 19 * 3 + 1 = 58 frames remain.
    EXPECT_EQ(player.finishDraw(), (21 - frame / interval) * interval + 1);
    player.wait(10);
    EXPECT_EQ(player.state.credit.text(), "1022.50");
    EXPECT_EQ(player.drawn(sprites::Crown).size(), 1);
    EXPECT_EQ(player.random.balls.size(), 3) << "not exactly twenty balls were drawn";
  }
}

TEST(Help, HasParagraphsOfSixFourAndThreeLines) {
  Player player;
  player.press(place::PlayKavari);
  player.press(place::Info);
  std::vector<double> tops;
  for (const DrawText& line : player.drawn<DrawText>()) tops.push_back(line.at.y);
  // One line stands alone at 20. The rest are 28 apart within a paragraph, and the paragraphs
  // start at 75, 290 and 442.
  EXPECT_THAT(tops, testing::ElementsAre(20, 75, 103, 131, 159, 187, 215, 290, 318, 346, 374, 442,
                                         470, 498));
}

TEST(Pays, TheGridShowsThePayTableTimesTheBet) {
  Player player;
  player.press(place::PlayKavari);
  player.press(place::PayoutBoard);
  player.press(place::PaysSpotsUp);

  // The bet was raised once, from 1 to 2, so these are twice the pay table's figures.
  const std::string expected[] = {
      ". 2 . . . . . . . ",       ". 30 4 4 . . . . . ",       ". . 92 10 6 6 2 . . ",
      ". . . 182 24 8 4 . 2 ",    ". . . . 1620 140 42 . 12 ", ". . . . . 3200 800 . 88 ",
      ". . . . . . 14000 . 670 ", ". . . . . . . . 9400 ",     ". . . . . . . . 20000 ",
  };
  for (int row = 0; row < 9; ++row) {
    std::string figures;
    for (int column = 0; column < 9; ++column) {
      const std::string figure = player.textAt({159.0 + 80 * column, 125.0 + 40 * row});
      figures += (figure.empty() ? "." : figure) + " ";
    }
    EXPECT_EQ(figures, expected[row]);
  }
  const auto lines = player.drawn<runtime::DrawRectangle>();
  EXPECT_EQ(std::ranges::count(lines, black, &runtime::DrawRectangle::colour), 20);
}

TEST(Pays, TheBetStepsFromOneToTenAndStartsAtOneOnEveryVisit) {
  constexpr Point bet{70, 562};
  Player player;
  player.sitDown(1, 4);
  player.press(place::PayoutBoard);
  player.heard();
  player.press(place::PaysSpotsDown);
  player.press(place::PaysSpotsUp, 12);
  player.press(place::PaysSpotsDown);
  EXPECT_EQ(player.textAt(bet), "BET: 9");
  // Steps past either end are silent: the first press down does nothing, nine of the twelve up go
  // from 1 to 10, and the last goes down to 9, which makes 10 sounds.
  EXPECT_EQ(player.heard(), Sounds(10, MenuSelect));

  player.back();
  // The table's own bet is still 4 * 7, untouched by the steps on the pay screen.
  EXPECT_EQ(player.textAt({420, 527}), "BET 28");
  player.press(place::PayoutBoard);
  EXPECT_EQ(player.textAt(bet), "BET: 1");
}

}  // namespace
}  // namespace keno
