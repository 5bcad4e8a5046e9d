#pragma once

#include <filesystem>
#include <string>

namespace runtime::sdl {

/// The folder that the running program lies in.
std::filesystem::path programFolder();

/// A file in the player's own folder for an application, which is made if need be. Empty if there
/// can be no such folder.
std::filesystem::path preferenceFile(const std::string& application, const std::string& name);

}  // namespace runtime::sdl
