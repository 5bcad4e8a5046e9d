/*
 * Drives a game by queueing inputs and running frames, then reads the result back from the last
 * drawing, the saved text and the game state. Actions end in `wait`, which alone advances the
 * game. A rigged draw needs `rig` before START is pressed, as `playGame` does.
 */
#include "support/player.h"

#include <algorithm>

namespace keno {

void Player::wait(int frames) {
  for (int frame = 0; frame < frames; ++frame) game.runFrame();
}

void Player::press(Point at, int times) {
  platform.inputs.insert(platform.inputs.end(), times, runtime::Press{at});
  wait(times);
}

void Player::back() {
  platform.inputs.emplace_back(runtime::BackKey{});
  wait(1);
}

void Player::sitDown(int whichgame, int betPerWay) {
  press(whichgame == 1 ? place::PlayKavari : place::PlayTorvane);
  press(place::BetOne, betPerWay);
  for (const int spot : ticket) pressSpot(spot);
  // Throws away the sounds of the setup, so that a test hears just what follows.
  heard();
}

void Player::rig(const std::vector<int>& balls) {
  random.balls.assign(balls.begin(), balls.end());
  // The numbers 11 to 30 lie between the ticket's 10 and 31, so none of these twenty hits a picked
  // spot.
  for (int miss = 11; miss <= 30; ++miss) random.balls.push_back(miss);
}

int Player::finishDraw() {
  constexpr int longerThanAnyDraw = 2000;
  int frames = 0;
  // The limit turns a draw that never ends into a failed check instead of a hang. With no draw
  // running, the result is 0.
  for (; state.ispicking && frames < longerThanAnyDraw; ++frames) wait(1);
  EXPECT_FALSE(state.ispicking) << "the draw never ended";
  return frames;
}

void Player::playGame(const std::vector<int>& balls) {
  rig(balls);
  press(place::StartRoll);
  EXPECT_TRUE(state.ispicking) << "START was refused";
  finishDraw();
}

std::optional<double> Player::saved(std::string_view section, std::string_view key) const {
  return runtime::readIniNumber(file.text, {section, key});
}

std::vector<runtime::DrawSprite> Player::drawn(const Sprite& sprite) const {
  auto found = drawn<runtime::DrawSprite>();
  std::erase_if(found, [&](const auto& command) { return command.sprite != &sprite; });
  return found;
}

std::string Player::textAt(Point at) const {
  const auto texts = drawn<runtime::DrawText>();
  const auto found = std::ranges::find(texts, at, &runtime::DrawText::at);
  return found == texts.end() ? "" : found->text;
}

int Player::frameAt(Point at) const {
  int frame = -1;
  for (const auto& command : drawn<runtime::DrawSprite>()) {
    // Goes on after a match, because a later command paints over an earlier one. Stays -1 if
    // nothing is drawn there.
    if (command.at == at) frame = command.frame;
  }
  return frame;
}

std::string Player::markersOn(const std::vector<int>& spots) const {
  const auto commands = drawn<runtime::DrawSprite>();
  std::string letters;
  for (const int spot : spots) {
    std::string here;
    for (const auto& [sprite, frame, at] : commands) {
      if (at != MarkerPosition(spot)) continue;
      // Frame 0 picks the capital and frame 1 the small letter. Two markers on one spot add two
      // letters, so a doubled marker shows up as a longer string.
      if (sprite == &sprites::AMarker) here += "Aa"[frame];
      if (sprite == &sprites::BMarker) here += "Bb"[frame];
      if (sprite == &sprites::CMarker) here += "Cc"[frame];
    }
    letters += here.empty() ? "-" : here;
  }
  return letters;
}

}  // namespace keno
