#include "runtime/sdl/folders.h"

#include "runtime/sdl/handles.h"

namespace runtime::sdl {

using Text = Handle<char, SDL_free>;

std::filesystem::path programFolder() {
  return Text(checked(SDL_GetBasePath(), "cannot find the program's folder")).get();
}

std::filesystem::path preferenceFile(const std::string& application, const std::string& name) {
  const Text folder(SDL_GetPrefPath(nullptr, application.c_str()));
  return folder ? std::filesystem::path(folder.get()) / name : std::filesystem::path();
}

}  // namespace runtime::sdl
