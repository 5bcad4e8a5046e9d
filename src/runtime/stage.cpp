#include "runtime/stage.h"

#include <algorithm>
#include <utility>

namespace runtime {

Stage::Stage(Platform& platform, Size size, Layout layout)
    : platform_(platform), area_(Box::fromCorner(size)), layout_(std::move(layout)) {}

/// Calls the handler on every object, until one of them changes the screen or ends the game.
template <class Handler>
void Stage::dispatch(Handler handler) {
  // By index, because handlers create objects. Those join in from the next round on.
  for (std::size_t i = 0, count = objects_.size(); i < count && running_; ++i) {
    if (objects_[i]->destroyed_) continue;
    std::invoke(handler, *objects_[i]);
    if (nextScreen_) {
      build(*std::exchange(nextScreen_, std::nullopt));
      dispatch(&Object::onScreenStart);
      return;
    }
  }
}

void Stage::start(Screen first) {
  build(first);
  dispatch(&Object::onStartUp);
  dispatch(&Object::onScreenStart);
}

void Stage::runFrame() {
  ++frameNumber_;
  dispatch(&Object::runTimers);
  if (const auto input = platform_.nextInput()) handle(*input);
  dispatch(&Object::onFrame);
  dispatch([this](Object& object) { move(object); });
  dispatch([this](Object& object) { findOverlaps(object); });
  if (running_) draw();
}

void Stage::build(Screen screen) {
  std::erase_if(objects_, [](const auto& object) { return !object->lasting_; });
  screen_ = screen;
  background_ = nullptr;
  layout_(screen);
}

void Stage::handle(const Input& input) {
  if (const auto* press = std::get_if<Press>(&input)) {
    // Every object under the finger is told, so that a decoration cannot shield a button.
    dispatch([press](Object& object) {
      if (object.visible_ && object.bounds().contains(press->at)) object.onPress();
    });
  } else if (std::holds_alternative<BackKey>(input)) {
    dispatch(&Object::onBackKey);
  } else {
    endGame();
  }
}

void Stage::move(Object& object) const {
  if (object.velocity_ == Point{}) return;
  object.position_ = object.position_ + object.velocity_;
  // Tested after the move, so that an object which turns round is back inside one frame later.
  if (!object.bounds().overlaps(area_)) object.onOutside();
}

void Stage::findOverlaps(Object& object) {
  if (!object.reportsOverlaps_) return;
  const Box bounds = object.bounds();
  for (std::size_t i = 0; i < objects_.size() && !object.destroyed_; ++i) {
    Object& other = *objects_[i];
    if (&other == &object || other.destroyed_ || !bounds.overlaps(other.bounds())) continue;
    object.onOverlap(other);
    if (!other.reportsOverlaps_) other.onOverlap(object);  // Otherwise it has its own turn.
  }
}

void Stage::draw() {
  std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
  const auto layer = [](const auto& object) { return object->layer_; };
  if (!std::ranges::is_sorted(objects_, {}, layer)) std::ranges::stable_sort(objects_, {}, layer);

  drawing_.clear();
  if (background_) drawing_.sprite(*background_, {});
  dispatch([this](Object& object) {
    if (object.visible_) object.onDraw(drawing_);
    object.animate();  // After drawing, so that a new object shows its first frame.
  });
  platform_.show(drawing_);
}

}  // namespace runtime
