/*
 * Draws the help page as a heading and three blocks of constant text, and lets the back key lead
 * to the table. Drawing reads no game state, so it repeats the same calls each time. Leaving goes
 * through returnToTable, which shows the group markers again before it asks for the table.
 */
#include "screens/help_screen.h"

#include "screens/navigation.h"

namespace keno {
namespace {

constexpr std::string_view howToPlay =
    "Both variations play alike: place your bet, then mark nine numbers.#"
    "Bets rise in steps of seven, because every game is paid on seven ways.#"
    "In KAVARI KENO you choose three groups of three numbers: A, B and C.#"
    "In TORVANE KENO you choose a bank of four (A), three (B) and two (C).#"
    "Then touch START and watch the twenty balls fall. As in a lottery,#"
    "the more of your numbers you hit, the higher your payout.";

constexpr std::string_view aboutTheGame =
    "Both variations have the same odds and payouts as the casino game,#"
    "so you can practise your keno anywhere without risking any money.#"
    "Both are way tickets, a step beyond single-play keno: your groups#"
    "pay alone, in pairs and all together.";

constexpr std::string_view extras =
    "Settle in with background music and sound effects, and follow your luck#"
    "with the win and loss tracker on the title screen. Feeling brave?#"
    "Try the horror mode, and mind the burning monsters!";

}  // namespace

void ControllerHelp::onBackKey() { returnToTable(stage); }

// Nothing here measures the texts, so their heights must leave room by hand: the six lines of
// howToPlay have from 75 to 290, the four of aboutTheGame from there to 442.
void ControllerHelp::onDraw(DrawList& draw) {
  draw.text({FontHeading, white}, {screenCentre, 20}, "GAME HELP & RULES");
  draw.text({FontText, yellow}, {screenCentre, 75}, howToPlay);
  draw.text({FontText, white}, {screenCentre, 290}, aboutTheGame);
  draw.text({FontText, yellow}, {screenCentre, 442}, extras);
}

}  // namespace keno
