#include "runtime/sdl/window.h"

#include <algorithm>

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
  SDL_StopTextInput();  // Or an input method may keep the back key for itself.
}

/// The screen in the middle of `room`: at its natural size, or else as large as fits.
SDL_Rect placeIn(const SDL_Rect& room, Size screen) {
  const double scale = std::min({1.0, room.w / screen.width, room.h / screen.height});
  const SDL_Rect area = pixelArea(Box::fromCorner(screen), {{}, scale});
  return {room.x + (room.w - area.w) / 2, room.y + (room.h - area.h) / 2, area.w, area.h};
}

/// The part of a display that panels leave free.
SDL_Rect usableArea(int display) {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0) fail("cannot measure the display");
  return area;
}

SDL_Window* openWindow(const Application& application) {
  startVideo();
  const SDL_Rect place = placeIn(usableArea(0), application.screen);
  return checked(
      SDL_CreateWindow(application.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       place.w, place.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "cannot open a window");
}

/// Makes room for the window's frame, whose size is not known until the window is open.
void bringIntoView(SDL_Window* window, Size screen) {
  SDL_PumpEvents();  // SDL learns of the frame from an event.
  SDL_Rect place{};
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.w, &place.h);

  // Wayland tells of neither frames nor panels, so on a small display it has to do the fitting.
  if (videoDriverIs("wayland")) {
    if (place.w < screen.width || place.h < screen.height) SDL_MaximizeWindow(window);
    return;
  }

  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
  const SDL_Rect usable = usableArea(std::max(SDL_GetWindowDisplayIndex(window), 0));
  const SDL_Rect room{usable.x + left, usable.y + top, usable.w - left - right,
                      usable.h - top - bottom};
  SDL_Rect inView{};
  if (SDL_IntersectRect(&place, &room, &inView) && SDL_RectEquals(&inView, &place)) return;

  place = placeIn(room, screen);
  SDL_SetWindowSize(window, place.w, place.h);
  SDL_SetWindowPosition(window, place.x, place.y);
}

void clear(SDL_Surface& surface) {
  SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
}

}  // namespace

Window::Window(const Application& application)
    : screen_(application.screen),
      rasteriser_(application.dataFolder, application.fontFile),
      painter_(rasteriser_, screen_),
      window_(openWindow(application)),
      canvas_(*window_) {
  bringIntoView(window_.get(), screen_);
  SDL_SetWindowIcon(window_.get(), rasteriser_.shape({application.iconFile}, 1).surface.get());
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::show(const DrawList& drawing) {
  SDL_Surface& surface = canvas_.surface();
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
    canvas_.presentAll();
  } else {
    canvas_.present(painter_.paint(drawing, surface));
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
  canvas_.presentAll();
}

}  // namespace runtime::sdl
