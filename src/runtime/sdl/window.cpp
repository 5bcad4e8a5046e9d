#include "runtime/sdl/window.h"

namespace runtime::sdl {
namespace {

using namespace std::chrono_literals;

/// How long the window must keep its size before the art is rasterised for it.
constexpr auto settlingTime = 200ms;

void startVideo() {
  // A table game has no reason to keep the display awake or to switch the compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#ifdef __LINUX__
  // Left to itself, SDL answers a missing display by running unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open a display");

  // X11 takes plain pixels, at a fraction of the time and memory of an OpenGL context.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_StopTextInput();  // Or an input method may keep the back key for itself.
}

void clear(SDL_Surface& surface) {
  SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
}

}  // namespace

Window::Window(const Application& application)
    : screen_(application.screen),
      rasteriser_(application.dataFolder, application.fontFile),
      painter_(rasteriser_, screen_) {
  startVideo();
  const SDL_Rect natural = pixelArea(Box::fromCorner(screen_), {});
  window_.reset(checked(
      SDL_CreateWindow(application.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       natural.w, natural.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "cannot open a window"));
  SDL_SetWindowIcon(window_.get(), rasteriser_.shape({application.iconFile}, 1).surface.get());
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::show(const DrawList& drawing) {
  SDL_Surface& surface = *checked(SDL_GetWindowSurface(window_.get()), "cannot paint the window");
  const Viewport view =
      Viewport::fit(screen_, {static_cast<double>(surface.w), static_cast<double>(surface.h)});
  if (view != view_) {
    view_ = view;
    invalid_ = true;
    if (painted_) settlesAt_ = Clock::now() + settlingTime;
  }

  // Rasterising at every step of a drag would stall it, so the old picture is stretched meanwhile.
  if (view_.scale != painter_.view().scale && Clock::now() < settlesAt_) {
    showStretched(drawing, surface);
  } else {
    showSharp(drawing, surface);
  }
  invalid_ = false;
  painted_ = true;
}

void Window::showSharp(const DrawList& drawing, SDL_Surface& surface) {
  if (invalid_ || draft_) {
    draft_.reset();
    clear(surface);
    painter_.startOver(view_);
    painter_.paint(drawing, surface);
    SDL_UpdateWindowSurface(window_.get());
  } else if (const auto areas = painter_.paint(drawing, surface); !areas.empty()) {
    SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
  }
}

void Window::showStretched(const DrawList& drawing, SDL_Surface& surface) {
  if (!draft_) {
    painter_.startOver({{}, painter_.view().scale});
    const SDL_Rect area = pixelArea(Box::fromCorner(screen_), painter_.view());
    draft_.reset(
        checked(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 0, surface.format->format),
                "cannot paint the window"));
  }
  if (painter_.paint(drawing, *draft_).empty() && !invalid_) return;

  if (invalid_) clear(surface);
  SDL_Rect target = pixelArea(Box::fromCorner(screen_), view_);
  SDL_BlitScaled(draft_.get(), nullptr, &surface, &target);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace runtime::sdl
