/*
 * Runs the table screen. On entry it resumes the game after a side screen or else clears the
 * table, and then starts the timer that makes the pick prompt blink. Drawing reads the shared
 * state, but also writes two derived values to it, bet and totalwinmoney. Its order counts: the
 * bet per way is worked out before the way table shows it, and the row boxes go down before the
 * text that lies on them.
 */
#include "table/controller_game.h"

#include "table/decorations.h"
#include "table/table_state.h"

namespace keno {
namespace {

using namespace std::chrono_literals;
using std::to_string;

constexpr int blinkTimer = 0;
constexpr double boardCentre = 618;

// Rows are 54 apart: way 1 has its top at 128, way 2 at 182.
constexpr Box wayRow(int way) { return Box{23, 128, 270, 172}.movedBy({0, 54.0 * (way - 1)}); }

}  // namespace

void ControllerGame::onScreenStart() {
  // Needed on both paths, because Stage::build drops the background whenever a screen is entered.
  dressForTheme();
  if (state.popping) {
    // Used up here, so that the next entry resets the table unless a side screen sets it again.
    state.popping = false;
    // A game that is over but not yet paid gets its crown from the payout.
    if (tableState(state) == TableResult) world.create<Crown>();
  } else {
    resetTable();
  }
  arm(blinkTimer, 1s);
}

void ControllerGame::dressForTheme() {
  if (state.theme == ThemeClassic) {
    stage.setBackground(sprites::ClassicTableBackground);
    return;
  }
  stage.setBackground(sprites::HorrorTableBackground);
  // Stage::dispatch counted its objects before this handler ran, so those created here get no
  // onScreenStart in this round.
  world.create<CandleRight>();
  world.create<CandleLeft>();
  world.create<BurningMonster>();
}

void ControllerGame::resetTable() {
  state.clearTicket();
  state.clearResult();
  state.bettotal = 0;

  state.ispicking = false;
  state.z = {};
  state.marked = 0;
  state.same = false;
  state.session = {};

  // A saved denom may lie beyond the list, so it is checked before it serves as an index. The
  // first denomination then stands in for the worth of a credit, while state.denom keeps its
  // number.
  state.denom2 = {denominations[state.hasKnownDenomination() ? state.denom : 1].cents};
  // Must follow denom2, which it divides by.
  state.recountCredits();
  state.showcredits = true;
  state.blinking = false;
}

void ControllerGame::onTimer(int) {
  state.blinking = !state.blinking;
  // Each phase arms the next one; 1500 ms come to 90 frames at 60 a second.
  arm(blinkTimer, runtime::inFrames(1500ms));
}

void ControllerGame::onBackKey() { leaveTable(world); }

void ControllerGame::onDraw(DrawList& draw) {
  if (state.blinking && tableState(state) == TableBetting) drawPickPrompt(draw);
  drawWayRows(draw);
  drawCounters(draw);

  // On seven ways a total of 14 gives 2 a way. A total of 0 leaves the previous bet per way
  // standing, and the way table goes on showing it.
  if (state.bettotal > 0) state.bet = state.bettotal / wayCount;
  draw.text({FontText, white}, {420, 527}, "BET " + to_string(state.bettotal));
  if (state.hasKnownDenomination()) {
    draw.text({FontText, yellow}, {248, 16}, denominations[state.denom].label);
  }
  if (!state.ispicking) {
    draw.text({FontText, white}, {boardCentre, 266},
              state.gameover ? "CHANGE BET OR TOUCH START" : "MAKE BET, MARK SPOTS & TOUCH START");
  }

  drawWayTable(draw);
  draw.text({FontLabel, red}, {682, 618}, state.variation().name);
  if (state.gameover) draw.text({FontLabel, white}, {278, 618}, "GAME OVER");
}

void ControllerGame::drawPickPrompt(DrawList& draw) const {
  constexpr Point at{boardCentre, 8};
  // Tested first, because a full ticket has no next pick whose group could be asked for.
  if (state.numberspicked == pickCount) {
    draw.text({FontHeading, yellow}, at, "ERASE SPOTS OR TOUCH START");
    return;
  }
  // The prompt names the size of the whole group, not how many of its numbers are still to be
  // marked.
  const Group next = state.variation().groupOfPick(state.numberspicked + 1);
  draw.text({FontHeading, white}, at,
            "PICK " + to_string(state.variation().sizeOf(next)) + " NUMBERS FOR WAY TICKET <" +
                letterOf(next) + ">");
}

void ControllerGame::drawWayRows(DrawList& draw) const {
  for (int way = 1; way <= wayCount; ++way) {
    const Box row = wayRow(way);
    draw.rectangle(row, state.waywin[way] == 0 ? blue : green);
    draw.sprite(world.tableLook().wayFrame, {row.left, row.top});
  }
}

void ControllerGame::drawCounters(DrawList& draw) {
  // Refreshed only while dollars are on view. A win of 40 credits worth 25 cents each makes 1000
  // cents, shown as "WIN  $10".
  if (!state.showcredits) state.totalwinmoney = state.totalwin * state.denom2;
  draw.text(
      {FontCounter, yellow, Align::Right}, {940, 515},
      state.showcredits ? "CREDIT  " + to_string(state.credits) : "CASH  $" + state.credit.text());
  draw.text({FontCounter, yellow, Align::Left}, {20, 515},
            state.showcredits ? "WIN  " + to_string(state.totalwin)
                              : "WIN  $" + state.totalwinmoney.text());
}

void ControllerGame::drawWayTable(DrawList& draw) const {
  // Each line of the table has a text at its left end and one at its right.
  const auto line = [&draw](Colour colour, double y, std::string_view left,
                            std::string_view right) {
    if (!left.empty()) draw.text({FontWayTable, colour, Align::Left}, {30, y}, left);
    if (!right.empty()) draw.text({FontWayTable, colour, Align::Right}, {265, y}, right);
  };

  line(yellow, 70, "WAY", "BET/SPOTS");
  line(yellow, 90, "HITS", "WIN");
  for (int way = 1; way <= wayCount; ++way) {
    // For way 1 the two lines stand at 127 and 147, inside the box that drawWayRows filled from
    // 128 to 172.
    const double y = wayRow(way).top - 1;
    const int spots = WayLayout[way].spots(state.variation());
    line(white, y, WayLayout[way].label, to_string(state.bet) + "/" + to_string(spots) + " SPOTS");
    // Empty texts are skipped by line, so hits appear only during a draw and after it, and a win
    // only where there is one.
    line(white, y + 20,
         state.ispicking || state.gameover ? to_string(state.wayhits[way]) + " HITS" : "",
         state.waywin[way] != 0 ? to_string(state.waywin[way]) : "");
  }
}

}  // namespace keno
