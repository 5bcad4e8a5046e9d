/*
 * Runs the real SDL platform without a screen, on SDL's dummy and disk drivers. Input tests push
 * raw SDL events into the queue and watch what the game makes of them, frame by frame. The mixer
 * test searches the bytes SDL writes to disk for a sound's own samples. The painter test draws a
 * long tour of the game twice, once by changes and once in full, and compares the pixels.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "build_settings.h"
#include "runtime/sdl/sdl_platform.h"
#include "support/desktop.h"
#include "support/player.h"
#include "support/scratch_folder.h"

namespace runtime::sdl {
namespace {

namespace place = keno::place;

Application windowlessApplication(const char* audioDriver) {
  // The drivers are chosen through the environment, which must be set before the platform starts
  // SDL. Passing this function's result to the platform's constructor ensures that order.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", audioDriver, 1);
  return {"Keno", keno::screenSize, KENO_DATA_FOLDER, keno::build::fontFile,
          keno::sprites::iconFile};
}

/// The real platform on SDL's windowless drivers, in a window far wider than the picture.
struct SdlInput : testing::Test {
  static constexpr int width = 1600;
  static constexpr int height = 320;

  SdlPlatform platform{windowlessApplication("dummy")};
  Random random{1};
  MemoryStorage file;
  keno::Game game{platform, random, file, std::cerr};

  // Relies on the platform's window having the ID 1. The body runs after platform is built, so the
  // window exists.
  SdlInput() { SDL_SetWindowSize(SDL_GetWindowFromID(1), width, height); }

  /// The picture is at half size, with a bar of 560 pixels on either side.
  static SDL_Point inWindow(Point at) {
    return {560 + static_cast<int>(at.x / 2), static_cast<int>(at.y / 2)};
  }
  static void mouse(Point at, Uint8 button, Uint32 device = 0) {
    SDL_Event event{};
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.which = device;
    event.button.button = button;
    event.button.x = inWindow(at).x;
    event.button.y = inWindow(at).y;
    SDL_PushEvent(&event);
  }
  /// As SDL reports one: the finger, its echo as a mouse press, and the lifting.
  static void touch(Point at) {
    SDL_Event event{};
    event.tfinger.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 1;
    // SDL gives finger positions as fractions of the window, from 0 to 1.
    event.tfinger.x = static_cast<float>(inWindow(at).x) / width;
    event.tfinger.y = static_cast<float>(inWindow(at).y) / height;
    SDL_PushEvent(&event);
    mouse(at, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    event.tfinger.type = SDL_FINGERUP;
    SDL_PushEvent(&event);
  }
  static void key(SDL_Keycode code, bool repeat) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.repeat = repeat;
    event.key.keysym.sym = code;
    SDL_PushEvent(&event);
  }
  void wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) game.runFrame();
  }
};

TEST_F(SdlInput, EachTouchOrLeftClickIsOnePressAndTakesOneFrame) {
  touch(place::De1);
  mouse(place::De1, SDL_BUTTON_RIGHT);
  mouse(place::De1, SDL_BUTTON_LEFT);
  touch(place::De1);
  // From 1, the touch, the left click and the second touch add one apiece, while the echoes and
  // the right click add nothing. All are queued at once, so the single steps show that a frame
  // takes one press.
  for (const int denom : {2, 3, 4, 4, 4}) {
    wait(1);
    EXPECT_EQ(game.state().denom, denom);
  }
}

TEST_F(SdlInput, AHeldBackKeyIsOneStep) {
  for (const SDL_Keycode code : {SDLK_BACKSPACE, SDLK_AC_BACK}) {
    touch(place::PlayKavari);
    touch(place::Info);
    key(code, false);
    key(code, true);
    // In the second round the touch on HomeButton, the two other touches and the key take four
    // frames. The fifth is there for the repeat, which must do nothing.
    wait(5);
    EXPECT_EQ(game.stage().screen(), keno::ClassicRoom);
    touch(place::HomeButton);
  }
}

TEST(Mixer, PlaysAnEffectAndLoopsATune) {
  const ScratchFolder folder;
  // SDL's disk driver writes to the file named here, so the name must be set before the platform
  // opens the audio. The folder is declared first and thus outlives the platform.
  SDL_setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
  SdlPlatform platform(windowlessApplication("disk"));
  const auto samplesOf = [](Sound sound) {
    constexpr std::size_t header = 44;
    return contentsOf(std::filesystem::path(KENO_DATA_FOLDER) / sound.file).substr(header);
  };
  const auto awaitHearing = [&](const std::string& what, const std::string& samples) {
    await(what, [&] {
      platform.show({});
      return contentsOf(folder / "heard").find(samples) != std::string::npos;
    });
  };

  platform.play(keno::Ding);
  awaitHearing("the effect", samplesOf(keno::Ding));

  const Sound shortTune = keno::MenuSelect;
  platform.loop(shortTune);
  awaitHearing("the tune twice in a row", samplesOf(shortTune) + samplesOf(shortTune));
}

TEST(Painter, PaintingOnlyTheChangesGivesTheSamePictureAsPaintingAll) {
  const Viewport view = Viewport::fit(keno::screenSize, {500, 300});
  const Rasteriser rasteriser(KENO_DATA_FOLDER, keno::build::fontFile);
  Painter changes(rasteriser, keno::screenSize);
  Painter all(rasteriser, keno::screenSize);
  const Surface patched(SDL_CreateRGBSurfaceWithFormat(0, 500, 300, 0, SDL_PIXELFORMAT_RGB888));
  const Surface whole(SDL_DuplicateSurface(patched.get()));
  changes.startOver(view);

  std::vector<Point> tour{place::De1, place::Music, place::PlayKavari, place::BetMax};
  for (const int spot : keno::ticket) tour.push_back(keno::MarkerPosition(spot));
  tour.push_back(place::StartRoll);
  // At speed 3 a draw closes 63 frames after it starts, so 80 more presses in the corner see it
  // through.
  tour.insert(tour.end(), 80, Point{});
  tour.insert(tour.end(), {place::BetOne, place::Info, place::Return, place::PayoutBoard,
                           place::PaysSpotsUp, place::Return, place::HomeButton, place::Classic});

  keno::Player player("[prefs]\nspeedpick=3\n");
  for (int theme = 0; theme < 2; ++theme) {
    player.rig({3, 10, 1});
    for (const Point at : tour) {
      player.press(at);
      changes.paint(*player.platform.drawing, *patched);
      all.startOver(view);
      all.paint(*player.platform.drawing, *whole);
      ASSERT_EQ(std::memcmp(patched->pixels, whole->pixels, std::size_t{300} * whole->pitch), 0)
          << "frame " << player.game.stage().frameNumber();
    }
  }

  // A press on one button repaints that button, and little else.
  player.press(place::PlayKavari);
  // Painted first, so that the next call reports the change of one button alone. That may cover at
  // most a fiftieth of the surface, or 3000 pixels.
  changes.paint(*player.platform.drawing, *patched);
  player.press(place::SpeedPick);
  int pixels = 0;
  for (const auto& area : changes.paint(*player.platform.drawing, *patched)) {
    pixels += area.w * area.h;
  }
  EXPECT_THAT(pixels, testing::AllOf(testing::Gt(0), testing::Lt(500 * 300 / 50)));
}

}  // namespace
}  // namespace runtime::sdl
