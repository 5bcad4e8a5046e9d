#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/object.h"
#include "runtime/platform.h"

namespace runtime {

/// Tells one screen from another. The game gives the values their names.
enum class Screen : int {};

/// Holds the objects of the current screen and runs their handlers, frame by frame.
class Stage {
 public:
  /// Creates the objects that stand on a screen when it is entered.
  using Layout = std::function<void(Screen)>;

  Stage(Platform& platform, Size size, Layout layout);

  void start(Screen first);
  /// Timers, one input, each-frame handlers, motion, the outside test, overlaps, drawing.
  void runFrame();

  /// Takes effect as soon as the running handler returns.
  void goTo(Screen screen) { nextScreen_ = screen; }
  void endGame() { running_ = false; }
  void setBackground(const Sprite& background) { background_ = &background; }

  bool running() const { return running_; }
  Screen screen() const { return screen_; }
  std::int64_t frameNumber() const { return frameNumber_; }

  template <class T, class... Args>
  void create(Args&&... args) {
    objects_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
  }

  template <class T>
  std::vector<T*> instances() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (auto* match = dynamic_cast<T*>(object.get()); match && !object->destroyed_) {
        found.push_back(match);
      }
    }
    return found;
  }

  template <class T>
  void destroyAll() {
    for (T* object : instances<T>()) object->destroy();
  }

 private:
  template <class Handler>
  void dispatch(Handler handler);
  void build(Screen screen);
  void handle(const Input& input);
  void move(Object& object) const;
  void findOverlaps(Object& object);
  void draw();

  Platform& platform_;
  Box area_;
  Layout layout_;
  std::vector<std::unique_ptr<Object>> objects_;
  const Sprite* background_ = nullptr;
  DrawList drawing_;
  Screen screen_{};
  std::optional<Screen> nextScreen_;
  std::int64_t frameNumber_ = 0;
  bool running_ = true;
};

}  // namespace runtime
