// Measures the built game from outside, on a private X server without a GPU. It reports and does
// not judge: the figures depend on the machine.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <thread>

#include "board/normal_spot.h"
#include "build_settings.h"
#include "game.h"
#include "runtime/sdl/disk_file.h"
#include "runtime/sdl/sdl_platform.h"
#include "support/desktop.h"
#include "support/scratch_folder.h"

namespace keno {
namespace {

using namespace std::chrono_literals;
using runtime::Clock;

// Runs the work on the calling thread and returns the elapsed time in milliseconds with fractions.
// Sleeps and waits inside the work count too.
double millisecondsFor(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy, so the caller's values keep their order. The list must not be empty; an even
// count gives the upper of the two middle values, so 80 steps yield the 41st smallest.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// "VmRSS" is the resident memory now, "VmHWM" its peak.
double mebibytes(pid_t process, const std::string& field) {
  // The kernel writes a line such as "VmHWM:   20480 kB". The 1 skips the colon, and stod skips
  // the blanks and stops at the unit, so this line gives 20. The field must be in the text.
  const std::string status = contentsOf("/proc/" + std::to_string(process) + "/status");
  return std::stod(status.substr(status.find(field) + field.size() + 1)) / 1024;
}

// Reads the process's CPU-time clock, which adds up all its threads, so a program busy on several
// cores can exceed 100. Each call takes about 12 seconds.
double percentOfACore(pid_t process) {
  clockid_t clock{};
  clock_getcpuclockid(process, &clock);
  const auto used = [clock] {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  std::this_thread::sleep_for(2s);  // Until every frame of the animations has been rasterised.
  const double before = used();
  // The sleep is timed because it may overrun. 500 ms of CPU time over 10,000 ms elapsed gives 5.
  const double elapsed = millisecondsFor([] { std::this_thread::sleep_for(10s); });
  return 100 * (used() - before) / elapsed;
}

void report(const std::string& what, double value, const char* unit) {
  std::printf("%-52s %8.1f %s\n", what.c_str(), value, unit);
  // Lets each figure appear as soon as it is measured, even when the output goes to a pipe.
  std::fflush(stdout);
}

/// The presses that take a fresh table to a full ticket at the highest bet.
std::vector<Point> fullTicket() {
  // One press on the bet and nine on the spots 1, 10, 19 and so on to 73, ten in all. The bet
  // comes first.
  std::vector<Point> presses{place::BetMax};
  for (int spot = 1; spot <= 73; spot += 9) presses.push_back(MarkerPosition(spot));
  return presses;
}

// Runs the measurements in a fixed order on one desktop. At most one launched program is held at a
// time, in program_, and the measuring methods act on whichever program the last launch left
// there.
class Bench {
 public:
  void run() {
    measureStart();
    // measureStart launches the bare window last in its rounds, so that is the window being
    // dragged here.
    measureDrag("bare window");
    launch(KENO_PROGRAM, "Keno");
    report("title screen, CPU", percentOfACore(program_->id()), "% of a core");
    measureTheme("classic");
    // measureTheme has come back to the title screen, where this button switches the theme for the
    // second pass.
    desktop_.click(place::Classic);
    measureTheme("horror");
    report("game, peak memory after all of that", mebibytes(program_->id(), "VmHWM"), "MiB");
    measureDrag("game");
    // measureGrowth opens a window with the same title in this process and waits for it by that
    // title, so the launched game has to go first.
    program_.reset();
    measureGrowth();
  }

 private:
  /// Returns the time to the first picture.
  double launch(const std::string& program, const std::string& title) {
    // Lets the previous program go before the clock starts, so that its ending is not counted.
    program_.reset();
    return millisecondsFor([&] {
      program_.emplace(std::vector{program}, desktop_.environment(home_.path()));
      desktop_.awaitWindow(title);
      // The point lies near the lower right corner of the 960 x 640 window. It counts as drawn
      // once it reads non-zero, as the white of the bare window does.
      await("a picture", [&] { return desktop_.look(Point{950, 630}) != 0; });
    });
  }

  /// The time from a click until the picture has changed at all the watched points.
  double timeClick(Point at, const std::vector<Point>& watched) {
    const auto around = [&](Point point) {
      return desktop_.look(Box::centred({8, 8}).movedBy(point));
    };
    // The squares are copied before the clock starts, both to keep that cost out of the figure and
    // to have something to compare with after the click.
    std::vector<Desktop::Pixels> before;
    for (const Point point : watched) before.push_back(around(point));
    return millisecondsFor([&] {
      desktop_.click(at);
      for (std::size_t i = 0; i < watched.size(); ++i) {
        await("a change", [&] { return around(watched[i]) != before[i]; });
      }
    });
  }
  /// Watches both sides, which the monster cannot cross at once.
  double timeScreenChange(Point button) { return timeClick(button, {{8, 600}, {952, 600}}); }

  void measureStart() {
    std::vector<double> bare;
    std::vector<double> game;
    // Taking turns spreads any drift of the machine over both programs. The bare window must stay
    // second: the memory report below and the drag that follows both use the program left running.
    for (int round = 0; round < 15; ++round) {
      game.push_back(launch(KENO_PROGRAM, "Keno"));
      bare.push_back(launch(BARE_PROGRAM, "Bare"));
    }
    report("bare window, first picture (median of 15)", median(bare), "ms");
    report("game, first picture (median of 15)", median(game), "ms");
    report("game against bare window", median(game) / median(bare), "times");
    report("bare window, peak memory", mebibytes(program_->id(), "VmHWM"), "MiB");
  }

  // Expects the title screen and leaves it showing again at the end, so that the caller can switch
  // themes and repeat.
  void measureTheme(const std::string& theme) {
    report(theme + " table, press to first appearance", timeScreenChange(place::PlayKavari), "ms");
    report(theme + " table, CPU", percentOfACore(program_->id()), "% of a core");

    std::vector<double> presses;
    // Each press is watched only at the point pressed, and the next one waits until that picture
    // has changed.
    for (const Point at : fullTicket()) presses.push_back(timeClick(at, {at}));
    report(theme + " table, press to picture (slowest of 10)", std::ranges::max(presses), "ms");
    for (const auto& [name, button] :
         {std::pair{"help", place::Info}, {"pays", place::PayoutBoard}}) {
      report(theme + " " + name + ", press to appearance", timeScreenChange(button), "ms");
      // Waits for the table to come back, so that the next button is pressed there and not on the
      // page just opened.
      timeScreenChange(place::Return);
    }

    desktop_.click(place::StartRoll);
    std::this_thread::sleep_for(14s);  // The slowest draw.
    report(theme + " table with a result, CPU", percentOfACore(program_->id()), "% of a core");
    timeScreenChange(place::HomeButton);
  }

  /// Widens the window in steps, each as soon as the picture has followed the last.
  void measureDrag(const std::string& name) {
    const auto resize = [&](int width, int height) {
      desktop_.resize(width, height);
      // The corner lies in the strip that this step adds. The first step goes from 960 x 640 to
      // 972 x 648 and watches (970, 646), which was outside the old window.
      const Point corner{width - 2.0, height - 2.0};
      await("the picture to follow", [&] { return desktop_.look(corner) != 0; });
    };
    std::vector<double> steps;
    for (int step = 1; step <= 80; ++step) {
      // Both sides grow in the ratio 3:2, so the window keeps its proportions up to 960 + 12 * 80
      // = 1920 by 640 + 8 * 80 = 1280.
      steps.push_back(millisecondsFor([&] { resize(960 + 12 * step, 640 + 8 * step); }));
    }
    report(name + ", drag to 1920 x 1280, median step", median(steps), "ms");
    report(name + ", drag to 1920 x 1280, slowest step", std::ranges::max(steps), "ms");
  }

  /// Plays in this process, on the real platform but with no pause between frames.
  void measureGrowth() {
    // The desktop's settings must be in this process's environment before the platform is built,
    // since SDL looks there for its display.
    for (std::string& setting : desktop_.environment(home_.path())) {
      // Splits at the first equals sign, so that a value may contain others.
      const auto equals = setting.find('=');
      setenv(setting.substr(0, equals).c_str(), setting.c_str() + equals + 1, 1);
    }
    runtime::sdl::SdlPlatform platform(
        {"Keno", screenSize, KENO_DATA_FOLDER, build::fontFile, sprites::iconFile});
    runtime::sdl::DiskFile file(home_ / "growth.ini");
    // The preferences are written before the game is constructed with this file.
    file.replace("[prefs]\ntheme=2\nspeedpick=3\n");
    runtime::Random random(1);
    Game game(platform, random, file, std::cerr);

    desktop_.awaitWindow("Keno");
    desktop_.click(place::PlayTorvane);
    for (const Point at : fullTicket()) desktop_.click(at);
    for (int games = 1; games <= 1100; ++games) {
      // The two loops below run frames until picking is over and then until it is on again, so
      // each round ends with its draw finished and the next click finds a table ready.
      desktop_.click(place::StartRoll);
      while (!game.state().ispicking) game.runFrame();
      while (game.state().ispicking) game.runFrame();
      // True at 100, 600 and 1100 games. The first figure comes after a warm-up, and growth shows
      // as a rise between the three.
      if (games % 500 == 100) {
        report("memory after " + std::to_string(games) + " games", mebibytes(getpid(), "VmRSS"),
               "MiB");
      }
    }
  }

  // Members are destroyed in reverse order: the program goes first, while its desktop and home
  // folder still exist.
  ScratchFolder home_;
  Desktop desktop_;
  std::optional<Process> program_;
};

}  // namespace
}  // namespace keno

int main(int, char*[]) {
  // An exception ends the run with status 1, but the figures reported before it have already been
  // flushed.
  try {
    keno::Bench().run();
  } catch (const std::exception& error) {
    std::cerr << "keno_bench: " << error.what() << '\n';
    return 1;
  }
}
