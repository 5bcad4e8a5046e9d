#pragma once

#include "state/game_object.h"

namespace keno {

/// Loads the save file when the game starts, and runs the title screen: music, texts, back key.
class Controller final : public GameObject {
 public:
  explicit Controller(const World& world) : GameObject(world) {}

 private:
  void onStartUp() override;
  void onScreenStart() override;
  void onBackKey() override;
  void onDraw(DrawList& draw) override;
};

/// Steps through the denominations.
class De1 final : public GameObject {
 public:
  De1(const World& world, Point at) : GameObject(world, at, sprites::De1) {}

 private:
  void onFrame() override;
  void onPress() override;
};

/// Switches between the two themes, and their music with them.
class Classic final : public GameObject {
 public:
  Classic(const World& world, Point at) : GameObject(world, at, sprites::Classic) {}

 private:
  void onFrame() override;
  void onPress() override;
};

/// Steps through the sound modes.
class Music final : public GameObject {
 public:
  Music(const World& world, Point at) : GameObject(world, at, sprites::Music) {}

 private:
  void onFrame() override;
  void onPress() override;
};

/// Opens the table for one of the variations.
class VariationButton : public GameObject {
 protected:
  VariationButton(const World& world, Point at, const Sprite& sprite, int whichgame);

 private:
  void onPress() override;

  int whichgame_;
};

struct PlayKavari final : VariationButton {
  PlayKavari(const World& world, Point at) : VariationButton(world, at, sprites::PlayKavari, 1) {}
};

struct PlayTorvane final : VariationButton {
  PlayTorvane(const World& world, Point at) : VariationButton(world, at, sprites::PlayTorvane, 2) {}
};

}  // namespace keno
