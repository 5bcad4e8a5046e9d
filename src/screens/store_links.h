#pragma once

#include <optional>

#include "state/game_object.h"

namespace keno {

enum class StorePage { Website, RateGame, MoreGames };

/// The link to a page from this platform, if it has one. `configuration` names the edition.
std::optional<std::string_view> storeLink(StorePage page, runtime::PlatformType platform,
                                          std::string_view configuration);

/// Opens a page in the platform's store.
class StoreButton : public GameObject {
 protected:
  StoreButton(const World& world, Point at, const Sprite& sprite, StorePage page)
      : GameObject(world, at, sprite), page_(page) {}

 private:
  void onPress() override;

  StorePage page_;
};

struct Website final : StoreButton {
  Website(const World& world, Point at)
      : StoreButton(world, at, sprites::Website, StorePage::Website) {}
};

struct RateGame final : StoreButton {
  RateGame(const World& world, Point at)
      : StoreButton(world, at, sprites::RateGame, StorePage::RateGame) {}
};

struct MoreGames final : StoreButton {
  MoreGames(const World& world, Point at)
      : StoreButton(world, at, sprites::MoreGames, StorePage::MoreGames) {}
};

}  // namespace keno
