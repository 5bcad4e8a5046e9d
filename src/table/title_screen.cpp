/*
 * Runs the title screen. Its buttons change the denomination, theme, sound mode and variation in
 * the shared state, and those with several faces pick one from that state on each frame. All of
 * these choices but the variation are saved at the press. The music follows both the theme and the
 * sound mode, so either button applies it anew.
 */
#include "table/title_screen.h"

namespace keno {
namespace {

/// Starts the theme's music, or stops the music, as the sound mode has it.
void applyMusicSetting(const World& world) {
  if (world.state.music == EffectsAndMusic) {
    world.platform.loop(world.state.theme == ThemeClassic ? BackgroundMusic1 : BackgroundMusic2);
  } else {
    world.platform.stopLoop();
  }
}

std::string bankLine(const GameState& state) {
  const std::string gap(10, ' ');
  return "TOTAL CREDIT $" + state.credit.text() + gap + "WIN/LOSS $" + state.overall.text() + gap +
         "BEST JACKPOT $" + state.bestwin.text();
}

}  // namespace

void Controller::onStartUp() { world.saveFile.load(state); }

void Controller::onScreenStart() {
  // A loop that is still playing goes on without a restart when the player comes back to this
  // screen.
  if (!world.platform.isLooping()) applyMusicSetting(world);
}

void Controller::onBackKey() { stage.endGame(); }

void Controller::onDraw(DrawList& draw) {
  constexpr TextStyle label{FontLabel, black};
  draw.text(label, {screenCentre, 20}, "FREE PLAY WITH PRETEND MONEY. NO REAL WAGERS, NO PRIZES.");
  draw.text(label, {screenCentre, 2}, bankLine(state));
  draw.text(label, {130, 70}, "GAME THEME");
  draw.text(label, {130, 225}, "DENOMINATION");
  draw.text(label, {830, 70}, "REVIEW THE APP");
  draw.text(label, {830, 225}, "OTHER STORE GAMES");
  draw.text({FontText, black}, {screenCentre, 572}, "<< SELECT KENO VARIATION TO PLAY >>");
}

// Denominations count from 1 and frames from 0. An unknown denomination shows the first face.
void De1::onFrame() { showFrame(state.hasKnownDenomination() ? state.denom - 1 : 0); }

void De1::onPress() {
  click();
  // After the last denomination comes 1 again, and a value beyond the last one also lands on 1.
  state.denom = state.denom < denominations.size() ? state.denom + 1 : 1;
  save(SaveKey::Denom);
}

void Classic::onFrame() { showFrame(state.theme == ThemeClassic ? 0 : 1); }

void Classic::onPress() {
  click();
  state.theme = state.theme == ThemeClassic ? ThemeHorror : ThemeClassic;
  save(SaveKey::Theme);
  // Must follow the change of theme, which decides the track that is looped.
  applyMusicSetting(world);
}

void Music::onFrame() { showFrame(static_cast<int>(state.music) - 1); }

void Music::onPress() {
  world.platform.play(MenuSelect);  // Sound is on either before this press or after it.
  // Each press goes one mode up, and EffectsAndMusic, the last, wraps round to SoundOff.
  state.music =
      state.music == EffectsAndMusic ? SoundOff : SoundMode{static_cast<int>(state.music) + 1};
  applyMusicSetting(world);
  save(SaveKey::Music);
}

VariationButton::VariationButton(const World& world, Point at, const Sprite& sprite, int whichgame)
    : GameObject(world, at, sprite), whichgame_(whichgame) {
  setAnimationSpeed(0.5);
}

void VariationButton::onPress() {
  click();
  // Stored before the change of screen, so that the table finds the chosen variation.
  state.whichgame = whichgame_;
  stage.goTo(ClassicRoom);
}

}  // namespace keno
