/*
 * Plays the table screen through presses and frames, and checks the texts, sprites, sounds and
 * state that come of it. Each case builds its own Player, brings it to a starting point, usually
 * with `sitDown`, and then acts. Since `heard` empties the list of sounds, it is called before a
 * press whose own sound matters.
 */
#include "support/player.h"

namespace keno {
namespace {

using runtime::DrawText;

constexpr Point prompt{618, 8};
constexpr Point instruction{618, 266};

TEST(Table, EachStateTakesSomePressesAndRefusesTheRestInSilence) {
  const std::array controls{place::BetOne,
                            place::BetMax,
                            place::Erase,
                            place::SpeedPick,
                            place::FalseTop,
                            place::StartRoll,
                            MarkerPosition(ticket.back())};
  struct Case {
    const char* name;
    void (*reach)(Player&);
    std::string_view taken;  ///< An 'x' for each of the controls that takes a press.
  };
  // The marks follow the order of `controls`. For "highest bet", "--xxxxx" means that both bet
  // buttons refuse, as ten presses have reached the top bet, while the other five controls answer.
  // After a result at that same bet, they answer again.
  const Case cases[] = {
      {"idle", [](Player& p) { p.press(place::PlayKavari); }, "xx-xx--"},
      {"no picks", [](Player& p) { p.sitDown(), p.press(place::Erase); }, "xx-xx-x"},
      {"eight picks", [](Player& p) { p.sitDown(), p.pressSpot(ticket.back()); }, "xxxxx-x"},
      {"highest bet", [](Player& p) { p.sitDown(1, 10); }, "--xxxxx"},
      {"drawing", [](Player& p) { p.sitDown(), p.press(place::StartRoll); }, "-------"},
      {"result", [](Player& p) { p.sitDown(1, 10), p.playGame({}); }, "xx-xxx-"},
  };
  for (const auto& [name, reach, taken] : cases) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      SCOPED_TRACE(testing::Message() << name << ", control " << i);
      const bool takes = taken[i] == 'x';
      // A new game for each control, since a press that is taken would change the state for the
      // next one.
      Player player;
      reach(player);
      // The first three controls are buttons that show whether they can be pressed: frame 0 if so,
      // frame 1 if not.
      if (i < 3) {
        EXPECT_EQ(player.frameAt(controls[i]), takes ? 0 : 1);
      }
      // Must be a copy, because `player.state` refers to the live state and would change along
      // with it.
      const GameState before = player.state;
      player.heard();
      player.press(controls[i]);
      EXPECT_EQ(player.state != before, takes);
      // The bool serves as a count: one click if the press is taken, an empty list if not.
      EXPECT_EQ(player.heard(), Sounds(takes, MenuSelect));
    }
  }
}

TEST(Table, StartAnimatesOnlyWhileItWouldBeTaken) {
  Player player;
  player.sitDown();
  player.wait(25);
  EXPECT_EQ(player.frameAt(place::StartRoll), 2);
  player.press(place::StartRoll);
  // The same wait as before the press, so the different frame comes from the running draw and not
  // from the timing.
  player.wait(25);
  EXPECT_EQ(player.frameAt(place::StartRoll), 0);
}

TEST(Table, ABetPressClearsTheResultKeepsTheTicketAndStartsTheBetAgain) {
  // From a bet of 5, BetOne must lead to 1 and not 6: the old bet is dropped, not raised.
  for (const auto& [button, bet] : {std::pair{place::BetOne, 1}, {place::BetMax, 10}}) {
    Player player;
    player.sitDown(1, 5);
    const auto spots = player.state.n;
    player.playGame({3, 41, 80});
    player.press(button);

    // The total is seven times the bet per way, so 1 shows as 7 and 10 as 70.
    EXPECT_EQ(player.textAt({420, 527}), "BET " + std::to_string(7 * bet));
    EXPECT_EQ(player.textAt({265, 127}), std::to_string(bet) + "/9 SPOTS");
    EXPECT_EQ(player.state.n, spots);
    // Capitals mean unlit markers, so the hits on 3, 41 and 80 no longer show.
    EXPECT_EQ(player.markersOn(), "AAABBBCCC");
    EXPECT_EQ(player.textAt({20, 515}), "WIN  0");
    // Joined, the three texts are empty only if each of them is.
    EXPECT_EQ(player.textAt({30, 147}) + player.textAt({265, 201}) + player.textAt({278, 618}), "");
    EXPECT_TRUE(player.drawn(sprites::Crown).empty());
  }
}

TEST(Table, ThePromptBlinksAfterASecondAndThenEverySecondAndAHalf) {
  Player player;
  player.press(place::PlayKavari);
  player.press(place::BetOne);
  std::vector<int> changes;
  // Starts at 2 because the press on BetOne was itself the first frame. Changes at 60, 150 and 240
  // are 60 frames and then 90 apart.
  for (int frame = 2; frame <= 300; ++frame) {
    const std::string before = player.textAt(prompt);
    player.wait(1);
    if (player.textAt(prompt) != before) changes.push_back(frame);
  }
  EXPECT_EQ(changes, (std::vector{60, 150, 240}));
}

TEST(Table, AVisitStartsFreshHoweverTheLastOneEnded) {
  Player fresh;
  fresh.press(place::PlayTorvane);
  for (const bool byKey : {false, true}) {
    Player player;
    player.sitDown();
    // This press changes the state, so the comparison below also covers its being put back on the
    // next visit.
    player.press(place::FalseTop);
    player.press(place::StartRoll);
    player.wait(5 * 36);
    byKey ? player.back() : player.press(place::HomeButton);
    EXPECT_EQ(player.markersOn(), "---------");
    player.press(place::PlayTorvane);

    GameState expected = fresh.state;  // But for the stake, which is forfeit.
    // The stake is 7 credits at 5 each, so 35 is gone: 99965 remains, which makes 99965 / 5 =
    // 19993 credits.
    expected.credit = {99965};
    expected.credits = 19993;
    expected.overall = {-35};
    EXPECT_EQ(player.state, expected);
    // Long enough for leftover balls to show up in `n` if leaving had not ended the draw.
    player.wait(800);
    EXPECT_EQ(player.state.n, expected.n) << "the abandoned draw went on";
  }
}

TEST(Board, PicksFillTheGroupsInOrderAsThePromptSays) {
  // One character for each pick: its group's letter and that group's size. In the second variation
  // the fourth pick has 'A' and '4', so the prompt asks for 4 numbers for <A>.
  for (const auto& [whichgame, letters, sizes] :
       {std::tuple{1, "AAABBBCCC", "333333333"}, {2, "AAAABBBCC", "444433322"}}) {
    Player player;
    player.press(whichgame == 1 ? place::PlayKavari : place::PlayTorvane);
    player.press(place::BetOne);
    // Gets past the prompt's first change. The nine picks then take nine frames, fewer than the 90
    // until the next change.
    player.wait(60);
    for (int pick = 0; pick < pickCount; ++pick) {
      EXPECT_EQ(player.textAt(prompt), std::string("PICK ") + sizes[pick] +
                                           " NUMBERS FOR WAY TICKET <" + letters[pick] + ">");
      player.pressSpot(ticket.at(pick));
    }
    // A tenth spot, not on the ticket, must be refused once the groups are full.
    player.pressSpot(2);
    EXPECT_EQ(player.markersOn(), letters);
    EXPECT_EQ(player.markersOn({2}), "-");
    EXPECT_THAT(
        player.drawn<DrawText>(),
        testing::Contains(DrawText{"ERASE SPOTS OR TOUCH START", prompt, {FontHeading, yellow}}));
  }
}

TEST(Board, OnlyTheLatestGroupCanBeUnpicked) {
  Player player;
  player.sitDown(2);
  // Each step presses the ticket's spot at that index. Index 4 is refused while index 8 still
  // holds a C, and comes free once the C's are gone. A new pick fills the earliest gap, so index 8
  // then returns as a B.
  const std::pair<int, const char*> steps[] = {
      {0, "AAAABBBCC"}, {7, "AAAABBB-C"}, {4, "AAAABBB-C"}, {8, "AAAABBB--"},
      {4, "AAAA-BB--"}, {8, "AAAA-BB-B"}, {5, "AAAA--B-B"}, {6, "AAAA----B"},
      {1, "AAAA----B"}, {8, "AAAA-----"}, {1, "A-AA-----"}, {7, "A-AA---A-"},
  };
  for (const auto& [index, markers] : steps) {
    player.pressSpot(ticket.at(index));
    EXPECT_EQ(player.markersOn(), markers);
  }
}

TEST(Board, TheHalvesStandApart) {
  EXPECT_EQ(MarkerPosition(1), (Point{325, 87}));
  // Fits ten columns 65 apart and four rows 50 apart: 325 + 9 * 65 = 910 and 87 + 3 * 50 = 237.
  // Spot 41 is 90 below that row instead of 50, which makes the gap.
  EXPECT_EQ(MarkerPosition(40), (Point{910, 237}));
  EXPECT_EQ(MarkerPosition(41), (Point{325, 327}));
  EXPECT_EQ(MarkerPosition(80), (Point{910, 477}));
}

TEST(Board, EraseFreesEverySpotAndKeepsTheBet) {
  Player player;
  player.sitDown(1, 3);
  player.press(place::Erase);
  player.pressSpot(ticket.back());
  // With no picks left the groups start over, so the ticket's last spot, a C before, is now an A.
  EXPECT_EQ(player.markersOn(), "--------A");
  EXPECT_EQ(player.textAt({420, 527}), "BET 21");
  EXPECT_EQ(player.textAt(instruction), "MAKE BET, MARK SPOTS & TOUCH START");
}

TEST(Decorations, OnlyTheHorrorTableHasCandlesAMonsterAndAnAlien) {
  // Serves both as the switch for the theme and as the expected number of each horror sprite.
  for (const std::size_t horror : {0, 1}) {
    Player player(horror ? "[prefs]\ntheme=2\n" : "");
    player.sitDown();
    player.playGame({});
    EXPECT_EQ(player.heard().back(), horror ? Ghostly : Lose);
    EXPECT_EQ(player.drawn(sprites::Crown).size(), 1 - horror);
    EXPECT_EQ(player.frameAt({94, 395}), 0);
    for (const Sprite* sprite :
         {&sprites::HorrorTableBackground, &sprites::CandleLeft, &sprites::CandleRight,
          &sprites::BurningMonster, &sprites::sAlien}) {
      EXPECT_EQ(player.drawn(*sprite).size(), horror);
    }
  }
}

TEST(Decorations, TheMonsterIsNeverOffTheScreenForTwoFramesRunning) {
  Player player("[prefs]\ntheme=2\n");
  player.press(place::PlayKavari);
  int exits = 0;
  bool wasOutside = false;
  for (int frame = 0; frame < 30'000; ++frame) {
    player.wait(1);
    const Point at = player.drawn(sprites::BurningMonster).at(0).at;
    const bool outside = !sprites::BurningMonster.box.movedBy(at).overlaps({0, 0, 960, 640});
    // One frame outside is allowed, two in a row are not.
    ASSERT_FALSE(outside && wasOutside) << "frame " << frame;
    exits += outside;
    wasOutside = outside;
  }
  // Guards against an empty success: without many exits, the check in the loop would have proved
  // nothing.
  EXPECT_GT(exits, 100);
}

}  // namespace
}  // namespace keno
