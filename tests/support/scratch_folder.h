/*
 * Gives a test a folder of its own for as long as the object lives, and reads files back whole.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

/// An empty folder that is removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the real
    // name afterwards.
    std::string name = std::filesystem::temp_directory_path() / "keno-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// Empty if there is no such file.
inline std::string contentsOf(const std::filesystem::path& file) {
  std::ostringstream text;
  // An unopened stream yields no characters, which leaves the text empty.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}
