#pragma once

#include <filesystem>
#include <utility>

#include "runtime/settings_file.h"

namespace runtime::sdl {

/// A file that a kill, a power cut or a full disk cannot leave half written. It speaks POSIX,
/// because neither SDL nor the standard library can wait for data to reach the disk.
class DiskFile final : public Storage {
 public:
  /// An empty path stands for a machine with nowhere to save.
  explicit DiskFile(std::filesystem::path path) : path_(std::move(path)) {}

  std::string read() override;
  void replace(const std::string& text) override;

 private:
  std::filesystem::path path_;
};

}  // namespace runtime::sdl
