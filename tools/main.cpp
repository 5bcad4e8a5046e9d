// Makes one of the game's sounds. The build runs it as: keno_synth <sound> <file.wav>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string_view>

#include "sounds.h"

// Looks the sound's name up in a table of functions, so that only the one asked for is rendered,
// and tells the build through the exit status whether the file was written.
int main(int argc, char* argv[]) {
  using namespace synth;
  const std::map<std::string_view, Track (*)()> sounds{
      {"menu-select", menuSelect},
      {"ding", ding},
      {"dong", dong},
      {"win", win},
      {"lose", lose},
      {"ghostly", ghostly},
      {"lounge", lounge},
      {"graveyard", graveyard},
  };
  if (argc != 3 || !sounds.contains(argv[1])) {
    std::cerr << "usage: keno_synth <sound> <file.wav>\n";
    return EXIT_FAILURE;
  }

  std::ofstream file(argv[2], std::ios::binary);
  sounds.at(argv[1])().writeWav(file);
  // Closing flushes what is still buffered, so the check below also catches a failure at the very
  // end.
  file.close();
  if (!file) {
    std::cerr << "keno_synth: cannot write " << argv[2] << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
