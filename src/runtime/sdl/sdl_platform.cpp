/*
 * Translates SDL's events into the game's inputs and passes drawings on to the window. Events are
 * sorted by `receive`: presses, the back key and closing join a queue, while exposure and resizing
 * only mark the window for the next `show`.
 */
#include "runtime/sdl/sdl_platform.h"

namespace runtime::sdl {

std::optional<Input> SdlPlatform::nextInput() {
  // Empties SDL's queue on each call, but hands out one input. The rest wait in `inputs_`, in
  // order.
  for (SDL_Event event; SDL_PollEvent(&event);) receive(event);
  if (inputs_.empty()) return std::nullopt;
  const Input input = inputs_.front();
  inputs_.pop_front();
  return input;
}

// SDL echoes a touch as a mouse press, and on phones the other way round. Echoes are dropped.
void SdlPlatform::receive(const SDL_Event& event) {
  const auto press = [this](double x, double y) {
    inputs_.emplace_back(Press{window_.toLogical({x, y})});
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        press(event.button.x, event.button.y);
      }
      break;
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
        // SDL gives touches as fractions of the window, so 0.5 in a window 800 wide becomes 400,
        // the same units as a mouse press.
        press(event.tfinger.x * window_.size().width, event.tfinger.y * window_.size().height);
      }
      break;
    case SDL_KEYDOWN:
      if (const SDL_Keycode key = event.key.keysym.sym;
          !event.key.repeat && (key == SDLK_BACKSPACE || key == SDLK_AC_BACK)) {
        inputs_.emplace_back(BackKey{});
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window_.invalidate();
      }
      break;
    case SDL_QUIT:
      inputs_.emplace_back(WindowClosed{});
      break;
    default:
      break;
  }
}

void SdlPlatform::show(const DrawList& drawing) {
  window_.show(drawing);
  audio_.update();
}

PlatformType SdlPlatform::type() const {
  const std::string_view name = SDL_GetPlatform();
  if (name == "Android") return PlatformType::Android;
  if (name == "iOS") return PlatformType::Ios;
  if (name == "Mac OS X") return PlatformType::MacOs;
  if (name == "WinRT") return PlatformType::Windows8Store;  // SDL calls a Windows Phone so too.
  return PlatformType::Other;
}

// SDL needs a terminated string, which a view does not promise, hence the copy.
void SdlPlatform::openLink(std::string_view link) { SDL_OpenURL(std::string(link).c_str()); }

}  // namespace runtime::sdl
