/*
 * Gives the table's ornaments their places, sprites, layers and animation speeds. Only the burning
 * monster moves, and its course is drawn at random.
 */
#include "table/decorations.h"

namespace keno {

using namespace std::chrono_literals;

Crown::Crown(const World& world)
    : GameObject(world, {94, 395},
                 world.state.theme == ThemeHorror ? sprites::sAlien : sprites::Crown) {
  setLayer(DecorationLayer);
  setAnimationSpeed(state.theme == ThemeHorror ? 1 : 0.25);
}

Candle::Candle(const World& world, Point at, const Sprite& sprite) : GameObject(world, at, sprite) {
  setLayer(DecorationLayer);
  setAnimationSpeed(0.2);
}

BurningMonster::BurningMonster(const World& world)
    : GameObject(world, {100 + world.random.below(760), 100 + world.random.below(440)},
                 sprites::BurningMonster) {
  setLayer(MonsterLayer);
  setAnimationSpeed(0.3);
  takeRandomCourse();
}

// Heads back for one second before a new random course is taken, as a random one chosen out here
// could lead further away.
void BurningMonster::onOutside() {
  reverseCourse();
  arm(0, 1s);
}

void BurningMonster::onTimer(int) { takeRandomCourse(); }

void BurningMonster::takeRandomCourse() {
  // The speed starts from 3, so the monster never stands still.
  const double speed = 3 + world.random.below(5);
  setCourse(speed, world.random.below(360));
}

}  // namespace keno
