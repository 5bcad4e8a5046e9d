#include <gmock/gmock.h>

#include "board/normal_spot.h"
#include "game.h"
#include "support/desktop.h"
#include "support/scratch_folder.h"

namespace keno {
namespace {

using testing::MatchesRegex;

constexpr Box bankLine{0, 0, 960, 20};
/// Bare background, which tells the title, the classic table and a side screen apart.
constexpr Box corner{4, 560, 12, 620};

/// The built program, in a real window, with a save folder of its own.
struct RealGame : testing::Test {
  ScratchFolder home;
  Desktop desktop;
  std::optional<Process> program;

  void start(const std::string& path = KENO_PROGRAM, const std::string& setting = "LC_ALL=C") {
    auto environment = desktop.environment(home.path());
    environment.push_back(setting);
    program.emplace(std::vector{path}, environment, home / "errors");
  }
  void awaitTitle() {
    desktop.awaitWindow("Keno");
    await("the title screen", [&] { return desktop.look(Point{950, 630}) != 0; });
  }
  void clickAndAwaitNextScreen(Point button) {
    const auto before = desktop.look(corner);
    desktop.click(button);
    await("another screen", [&] { return desktop.look(corner) != before; });
  }
  std::optional<double> saved(std::string_view section, std::string_view key) const {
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
  for (int spot = 1; spot <= 73; spot += 9) desktop.click(MarkerPosition(spot));
  desktop.click(place::StartRoll);
  await("the stake to be taken", [&] { return saved("fakemoney", "overall").has_value(); });
  await("the table", [&] { return desktop.look(corner) != title; });
  for (const Point button : {place::Info, place::Return, place::PayoutBoard}) {
    clickAndAwaitNextScreen(button);
  }
  desktop.pressBackspace();
  await("the payout", [&] { return saved("fakemoney", "bestwin").has_value(); });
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
  EXPECT_TRUE(desktop.look(bankLine) == bank);
  desktop.close();
  EXPECT_EQ(program->exitCode(), 0) << errors();
}

TEST_F(RealGame, PlaysWithoutASoundDeviceInAWindowOfAnotherShape) {
  start(KENO_PROGRAM, "SDL_AUDIODRIVER=none-at-all");
  awaitTitle();
  desktop.resize(2200, 1280);  // Twice the size, between bars of 140 pixels.
  await("the larger picture", [&] { return desktop.look(Point{2059, 1279}) != 0; });
  EXPECT_EQ(desktop.look(Point{139, 600}) + desktop.look(Point{2060, 600}), 0);

  desktop.click(place::Classic * 2 + Point{140, 0});
  await("the theme to be saved", [&] { return saved("prefs", "theme") == 2; });
}

TEST_F(RealGame, RunsInstalledAndNamesADataFileThatIsMissing) {
  Process install({"cmake", "--install", KENO_BUILD_FOLDER, "--prefix", home / "prefix"});
  ASSERT_EQ(install.exitCode(), 0);
  EXPECT_THAT(contentsOf(home / "prefix/share/applications/keno.desktop"),
              testing::HasSubstr(home / "prefix/bin/keno"));
  start(home / "prefix/bin/keno");
  awaitTitle();

  ASSERT_TRUE(std::filesystem::remove(home / "prefix/share/keno/sounds/win.wav"));
  start(home / "prefix/bin/keno");
  EXPECT_EQ(program->exitCode(), 1);
  EXPECT_THAT(errors(), MatchesRegex("keno: a data file is missing: [^\n]*/win.wav\n"));
}

TEST(RealProgram, SaysInOneLineThatThereIsNoDisplay) {
  const ScratchFolder home;
  Process program({KENO_PROGRAM},
                  {"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER"},
                  home / "errors");
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_THAT(contentsOf(home / "errors"), MatchesRegex("keno: cannot open a display[^\n]*\n"));
}

}  // namespace
}  // namespace keno
