/*
 * Turns an object's settings into what the stage needs in each frame: a velocity, the timers that
 * are due and the sprite frame to draw.
 */
#include "runtime/object.h"

#include <cmath>
#include <numbers>

#include "runtime/stage.h"

namespace runtime {

void Object::onDraw(DrawList& draw) {
  if (sprite_) draw.sprite(*sprite_, position_, static_cast<int>(frame_));
}

void Object::setCourse(double speed, double direction) {
  const double radians = direction * std::numbers::pi / 180;
  // Y grows downward, hence the minus: direction 90 at speed 2 gives (0, -2), straight up.
  velocity_ = Point{std::cos(radians), -std::sin(radians)} * speed;
}

void Object::arm(int timer, Frames delay) {
  // `runTimers` fires only on an exact match with the frame number, so a due frame whose check has
  // already passed would be missed. That is why a delay of 0 becomes 1.
  timerDue_.at(timer) = stage.frameNumber() + std::max(delay.count(), 1);
}

void Object::runTimers() {
  for (int timer = 0; timer < std::ssize(timerDue_); ++timer) {
    if (timerDue_[timer] == stage.frameNumber()) onTimer(timer);
  }
}

void Object::animate() {
  if (!sprite_ || animationSpeed_ == 0) return;
  frame_ = std::fmod(frame_ + animationSpeed_, static_cast<double>(sprite_->frames.size()));
}

}  // namespace runtime
