#pragma once

// Runs real programs on a private X server, and works them from outside as a player would.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/geometry.h"

/// Polls until the condition holds. Throws, naming `what`, if a minute is not enough.
void await(const std::string& what, const std::function<bool()>& condition);

/// A child process. It is stopped if it outlives this object.
class Process {
 public:
  /// `environment` holds arguments for env(1): "NAME=value", or "--unset=NAME" before those.
  explicit Process(const std::vector<std::string>& command,
                   const std::vector<std::string>& environment = {},
                   const std::filesystem::path& errorLog = "/dev/null");
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  /// Waits for the end. A process that a signal ended gives -1.
  int exitCode();

 private:
  pid_t id_ = 0;
};

/// An X server, with no window manager unless one is started on it.
class Desktop {
 public:
  using Pixels = std::vector<std::uint32_t>;

  explicit Desktop(int width = 2400, int height = 1600);
  ~Desktop();

  /// For a program that is to run here, play into the void and save under `dataHome`.
  std::vector<std::string> environment(const std::filesystem::path& dataHome) const;

  /// Waits for a window with this title, which the calls below then work on.
  void awaitWindow(const std::string& title);
  /// Where the window lies on the display, with the frame that a window manager has given it.
  runtime::Box outline() const;
  void click(runtime::Point at);
  void pressBackspace();
  void resize(int width, int height);
  /// Asks the window to close, as a window manager would.
  void close();

  /// As 0xRRGGBB, row by row.
  Pixels look(const runtime::Box& area) const;
  std::uint32_t look(runtime::Point at) const;

 private:
  struct Connection;

  std::unique_ptr<Process> server_;
  std::string name_;
  std::unique_ptr<Connection> x_;
};
