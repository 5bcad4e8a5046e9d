#include "runtime/sdl/folders.h"

#include <cstdlib>

#include "runtime/sdl/handles.h"

namespace runtime::sdl {
namespace {

namespace fs = std::filesystem;

using Text = Handle<char, SDL_free>;

constexpr const char* dataHome = "XDG_DATA_HOME";

}  // namespace

fs::path programFolder() {
  return Text(checked(SDL_GetBasePath(), "cannot find the program's folder")).get();
}

fs::path preferenceFile(const std::string& application, const std::string& name) {
  // By the XDG convention an empty value counts as unset, but SDL takes it for the root folder.
  const char* value = std::getenv(dataHome);
  const bool wasEmpty = value && *value == '\0';
  if (wasEmpty) ::unsetenv(dataHome);

  const Text folder(SDL_GetPrefPath(nullptr, application.c_str()));
  if (!folder) return {};
  const fs::path file = fs::path(folder.get()) / name;

  if (wasEmpty) {
    // The superuser may have saved there before. That file comes along, but never over another.
    std::error_code nothingToBring;
    fs::copy_file(fs::path("/") / application / name, file, nothingToBring);
  }
  return file;
}

}  // namespace runtime::sdl
