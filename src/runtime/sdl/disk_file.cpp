#include "runtime/sdl/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace runtime::sdl {
namespace {

/// Far more than settings ever need. A larger file is something else, and is left alone.
constexpr std::size_t largestFile = 1 << 20;

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close();
  }

  bool isOpen() const { return number_ >= 0; }
  int get() const { return number_; }
  bool close() { return ::close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

std::system_error failure(int code, const char* action, const std::filesystem::path& path) {
  return {code, std::generic_category(), std::string("cannot ") + action + " " + path.string()};
}

bool writeAll(const Descriptor& file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(file.get(), text.data(), text.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::string DiskFile::read() {
  // Non-blocking, so that a pipe in the file's place cannot hang the game.
  const Descriptor file(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.isOpen()) {
    if (errno == ENOENT) return {};
    throw failure(errno, "read", path_);
  }

  std::string text;
  std::array<char, 4096> block{};
  while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) throw failure(errno, "read", path_);
    if (count > 0) text.append(block.data(), count);
    if (text.size() > largestFile) throw failure(EFBIG, "read", path_);
  }
  return text;
}

void DiskFile::replace(const std::string& text) {
  if (path_.empty()) throw std::runtime_error("there is no folder to save in");

  // A new name each time: neither a leftover nor a second copy of the game can be in the way.
  std::string temporary = path_.string() + ".XXXXXX";
  Descriptor file(::mkstemp(temporary.data()));
  if (!file.isOpen()) throw failure(errno, "write", path_);

  if (!writeAll(file, text) || ::fsync(file.get()) != 0 || !file.close() ||
      std::rename(temporary.c_str(), path_.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    throw failure(code, "write", path_);
  }
}

}  // namespace runtime::sdl
