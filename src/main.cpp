#include <cstdlib>
#include <iostream>
#include <thread>

#include "build_settings.h"
#include "game.h"
#include "runtime/sdl/disk_file.h"
#include "runtime/sdl/folders.h"
#include "runtime/sdl/sdl_platform.h"

namespace {

namespace fs = std::filesystem;
namespace sdl = runtime::sdl;

/// Finds the art and the sounds, beside the program in a build tree or under the prefix of an
/// installed one. A missing file is better found now than in the middle of a game.
fs::path findDataFolder() {
  fs::path folder = sdl::programFolder() / "data";
  if (!fs::exists(folder / "art")) {
    folder = (sdl::programFolder() / keno::build::installedDataFolder).lexically_normal();
  }
  for (const std::string_view file : keno::build::dataFiles) {
    if (!fs::is_regular_file(folder / file)) {
      throw std::runtime_error("a data file is missing: " + (folder / file).string());
    }
  }
  return folder;
}

void play() {
  sdl::SdlPlatform platform({.title = "Keno",
                             .screen = keno::screenSize,
                             .dataFolder = findDataFolder(),
                             .fontFile = keno::build::fontFile,
                             .iconFile = keno::sprites::iconFile});
  sdl::DiskFile saveFile(sdl::preferenceFile("keno", keno::SaveFile::name));
  runtime::Random random(runtime::Random::systemSeed());
  keno::Game game(platform, random, saveFile, std::cerr);

  for (auto due = runtime::Clock::now(); game.stage().running();) {
    std::this_thread::sleep_until(due);
    game.runFrame();
    due = runtime::nextFrameTime(due, runtime::Clock::now());
  }
}

}  // namespace

int main(int, char*[]) {
  try {
    play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "keno: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
