/*
 * Runs programs on a virtual X server and acts as their user. A Desktop starts Xvfb and connects
 * to it; environment() gives the variables that lead a program there, and awaitWindow() finds the
 * window that clicks, looks and the other calls then use, so it must come before them. Processes
 * are started through env, and their destructors end them unless exitCode() has seen them end.
 * What happens in another process is awaited by polling, with an exception after a minute.
 */
#include "support/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "support/scratch_folder.h"

using namespace std::chrono_literals;

void await(const std::string& what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // The condition is tried before the deadline is looked at, and not again once it holds, so it
  // may do work that succeeds just once, such as waitpid.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("waited in vain for " + what);
    }
    std::this_thread::sleep_for(500us);
  }
}

Process::Process(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment,
                 const std::filesystem::path& errorLog) {
  // env takes NAME=value words ahead of the command and adds them to the environment it inherits.
  std::vector<std::string> words{"env"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  // These pointers lead into words, which must not change until the spawn is done. The list has to
  // end with a null pointer.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorLog.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int error = posix_spawnp(&id_, "env", &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
  // 0 means nothing is left to end. The test matters, since kill with 0 would signal this
  // program's own process group.
  if (id_ == 0) return;
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

int Process::exitCode() {
  int status = 0;
  await("a program to end", [&] { return waitpid(id_, &status, WNOHANG) == id_; });
  // The process has been collected and its number may be given to another, so the destructor must
  // leave it alone.
  id_ = 0;
  // An end by signal has no exit code and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Desktop::Connection {
  Display* display = nullptr;
  Window window = None;

  ~Connection() {
    if (display) XCloseDisplay(display);
  }

  bool isShownWithTitle(Window candidate, const std::string& title) const {
    XWindowAttributes attributes{};
    XTextProperty name{};
    const bool matches =
        XGetWindowAttributes(display, candidate, &attributes) &&
        attributes.map_state == IsViewable &&
        XGetTextProperty(display, candidate, &name, XInternAtom(display, "_NET_WM_NAME", False)) &&
        reinterpret_cast<const char*>(name.value) == title;
    // The value is set only if the last call was reached, and must then be freed whether or not
    // the title matched.
    if (name.value) XFree(name.value);
    return matches;
  }

  std::vector<Window> childrenOf(Window parent) const {
    Window unused = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, parent, &unused, &unused, &children, &count);
    std::vector<Window> list(children, children + count);
    if (children) XFree(children);
    return list;
  }

  Window find(const std::string& title, Window parent) const {
    // A window manager may put windows inside frames of its own, so the search goes down through
    // the children.
    for (const Window child : childrenOf(parent)) {
      if (isShownWithTitle(child, title)) return child;
      if (const Window inside = find(title, child)) return inside;
    }
    return None;
  }

  /// Without a window manager, the window itself.
  Window frame() const {
    for (const Window outer : childrenOf(DefaultRootWindow(display))) {
      if (std::ranges::count(childrenOf(outer), window) > 0) return outer;
    }
    return window;
  }
};

Desktop::Desktop(int width, int height) : x_(std::make_unique<Connection>()) {
  // The server picks a free display, and writes its number once it takes connections.
  const ScratchFolder folder;
  // exec puts Xvfb in the shell's place, so that the signal from ~Process reaches it. The shell
  // opens descriptor 3 on the file named by $0, and Xvfb writes its display number there.
  server_ = std::make_unique<Process>(std::vector<std::string>{
      "sh", "-c", "exec Xvfb -displayfd 3 -screen 0 $1x$2x24 -noreset 3>\"$0\"", folder / "number",
      std::to_string(width), std::to_string(height)});
  // The line break comes last, so a number written halfway is not taken. It is then cut off: 5 and
  // a line break become :5.
  await("Xvfb", [&] { return contentsOf(folder / "number").ends_with('\n'); });
  name_.append(":").append(contentsOf(folder / "number")).pop_back();

  x_->display = XOpenDisplay(name_.c_str());
  if (!x_->display) throw std::runtime_error("cannot connect to Xvfb");
  // Windows come and go while they are being looked at. The calls' results tell enough.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// Defaulted here, where Connection is a complete type, as its unique_ptr needs.
Desktop::~Desktop() = default;

std::vector<std::string> Desktop::environment(const std::filesystem::path& dataHome) const {
  return {"DISPLAY=" + name_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
          "XDG_DATA_HOME=" + dataHome.string()};
}

void Desktop::awaitWindow(const std::string& title) {
  await("a window called " + title,
        [&] { return (x_->window = x_->find(title, DefaultRootWindow(x_->display))) != None; });
  XSetInputFocus(x_->display, x_->window, RevertToPointerRoot, CurrentTime);
}

runtime::Box Desktop::outline() const {
  XWindowAttributes frame{};
  if (!XGetWindowAttributes(x_->display, x_->frame(), &frame)) {
    throw std::runtime_error("the window is gone");
  }
  const runtime::Point corner{static_cast<double>(frame.x), static_cast<double>(frame.y)};
  return {corner.x, corner.y, corner.x + frame.width, corner.y + frame.height};
}

void Desktop::click(runtime::Point at) {
  XWarpPointer(x_->display, None, x_->window, 0, 0, 0, 0, static_cast<int>(at.x),
               static_cast<int>(at.y));
  for (const Bool down : {True, False}) XTestFakeButtonEvent(x_->display, Button1, down, 0);
  // Sends the queued requests and waits until the server has handled them. The program may still
  // have to react.
  XSync(x_->display, False);
}

void Desktop::pressBackspace() {
  const KeyCode key = XKeysymToKeycode(x_->display, XK_BackSpace);
  for (const Bool down : {True, False}) XTestFakeKeyEvent(x_->display, key, down, 0);
  XSync(x_->display, False);
}

void Desktop::resize(int width, int height) {
  XMoveResizeWindow(x_->display, x_->window, 0, 0, width, height);
  XSync(x_->display, False);
}

void Desktop::close() {
  // Asks the program to close as a window manager would, and leaves the closing to it.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = x_->window;
  event.xclient.message_type = XInternAtom(x_->display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x_->display, "WM_DELETE_WINDOW", False));
  XSendEvent(x_->display, x_->window, False, NoEventMask, &event);
  XSync(x_->display, False);
}

Desktop::Pixels Desktop::look(const runtime::Box& area) const {
  XImage* image =
      XGetImage(x_->display, x_->window, static_cast<int>(area.left), static_cast<int>(area.top),
                static_cast<unsigned>(area.right - area.left),
                static_cast<unsigned>(area.bottom - area.top), AllPlanes, ZPixmap);
  // The error handler set in the constructor lets the call come back with null instead of ending
  // the test program.
  if (!image) throw std::runtime_error("the window is gone");
  Pixels pixels;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return pixels;
}

std::uint32_t Desktop::look(runtime::Point at) const {
  return look(runtime::Box::fromCorner({1, 1}).movedBy(at)).front();
}
