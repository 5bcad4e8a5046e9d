/*
 * Checks the title screen's settings, sounds, back key and store links. The tests press buttons on
 * a Player and compare the saved preferences, the drawn button frames, the effects and the looping
 * tune after each press. The table of store links is checked by direct calls, without a game.
 */
#include "build_settings.h"
#include "screens/store_links.h"
#include "support/player.h"

namespace keno {
namespace {

TEST(Title, TheDenominationCyclesAndIsSavedAtOnce) {
  Player player;
  // A new game starts at 1, so the first press gives 2, and the press after 5 wraps to 1. The
  // button's frame is one less than the saved number.
  for (const int denom : {2, 3, 4, 5, 1}) {
    player.press(place::De1);
    EXPECT_EQ(player.saved("prefs", "denom"), denom);
    EXPECT_EQ(player.frameAt(place::De1), denom - 1);
    EXPECT_EQ(player.heard(), Sounds{MenuSelect});
  }
}

TEST(Title, ADenominationAboveFiveCountsAsFiveCentsUntilItIsPressed) {
  Player player("[prefs]\ndenom=9\n");
  // The stored 9 looks like denomination 1, and the table counts 20000 credits as it would there.
  // The next press saves 1 and not 10.
  EXPECT_EQ(player.frameAt(place::De1), 0);
  player.press(place::PlayKavari);
  EXPECT_EQ(player.textAt({940, 515}), "CREDIT  20000");
  EXPECT_EQ(player.textAt({248, 16}), "");
  player.back();
  player.press(place::De1);
  EXPECT_EQ(player.saved("prefs", "denom"), 1);
}

TEST(Title, SoundModeAndThemeDecideWhatIsHeard) {
  struct Step {
    Point button;
    int music;
    int theme;
    Sounds effects;
    std::optional<Sound> tune;
  };
  Player player;
  EXPECT_EQ(player.platform.tune, BackgroundMusic1);
  // The steps build on each other, so their order matters. Mode 3 has music and effects, 2 has
  // effects alone and 1 is silent, though the press that leads into 1 still clicks. The theme
  // picks the tune, and changes even while nothing can be heard.
  for (const Step& step : {
           Step{place::Classic, 3, 2, {MenuSelect}, BackgroundMusic2},
           Step{place::Music, 1, 2, {MenuSelect}, {}},
           Step{place::Classic, 1, 1, {}, {}},
           Step{place::Music, 2, 1, {MenuSelect}, {}},
           Step{place::Classic, 2, 2, {MenuSelect}, {}},
           Step{place::Music, 3, 2, {MenuSelect}, BackgroundMusic2},
           Step{place::Classic, 3, 1, {MenuSelect}, BackgroundMusic1},
       }) {
    player.press(step.button);
    EXPECT_EQ(player.saved("prefs", "music"), step.music);
    EXPECT_EQ(player.saved("prefs", "theme"), step.theme);
    EXPECT_EQ(player.heard(), step.effects);
    EXPECT_EQ(player.platform.tune, step.tune);
  }
}

TEST(Title, TheBackKeyStepsFromTheTableToTheTitleAndOutWhileTheMusicPlaysOn) {
  Player player;
  player.sitDown();
  player.back();
  EXPECT_EQ(player.screen(), GameStart);
  EXPECT_TRUE(player.game.stage().running());
  // Still the one start from the title, so neither opening the table nor leaving it began the tune
  // again.
  EXPECT_EQ(player.platform.tuneStarts, 1);

  player.back();
  EXPECT_FALSE(player.game.stage().running());
  // `sitDown` has already cleared its own sounds, so this shows that both back keys were silent.
  EXPECT_EQ(player.heard(), Sounds{});
}

TEST(StoreLinks, EachPlatformHasItsOwn) {
  using enum runtime::PlatformType;
  using namespace build;
  struct Row {
    runtime::PlatformType platform;
    std::string_view edition;
    std::optional<std::string_view> website, rate, more;
  };
  // An empty entry means that the platform has no such link. The edition is compared with regard
  // to case: "freeapp" gets the paid app's link on iOS, where "freeApp" gets the free one.
  for (const Row& row : {
           Row{Android, "paid", androidDeveloperLink, androidAppLink, androidDeveloperLink},
           Row{Ios, "freeApp", iosDeveloperLink, iosFreeAppLink, iosDeveloperLink},
           Row{Ios, "freeapp", iosDeveloperLink, iosPaidAppLink, iosDeveloperLink},
           Row{MacOs, "freeApp", {}, macAppLink, iosDeveloperLink},
           Row{WindowsPhone, "freeApp", {}, winPhoneAppLink, winPhonePublisherLink},
           Row{Windows8Store, "freeApp", {}, win8AppLink, win8OtherAppLink},
           Row{Other, "freeApp", {}, {}, iosDeveloperLink},
       }) {
    EXPECT_EQ(storeLink(StorePage::Website, row.platform, row.edition), row.website);
    EXPECT_EQ(storeLink(StorePage::RateGame, row.platform, row.edition), row.rate);
    EXPECT_EQ(storeLink(StorePage::MoreGames, row.platform, row.edition), row.more);
  }
}

TEST(StoreLinks, EveryPressClicksAndOpensItsLinkIfItHasOne) {
  Player player;
  player.press(place::Website);
  player.press(place::RateGame);
  player.press(place::MoreGames, 2);
  EXPECT_EQ(player.heard(), Sounds(4, MenuSelect));
  // The recording platform reports itself as Other, which has a link for MoreGames alone. Four
  // presses therefore click, but just the last two open something.
  EXPECT_EQ(player.platform.links, std::vector(2, std::string(build::iosDeveloperLink)));
}

}  // namespace
}  // namespace keno
