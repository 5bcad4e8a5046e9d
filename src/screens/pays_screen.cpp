/*
 * Draws the pay table as a grid, one column for each number of spots and one row for each number
 * of hits, with the pays multiplied by a bet that the steppers change. That bet lives in
 * state.payoutcoins, apart from the table's own bet, and both the controller and the steppers work
 * on it. The grid's geometry comes from columnCentre and rowTop, so labels, lines and cells stay
 * in step.
 */
#include "screens/pays_screen.h"

#include "screens/navigation.h"

namespace keno {
namespace {

using std::to_string;

constexpr TextStyle plain{FontText, white};
constexpr double leftMargin = 70;
constexpr double rightMargin = 890;

// Columns stand 80 apart: 1 spot is centred on 159, 9 spots on 799.
constexpr double columnCentre(int spots) { return 159 + 80 * (spots - 1); }
constexpr double rowTop(int hits) { return 123 + 40 * (hits - 1); }
constexpr Box rowLine(int hits, double left, double right) {
  return {left, rowTop(hits) + 17, right, rowTop(hits) + 19};
}

/// The hit numbers on both sides, and lines that lead the eye from them to the first real cell.
void drawRows(DrawList& draw) {
  for (const double x : {leftMargin, rightMargin}) draw.text(plain, {x, 80}, "HITS");
  for (int hits = 1; hits <= pickCount; ++hits) {
    for (const double x : {leftMargin, rightMargin}) {
      draw.text(plain, {x, rowTop(hits)}, to_string(hits));
    }
    // No ticket hits more than its spots, so row h has its first cell in column h. For 3 hits the
    // line runs from 104 to 319 - 44 = 275, just short of that column.
    draw.rectangle(rowLine(hits, 104, columnCentre(hits) - 44), white);
    draw.rectangle(rowLine(hits, 844, 855), white);
  }
}

void drawColumn(DrawList& draw, int spots, int bet) {
  const double x = columnCentre(spots);
  const Colour ink = spots % 2 == 1 ? black : white;
  draw.text({FontLabel, ink}, {x, 82},
            to_string(spots) + (spots == 1 ? " Spot#Marked" : " Spots#Marked"));
  for (int hits = 1; hits <= spots; ++hits) {
    // A hit count that pays nothing gets a stroke instead of a 0.
    if (const int pay = WayPayTable[spots].at(hits); pay > 0) {
      draw.text({FontPayout, ink}, {x, rowTop(hits) + 2}, to_string(bet * pay));
    } else {
      draw.rectangle(rowLine(hits, x - 33, x + 33), black);
    }
  }
}

}  // namespace

void ControllerPayTables::onScreenStart() { state.payoutcoins = 1; }

void ControllerPayTables::onBackKey() { returnToTable(stage); }

void ControllerPayTables::onDraw(DrawList& draw) {
  draw.text({FontHeading, white}, {screenCentre, 10}, "PAYOUT TABLES");
  draw.text(plain, {leftMargin, 562}, "BET: " + to_string(state.payoutcoins));
  draw.text(plain, {leftMargin, 583}, "PER WAY");
  drawRows(draw);
  for (int spots = 1; spots <= pickCount; ++spots) drawColumn(draw, spots, state.payoutcoins);

  constexpr TextStyle note{FontText, yellow};
  // Three groups of three make ways of 3, 6 or 9 spots: one group, a pair or all three.
  for (const int spots : {3, 6, 9}) draw.text(note, {columnCentre(spots), 55}, "***");
  draw.text(note, {screenCentre, 500},
            "*** Denotes Kavari Keno Possiblities, All Others Are For Torvane Keno");
}

void PaysStepper::onPress() {
  const int stepped = state.payoutcoins + step_;
  // A step out of range is dropped before the click, so it makes no sound: at a bet of 1, a step
  // of -1 would give 0.
  if (stepped < 1 || stepped > maxBetPerWay) return;
  click();
  state.payoutcoins = stepped;
}

}  // namespace keno
