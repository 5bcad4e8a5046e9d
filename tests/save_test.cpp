/*
 * Checks how amounts are written and rounded, and how stored values come in at the start and go
 * out again after a press. A Player is built on a text or a storage that takes the place of the
 * file; the tests then compare that text, its count of writes, or the state. The storage can be
 * made unreadable or unwritable, to show that a failure neither destroys stored values nor loses
 * new ones.
 */
#include <random>

#include "support/player.h"

namespace keno {
namespace {

const std::string defaults =
    "[prefs]\ndenom=1\nmusic=3\ntheme=1\nspeedpick=1\n[fakemoney]\ncredit=1000\n";

TEST(Money, ShowsCentsOnlyWhenThereAreSome) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {99300, "993"}, {99650, "996.50"}, {-5, "-0.05"}, {123456705, "1234567.05"}};
  for (const auto& [cents, text] : cases) EXPECT_EQ(Money{cents}.text(), text);
}

TEST(Money, CountsCreditsToTheNearestWithHalvesUp) {
  // Halves go towards the higher number: 150 cents are 1.5 credits and give 2, while -150 give -1
  // and not -2.
  const std::pair<int, int> cases[] = {{149, 1}, {150, 2}, {250, 3}, {-150, -1}, {-151, -2}};
  for (const auto& [cents, credits] : cases) EXPECT_EQ(Money{cents}.inCredits({100}), credits);
}

TEST(StartUp, AFirstRunStoresTheDefaults) { EXPECT_EQ(Player().file.text, defaults); }

TEST(StartUp, StoredValuesAreTakenAndNotWrittenAgain) {
  const Player player(
      "[prefs]\ndenom=4\nmusic=2\ntheme=2\nspeedpick=3\n"
      "[fakemoney]\ncredit=1234567.05\noverall=-3.5\nbestwin=26\n");
  EXPECT_EQ(player.file.writes, 0);
  EXPECT_EQ(player.textAt({480, 2}),
            "TOTAL CREDIT $1234567.05          WIN/LOSS $-3.50          BEST JACKPOT $26");
  EXPECT_EQ(player.frameAt(place::De1), 3);
  EXPECT_EQ(player.frameAt(place::Music), 1);
  EXPECT_EQ(player.frameAt(place::Classic), 1);
  EXPECT_EQ(player.state.speedpick, 3);
}

TEST(StartUp, SenselessValuesCountAsMissing) {
  for (const char* stored : {
           "[prefs]\ndenom=0\nmusic=0\ntheme=0\nspeedpick=0\n[fakemoney]\ncredit=0\n",
           "[prefs]\ndenom=-1\nmusic=4\ntheme=3\nspeedpick=4\n[fakemoney]\ncredit=1e300\n",
           "[prefs]\ndenom=1e30\nmusic=1.5\ntheme=x\nspeedpick=\n[fakemoney]\ncredit=inf\n",
       }) {
    EXPECT_EQ(Player(stored).file.text, defaults) << stored;
  }
}

TEST(StartUp, ADamagedFileStillGivesAGameThatSaves) {
  std::mt19937 chance(7);
  for (std::size_t length = 0; length <= defaults.size(); ++length) {
    std::string noise(2000, ' ');
    for (char& byte : noise) byte = static_cast<char>(chance());
    // The file is cut at each possible length, and tried both with and without random bytes after
    // the cut.
    const std::string cut = defaults.substr(0, length);
    for (const std::string& damaged : {cut, cut + noise}) {
      Player player(damaged);
      player.press(place::De1);
      // A second start from the saved text must give the state the first one ended with.
      EXPECT_EQ(Player(player.file.text).state, player.state) << cut;
    }
  }
}

TEST(Saving, AFileThatCannotBeReadIsNeverOverwritten) {
  MemoryStorage file("[fakemoney]\ncredit=5000\n");
  file.readable = false;
  Player player(file);
  player.file.readable = true;
  player.sitDown();
  player.playGame({});

  // The default 1000 less a stake of 0.35: the stored 5000 was not read, and playing on must not
  // replace it even though reading works again.
  EXPECT_EQ(player.state.credit.text(), "999.65");
  EXPECT_EQ(player.file.writes, 0);
  EXPECT_THAT(player.log.str(), testing::HasSubstr("cannot read"));
}

TEST(Saving, WhatAFailedSaveMissedGoesOutWithTheNext) {
  Player player;
  player.file.writable = false;
  player.press(place::De1);
  EXPECT_EQ(player.file.text, defaults);
  EXPECT_THAT(player.log.str(), testing::HasSubstr("cannot write"));

  player.file.writable = true;
  player.file.text += "; a note\n";
  player.press(place::Classic);
  // The denom comes from the press whose save failed. The note shows that a save edits the text
  // now stored instead of replacing it.
  EXPECT_EQ(player.saved("prefs", "denom"), 2);
  EXPECT_EQ(player.saved("prefs", "theme"), 2);
  EXPECT_THAT(player.file.text, testing::EndsWith("; a note\n"));
}

}  // namespace
}  // namespace keno
