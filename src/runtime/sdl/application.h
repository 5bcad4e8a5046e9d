#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace runtime::sdl {

/// What the platform has to know about the program that runs on it.
struct Application {
  std::string title;
  Size screen;
  std::filesystem::path dataFolder;  ///< Where the files that sprites and sounds name lie.
  std::filesystem::path fontFile;
  std::string_view iconFile;
};

}  // namespace runtime::sdl
