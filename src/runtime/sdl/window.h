#pragma once

#include "runtime/sdl/application.h"
#include "runtime/sdl/canvas.h"
#include "runtime/sdl/painter.h"
#include "runtime/timing.h"

namespace runtime::sdl {

/// The game's window: the logical screen at any size, between black bars.
class Window {
 public:
  explicit Window(const Application& application);

  void show(const DrawList& drawing);
  /// To be called when the system has resized or uncovered the window.
  void invalidate() { invalid_ = true; }

  /// In the units of mouse events, which on a dense display are larger than pixels.
  Size size() const;
  Point toLogical(Point inWindow) const {
    return Viewport::fit(screen_, size()).toLogical(inWindow);
  }

 private:
  void showSharp(const DrawList& drawing, SDL_Surface& surface);
  void showStretched(const DrawList& drawing, SDL_Surface& surface);

  Size screen_;
  Library<SDL_Quit> library_;
  Rasteriser rasteriser_;
  Painter painter_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Canvas canvas_;
  Viewport view_;
  Clock::time_point settlesAt_;
  Surface draft_;  ///< The picture at its old scale, while the window's edge is being dragged.
  bool invalid_ = true;
  bool painted_ = false;
};

}  // namespace runtime::sdl
