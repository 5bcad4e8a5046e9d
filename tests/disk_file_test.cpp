/*
 * Checks that replacing a file either succeeds or leaves the old text whole, and what reading
 * gives for missing and unreadable files. Each wrapper asks fails() whether its call is the one
 * named in `failing`; if so it reports a full disk, and otherwise the real call decides. The name
 * must be cleared again before the test reads or saves normally.
 */
#include "runtime/sdl/disk_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "support/scratch_folder.h"

namespace {

/// The system call that is to fail. The linker sends the program's calls through the wrappers.
std::string_view failing;

bool fails(std::string_view call) {
  if (failing != call) return false;
  errno = ENOSPC;
  return true;
}

}  // namespace

extern "C" {
int __real_mkstemp(char*);
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_close(int);
int __real_rename(const char*, const char*);

int __wrap_mkstemp(char* name) { return fails("mkstemp") ? -1 : __real_mkstemp(name); }
int __wrap_fsync(int file) { return fails("fsync") ? -1 : __real_fsync(file); }
// The real close comes first, so the descriptor is released even when the call is made to fail.
int __wrap_close(int file) { return __real_close(file) != 0 || fails("close") ? -1 : 0; }
int __wrap_rename(const char* from, const char* to) {
  return fails("rename") ? -1 : __real_rename(from, to);
}
/// Takes a few bytes at a time, and fails only when some have been written, as a full disk does.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
  // The offset is still 0 at the first call, which therefore writes up to 4 bytes. Of "the new
  // text", "the " is written before the second call fails.
  if (lseek(file, 0, SEEK_CUR) > 0 && fails("write")) return -1;
  return __real_write(file, bytes, std::min<size_t>(count, 4));
}
}

namespace runtime::sdl {
namespace {

TEST(DiskFile, AFailedStepLeavesTheOldFileWholeAndTheNextSaveWorks) {
  for (const char* step : {"mkstemp", "write", "fsync", "close", "rename"}) {
    SCOPED_TRACE(step);
    const ScratchFolder folder;
    DiskFile file(folder / "save");
    file.replace("the old text");

    failing = step;
    EXPECT_THROW(file.replace("the new text"), std::runtime_error);
    failing = {};
    EXPECT_EQ(file.read(), "the old text");
    // A single entry means that the failed save left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    file.replace("the new text");
    EXPECT_EQ(file.read(), "the new text");
  }
}

TEST(DiskFile, AMissingFileIsEmptyButAnUnreadableOneIsAnError) {
  const ScratchFolder folder;
  EXPECT_EQ(DiskFile(folder / "missing").read(), "");
  // A folder serves as a path that exists but cannot be read as a file.
  EXPECT_THROW(DiskFile(folder.path()).read(), std::runtime_error);

  std::ofstream(folder / "huge").put('x');
  // 8 << 30 bytes are 8 GiB, set as the file's length without writing that much.
  std::filesystem::resize_file(folder / "huge", 8ULL << 30);
  EXPECT_THROW(DiskFile(folder / "huge").read(), std::runtime_error);
}

}  // namespace
}  // namespace runtime::sdl
