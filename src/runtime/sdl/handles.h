#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace runtime::sdl {

template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

/// Owns what an SDL function made, and gives it to `release` in the end.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Throws, with SDL's own reason after the complaint.
[[noreturn]] inline void fail(const std::string& complaint) {
  throw std::runtime_error(complaint + ": " + SDL_GetError());
}

template <class T>
T* checked(T* result, const std::string& complaint) {
  if (!result) fail(complaint);
  return result;
}

inline bool videoDriverIs(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

/// Shuts one of SDL's libraries down when it goes out of scope.
template <auto shutDown>
struct Library {
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { shutDown(); }
};

}  // namespace runtime::sdl
