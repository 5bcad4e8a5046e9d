/*
 * Plays a game as a chain of timers. A press takes the stake and arms the first tick, and each
 * tick arms the next. After the last ball a closing tick sets gameover, which turns the following
 * timer into the payout. Progress is kept in the shared state and not in the button, so a new
 * button object can carry on with the draw.
 */
#include "table/start_roll.h"

#include <algorithm>

#include "table/decorations.h"
#include "table/table_state.h"

namespace keno {
namespace {

using namespace std::chrono_literals;

constexpr int drawTimer = 0;
constexpr int payoutTimer = 1;
constexpr runtime::Frames nextFrame{1};
constexpr Numbered<std::chrono::milliseconds, drawSpeeds> drawIntervals{{600ms, 350ms, 50ms}};

/// Above the largest stake, so that the cash can never run out.
constexpr Money topUpBelow = dollars(80);
constexpr Money topUp = dollars(1000);

}  // namespace

StartRoll::StartRoll(const World& world, Point at)
    : GameObject(world, at, world.tableLook().startRoll) {
  setAnimationSpeed(0.1);
  // The timers ended with the screen, so a draw that help or pays interrupted is taken up again.
  // `popping` tells it from a draw that was abandoned for the title screen.
  if (state.popping && state.ispicking) awaitNextTick();
}

bool StartRoll::ready() const {
  return !state.ispicking && state.bettotal > 0 && state.numberspicked == pickCount;
}

void StartRoll::onFrame() {
  if (!ready()) showFrame(0);
}

void StartRoll::onPress() {
  if (!ready()) return;
  click();
  // A stake in session belongs to the game before, whose result is cleared first. This also resets
  // gameover; left true, it would make awaitNextTick() go straight to the payout.
  if (state.session > Money{}) ClearShownResult(world);
  state.ispicking = true;
  takeStake();
  awaitNextTick();
}

void StartRoll::takeStake() {
  // The top-up comes before the stake: at a stake of 1.40, cash of 78.60 becomes 1078.60 and then
  // 1077.20. Cash of exactly 80 is left alone.
  if (state.credit < topUpBelow) state.credit += topUp;
  const Money stake = state.bettotal * state.denom2;
  state.credit -= stake;
  state.overall -= stake;
  state.session += stake;
  state.recountCredits();
  save(SaveKey::Credit, SaveKey::Overall);
}

void StartRoll::awaitNextTick() {
  if (state.gameover) {
    arm(payoutTimer, nextFrame);
  } else {
    arm(drawTimer, runtime::inFrames(drawIntervals[state.speedpick]));
  }
}

void StartRoll::onTimer(int timer) {
  if (timer == drawTimer) {
    DrawTick();
  } else {
    PayWays();
  }
}

void StartRoll::DrawTick() {
  // Raised before PickBalls(), which uses it as the place of the new ball in z.
  if (++state.marked > ballCount) {  // The closing tick, which lets the last ball be seen.
    state.marked = 0;
    state.gameover = true;
    awaitNextTick();
    return;
  }

  PickBalls();
  // A repeated number gives its place back, and the next try comes one frame later instead of a
  // whole interval.
  if (state.same) {
    state.same = false;
    --state.marked;
    arm(drawTimer, nextFrame);
    return;
  }
  playEffect(state.tempsound ? Ding : Dong);
  state.tempsound = false;
  awaitNextTick();
}

void StartRoll::PickBalls() {
  // The ball is at least 1, so it cannot match the zeros that PayWays() leaves in z.
  const int ball = world.random.upTo(spotCount - 1) + 1;
  if (std::ranges::find(state.z, ball) != state.z.end()) {
    state.same = true;
    return;
  }
  state.z[state.marked] = ball;
  if (state.n[ball] != SpotMarked) {
    state.n[ball] = SpotDrawn;
    return;
  }

  state.n[ball] = SpotHit;
  state.tempsound = true;
  // One hit counts in each way that contains the spot's group: a hit in group A raises ways 1, 2,
  // 3 and 5.
  for (const Group group : groups) {
    if (!state.bank(group)[ball]) continue;
    for (int way = 1; way <= wayCount; ++way) {
      if (WayLayout[way].contains(group)) ++state.wayhits[way];
    }
  }
}

void StartRoll::PayWays() {
  world.create<Crown>();
  for (int way = 1; way <= wayCount; ++way) {
    const int spots = WayLayout[way].spots(state.variation());
    // Wins are counted in credits here: a bet of 10 on a way whose table entry is 46 wins 460.
    // They become money only when multiplied by denom2 below.
    state.waywin[way] = state.bet * WayPayTable[spots].at(state.wayhits[way]);
    state.totalwin += state.waywin[way];
  }

  const Money win = state.totalwin * state.denom2;
  state.credit += win;
  state.overall += win;
  state.bestwin = std::max(state.bestwin, win);
  save(SaveKey::Credit, SaveKey::Overall, SaveKey::BestWin);
  state.recountCredits();

  if (state.totalwin > 0) {
    playEffect(Win);
  } else {
    playEffect(state.theme == ThemeClassic ? Lose : Ghostly);
  }
  // gameover stays true, so from here on tableState() reports a result until it is cleared.
  state.ispicking = false;
  state.z = {};
}

}  // namespace keno
