/*
 * Drives the built program from outside, with clicks, keys and window sizes, and judges it by its
 * pixels, save file, exit code and error text. RealGame gives each test its own home folder,
 * desktop and program. The program runs at its own pace, so a test waits for a visible or saved
 * change before it relies on one. On the Wayland display, a simulated player in the test presses
 * the same button, and its painted frame is what the real window must show.
 */
#include <gmock/gmock.h>

#include "board/normal_spot.h"
#include "build_settings.h"
#include "game.h"
#include "runtime/sdl/painter.h"
#include "support/desktop.h"
#include "support/player.h"
#include "support/scratch_folder.h"

namespace keno {
namespace {

namespace sdl = runtime::sdl;
using runtime::Viewport;
using testing::MatchesRegex;

constexpr Box bankLine{0, 0, 960, 20};
/// Bare background, which tells the title, the classic table and a side screen apart.
constexpr Box corner{4, 560, 12, 620};

// SDL gives a corner and a size, while a Box holds its four edges: {10, 20, 30, 40} becomes {10,
// 20, 40, 60}.
Box boxOf(const SDL_Rect& area) {
  const Point from{static_cast<double>(area.x), static_cast<double>(area.y)};
  return {from.x, from.y, from.x + area.w, from.y + area.h};
}

/// An area of the picture that the player's last frame makes in this viewport.
Desktop::Pixels painted(const Player& player, const Viewport& view, const SDL_Rect& area) {
  const sdl::Rasteriser rasteriser(KENO_DATA_FOLDER, build::fontFile);
  sdl::Painter painter(rasteriser, screenSize);
  // The surface starts at the window's origin and ends at the area's far corner, so the painter
  // needs no offset and the loops below can use window coordinates.
  const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, area.x + area.w, area.y + area.h, 0,
                                                            SDL_PIXELFORMAT_RGB888));
  painter.startOver(view);
  painter.paint(*player.platform.drawing, *surface);

  Desktop::Pixels pixels;
  for (int y = area.y; y < surface->h; ++y) {
    // The pitch counts bytes and may include padding, so a row is found by pitch / 4 and not by
    // the width. The mask drops the unused top byte of each pixel.
    const auto* row = static_cast<std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
    for (int x = area.x; x < surface->w; ++x) pixels.push_back(row[x] & 0xFFFFFF);
  }
  return pixels;
}

/// The built program, in a real window, with a save folder of its own.
struct RealGame : testing::Test {
  // Members are destroyed in reverse order, so the program goes before the desktop and the folder
  // that it uses.
  ScratchFolder home;
  Desktop desktop;
  std::optional<Process> program;

  void start(const std::string& path = KENO_PROGRAM, const std::string& setting = "LC_ALL=C") {
    auto environment = desktop.environment(home.path());
    environment.push_back(setting);
    // emplace() destroys the Process of an earlier start first, so a test can start the program
    // more than once.
    program.emplace(std::vector{path}, environment, home / "errors");
  }
  void awaitTitle() {
    desktop.awaitWindow("Keno");
    // The window can be there before its first picture, so this waits until a pixel near the far
    // corner is no longer black.
    await("the title screen", [&] { return desktop.look(Point{950, 630}) != 0; });
  }
  void clickAndAwaitNextScreen(Point button) {
    // Looked at before the click; taken afterwards, it might already show the new screen, and the
    // wait would not end.
    const auto before = desktop.look(corner);
    desktop.click(button);
    await("another screen", [&] { return desktop.look(corner) != before; });
  }
  std::optional<double> saved(std::string_view section, std::string_view key) const {
    // Gives nothing as long as the key is absent, which lets a test wait for its first save.
    return runtime::readIniNumber(contentsOf(home / "keno/savedata.ini"), {section, key});
  }
  std::string errors() const { return contentsOf(home / "errors"); }
};

TEST_F(RealGame, PlaysAGameAndFindsTheBankAgainAtTheNextStart) {
  start();
  awaitTitle();
  const auto title = desktop.look(corner);
  const auto freshBank = desktop.look(bankLine);
  desktop.click(place::De1);
  await("the denomination to be saved", [&] { return saved("prefs", "denom") == 2; });

  // Presses are queued, so these need no waiting in between.
  for (const Point at : {place::PlayTorvane, place::SpeedPick, place::BetMax}) desktop.click(at);
  // Spots 1, 10, 19 and so on up to 73 are nine, the full ticket that START asks for.
  for (int spot = 1; spot <= 73; spot += 9) desktop.click(MarkerPosition(spot));
  desktop.click(place::StartRoll);
  await("the stake to be taken", [&] { return saved("fakemoney", "overall").has_value(); });
  await("the table", [&] { return desktop.look(corner) != title; });
  // These visits, and the way back by Backspace below, interrupt the draw twice. The payout comes
  // only if the table takes the draw up again each time.
  for (const Point button : {place::Info, place::Return, place::PayoutBoard}) {
    clickAndAwaitNextScreen(button);
  }
  desktop.pressBackspace();
  await("the payout", [&] { return saved("fakemoney", "bestwin").has_value(); });
  // The balls are random here, so the win is not known beforehand. In a first game the best win is
  // this game's win, even if it is 0. The stake is $7.
  EXPECT_NEAR(*saved("fakemoney", "credit"), 1000 - 7 + *saved("fakemoney", "bestwin"), 0.001);

  desktop.click(place::HomeButton);
  await("the title screen", [&] { return desktop.look(corner) == title; });
  const auto bank = desktop.look(bankLine);
  EXPECT_TRUE(bank != freshBank);
  desktop.pressBackspace();
  EXPECT_EQ(program->exitCode(), 0);
  EXPECT_EQ(errors(), "");

  start();
  awaitTitle();
  // The line now comes from the save file, and must match the one seen before the program ended
  // pixel for pixel.
  EXPECT_TRUE(desktop.look(bankLine) == bank);
  desktop.close();
  EXPECT_EQ(program->exitCode(), 0) << errors();
}

TEST_F(RealGame, PlaysWithoutASoundDeviceInAWindowOfAnotherShape) {
  start(KENO_PROGRAM, "SDL_AUDIODRIVER=none-at-all");
  awaitTitle();
  desktop.resize(2200, 1280);  // Twice the size, between bars of 140 pixels.
  // The picture is 1920 x 1280, and (2200 - 1920) / 2 = 140, so it covers the columns 140 to 2059.
  // The lit pixel is its last one.
  await("the larger picture", [&] { return desktop.look(Point{2059, 1279}) != 0; });
  // The columns next to the picture on both sides belong to the bars and must be black; a sum of 0
  // covers both.
  EXPECT_EQ(desktop.look(Point{139, 600}) + desktop.look(Point{2060, 600}), 0);

  // A place on the screen goes to the window the same way: doubled, then moved right by the bar.
  desktop.click(place::Classic * 2 + Point{140, 0});
  await("the theme to be saved", [&] { return saved("prefs", "theme") == 2; });
}

TEST_F(RealGame, IsSharpAndTakesPressesOnADenseWaylandDisplayAlsoAfterAResize) {
  // The compositor is a window on the X server, and its kiosk shell gives all of it to the game.
  const std::string sockets = "XDG_RUNTIME_DIR=" + home.path().string();
  auto environment = desktop.environment(home.path());
  environment.push_back(sockets);
  const Process weston(
      {"weston", "--no-config", "--backend=x11-backend.so", "--use-pixman",
       "--shell=kiosk-shell.so", "--socket=wayland", "--scale=2", "--width=960", "--height=640"},
      environment);
  desktop.awaitWindow("Weston Compositor - screen0");
  // The socket file shows that clients can connect, so the game is started only after it.
  await("the compositor", [&] { return std::filesystem::exists(home / "wayland"); });
  // Without DISPLAY and a preset video driver, SDL cannot fall back on the X server and has to use
  // the Wayland socket.
  Process game({KENO_PROGRAM},
               {"--unset=DISPLAY", "--unset=SDL_VIDEODRIVER", "WAYLAND_DISPLAY=wayland", sockets,
                "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.path().string()});

  // Watches the face of the denomination button, and presses below it, to keep the pointer off.
  Player twin;
  const auto pressAndCompare = [&](Size pixels) {
    const Viewport view = Viewport::fit(screenSize, pixels);
    const SDL_Rect face = sdl::pixelArea(Box::centred({60, 60}).movedBy(place::De1), view);
    const auto awaitTwinsPicture = [&](const std::string& what) {
      const auto expected = painted(twin, view, face);
      await(what, [&] { return desktop.look(boxOf(face)) == expected; });
    };
    // Compared once before the press and once after it, so both the sharpness and the place where
    // the press lands are checked at this size.
    awaitTwinsPicture("a sharp picture");
    desktop.click(view.toWindow(place::De1 + Point{45, 45}));
    twin.press(place::De1);
    awaitTwinsPicture("the next denomination");
  };
  // An output of 960 x 640 at scale 2 has this many pixels.
  pressAndCompare({1920, 1280});
  // The height now sets the scale: 1080 / 640 = 1.6875, which makes the picture 1620 wide and
  // tests a scale that is not a whole number.
  desktop.resize(2200, 1080);
  pressAndCompare({2200, 1080});
}

TEST_F(RealGame, SavesUnderTheHomeFolderIfTheDataHomeIsEmpty) {
  // An empty XDG_DATA_HOME counts as unset, so the save belongs under .local/share in the home
  // folder.
  auto environment = desktop.environment("");
  environment.push_back("HOME=" + home.path().string());
  program.emplace(std::vector<std::string>{KENO_PROGRAM}, environment);
  awaitTitle();
  EXPECT_THAT(contentsOf(home / ".local/share/keno/savedata.ini"), testing::HasSubstr("credit"));
}

TEST_F(RealGame, RunsInstalledAndNamesADataFileThatIsMissing) {
  Process install({"cmake", "--install", KENO_BUILD_FOLDER, "--prefix", home / "prefix"});
  ASSERT_EQ(install.exitCode(), 0);
  // The menu entry has to name the program by the path it was installed to.
  EXPECT_THAT(contentsOf(home / "prefix/share/applications/keno.desktop"),
              testing::HasSubstr(home / "prefix/bin/keno"));
  start(home / "prefix/bin/keno");
  awaitTitle();

  // Taken away after a good start from the same folder, so nothing else can explain the failure.
  // The file must be missed at the start, not at the first win.
  ASSERT_TRUE(std::filesystem::remove(home / "prefix/share/keno/sounds/win.wav"));
  start(home / "prefix/bin/keno");
  EXPECT_EQ(program->exitCode(), 1);
  EXPECT_THAT(errors(), MatchesRegex("keno: a data file is missing: [^\n]*/win.wav\n"));
}

TEST(RealProgram, OpensAsLargeAsTheDisplayAllowsAndNoLargerThanItsPicture) {
  struct Case {
    int width;
    int height;
    Box window;
  };
  // On 800 x 480 the height sets the scale, 480 / 640 = 0.75, so the window is 720 wide with 40
  // left on each side. On 600 x 800 the width does: 600 / 960 = 0.625 makes it 400 high, with 200
  // above. 1200 x 800 has room to spare, yet the window stays at 960 x 640.
  for (const Case& each :
       {Case{800, 480, {40, 0, 760, 480}}, Case{600, 800, {0, 200, 600, 600}},
        Case{960, 640, {0, 0, 960, 640}}, Case{1200, 800, {120, 80, 1080, 720}}}) {
    const ScratchFolder home;
    Desktop desktop(each.width, each.height);
    const Process program({KENO_PROGRAM}, desktop.environment(home.path()));
    desktop.awaitWindow("Keno");
    EXPECT_EQ(desktop.outline(), each.window) << each.width << " x " << each.height;
  }
}

TEST(RealProgram, LeavesRoomForItsFrameAndForAPanel) {
  const ScratchFolder home;
  Desktop desktop(1024, 680);
  // Reserves 40 pixels at the top, as a panel would. The 640 that remain must also hold the
  // window's frame, so the picture has to shrink.
  std::ofstream(home / "rc.xml")
      << "<openbox_config><margins><top>40</top></margins></openbox_config>";
  auto environment = desktop.environment(home.path());
  environment.push_back("XDG_CACHE_HOME=" + home.path().string());
  const Process openbox({"openbox", "--sm-disable", "--config-file", home / "rc.xml", "--startup",
                         "touch '" + (home / "ready").string() + "'"},
                        environment);
  // Openbox runs its startup command once it is up, so the file shows that the window manager will
  // frame the game's window.
  await("the window manager", [&] { return std::filesystem::exists(home / "ready"); });

  const Process program({KENO_PROGRAM}, environment);
  desktop.awaitWindow("Keno");
  await("the frame to reach from the panel to the display's edge", [&] {
    const Box frame = desktop.outline();
    // The frame fills the height below the panel. The shrunken picture keeps its shape, which
    // leaves space on both sides.
    return frame.top == 40 && frame.bottom == 680 && frame.left > 0 && frame.right < 1024;
  });
}

TEST(RealProgram, SaysInOneLineThatThereIsNoDisplay) {
  const ScratchFolder home;
  Process program({KENO_PROGRAM},
                  {"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER"},
                  home / "errors");
  EXPECT_EQ(program.exitCode(), 1);
  // The pattern has to match the whole text, so a second line of errors would fail the test.
  EXPECT_THAT(contentsOf(home / "errors"), MatchesRegex("keno: cannot open a display[^\n]*\n"));
}

}  // namespace
}  // namespace keno
