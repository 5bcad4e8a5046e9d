#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "runtime/draw_list.h"
#include "runtime/timing.h"

namespace runtime {

class Stage;

/// Something that stands on a screen. Its constructor is its creation handler; the stage calls
/// the others.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// From now on the object gets no handler call and counts as gone.
  void destroy() { destroyed_ = true; }
  /// A hidden object is neither drawn nor pressed, but it still overlaps.
  void setVisible(bool visible) { visible_ = visible; }

 protected:
  /// Without a sprite the object has no extent, and so takes no press.
  explicit Object(Stage& stage, Point position = {}, const Sprite* sprite = nullptr)
      : stage(stage), position_(position), sprite_(sprite) {}

  /// Once in a run, on the first screen's objects, before that screen starts.
  virtual void onStartUp() {}
  /// When all the screen's placed objects exist.
  virtual void onScreenStart() {}
  virtual void onTimer(int /*timer*/) {}
  virtual void onPress() {}
  virtual void onBackKey() {}
  virtual void onFrame() {}
  /// In every frame in which the object has moved and lies wholly off the screen.
  virtual void onOutside() {}
  /// In every frame of an overlap, provided that one of the two has `reportOverlaps`.
  virtual void onOverlap(Object& /*other*/) {}
  /// Draws the sprite, unless overridden.
  virtual void onDraw(DrawList& draw);

  void showFrame(int frame) { frame_ = frame; }
  /// In sprite frames per screen frame. The animation loops.
  void setAnimationSpeed(double speed) { animationSpeed_ = speed; }
  /// Pixels per frame, and degrees counter-clockwise from pointing right.
  void setCourse(double speed, double direction);
  void reverseCourse() { velocity_ = velocity_ * -1; }
  /// Has timer 0 or 1 fall due `delay` frames from now, at least one, whatever it was set to.
  void arm(int timer, Frames delay);

  /// Objects of a higher layer are drawn later; within a layer, the younger are.
  void setLayer(int layer) { layer_ = layer; }
  /// Lets the object outlive a change of screen.
  void makeLasting() { lasting_ = true; }
  /// Has the object's overlaps reported, to it and to the other object.
  void reportOverlaps() { reportsOverlaps_ = true; }

  Stage& stage;

 private:
  friend class Stage;

  Box bounds() const { return sprite_ ? sprite_->box.movedBy(position_) : Box{}; }
  void runTimers();
  void animate();

  Point position_;
  Point velocity_;
  const Sprite* sprite_;
  double frame_ = 0;
  double animationSpeed_ = 0;
  std::array<std::optional<std::int64_t>, 2> timerDue_;
  int layer_ = 0;
  bool visible_ = true;
  bool lasting_ = false;
  bool reportsOverlaps_ = false;
  bool destroyed_ = false;
};

}  // namespace runtime
