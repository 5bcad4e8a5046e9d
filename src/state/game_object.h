#pragma once

#include "assets/sprites.h"
#include "runtime/random.h"
#include "state/save_file.h"

namespace keno {

/// What every object of the game can reach.
struct World {
  runtime::Platform& platform;
  runtime::Stage& stage;
  runtime::Random& random;
  GameState& state;
  SaveFile& saveFile;

  template <class T, class... Args>
  void create(Args&&... args) const {
    stage.create<T>(*this, std::forward<Args>(args)...);
  }

  const sprites::TableLook& tableLook() const {
    return state.theme == ThemeClassic ? sprites::classicTable : sprites::horrorTable;
  }
};

/// What is drawn over the screens' controllers, spots and buttons, from back to front.
enum Layer { MarkerLayer = 1, DecorationLayer, MonsterLayer };

/// An object of this game: it knows the shared state, and how to click and to save.
class GameObject : public runtime::Object {
 protected:
  /// A controller, which has neither a place nor an image.
  explicit GameObject(const World& world) : Object(world.stage), world(world) {}
  GameObject(const World& world, Point position, const Sprite& sprite)
      : Object(world.stage, position, &sprite), world(world) {}

  void playEffect(Sound sound) const {
    if (state.music != SoundOff) world.platform.play(sound);
  }
  /// The sound of a press that is taken.
  void click() const { playEffect(MenuSelect); }

  void save(std::same_as<SaveKey> auto... keys) const { world.saveFile.save(state, {keys...}); }

  const World& world;
  GameState& state = world.state;
};

}  // namespace keno
