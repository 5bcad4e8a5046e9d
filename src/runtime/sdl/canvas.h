#pragma once

#include <span>

#include "runtime/sdl/handles.h"

namespace runtime::sdl {

/// A surface of a window's real pixels, and the way from it to the display.
///
/// On X11 that is the window's own surface, which takes a fraction of the time and memory of an
/// OpenGL context. Elsewhere the pixels have to go through a texture anyway, and we keep our own:
/// SDL 2.26 sizes the window's surface in points, which is blocky on a dense display.
class Canvas {
 public:
  explicit Canvas(SDL_Window& window);

  /// To be asked for in every frame: when the window's size changes, there is a new one.
  SDL_Surface& surface();
  /// Shows what has been painted in these areas of the surface.
  void present(std::span<const SDL_Rect> areas);
  void presentAll();

 private:
  SDL_Window& window_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;  ///< None on X11.
  Handle<SDL_Texture, SDL_DestroyTexture> texture_;
  Surface surface_;
};

}  // namespace runtime::sdl
