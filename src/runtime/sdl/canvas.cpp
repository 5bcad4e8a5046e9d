/*
 * Hands out a surface to paint on and brings painted areas to the window. Without a renderer both
 * steps use the window's own surface; with one, areas go from `surface_` through `texture_` to the
 * display. `surface` must be called before `present`, as it creates that pair and renews it when
 * the output size changes.
 */
#include "runtime/sdl/canvas.h"

namespace runtime::sdl {
namespace {

constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGB888;
constexpr const char* complaint = "cannot paint the window";

const void* cornerOf(const SDL_Rect& area, const SDL_Surface& surface) {
  return static_cast<const std::byte*>(surface.pixels) + std::ptrdiff_t{area.y} * surface.pitch +
         std::ptrdiff_t{area.x} * surface.format->BytesPerPixel;
}

}  // namespace

Canvas::Canvas(SDL_Window& window) : window_(window) {
  if (videoDriverIs("x11")) {
    // Set before the first `SDL_GetWindowSurface`, which is when SDL decides whether to put a
    // renderer behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    renderer_.reset(checked(SDL_CreateRenderer(&window_, -1, 0), complaint));
  }
}

SDL_Surface& Canvas::surface() {
  if (!renderer_) return *checked(SDL_GetWindowSurface(&window_), complaint);

  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  if (!surface_ || surface_->w != width || surface_->h != height) {
    surface_.reset(
        checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, pixelFormat), complaint));
    texture_.reset(checked(
        SDL_CreateTexture(renderer_.get(), pixelFormat, SDL_TEXTUREACCESS_STATIC, width, height),
        complaint));
  }
  return *surface_;
}

void Canvas::present(std::span<const SDL_Rect> areas) {
  if (areas.empty()) return;
  if (!renderer_) {
    SDL_UpdateWindowSurfaceRects(&window_, areas.data(), static_cast<int>(areas.size()));
    return;
  }

  for (const SDL_Rect& area : areas) {
    SDL_UpdateTexture(texture_.get(), &area, cornerOf(area, *surface_), surface_->pitch);
  }
  // The texture still holds the areas of earlier frames, so all of it is copied: after a present,
  // the back buffer's content cannot be relied on.
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
}

void Canvas::presentAll() {
  const SDL_Rect all{0, 0, surface().w, surface().h};
  present({&all, 1});
}

}  // namespace runtime::sdl
