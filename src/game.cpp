/*
 * Owns what a run shares and fills each screen with its objects. The stage calls back with a
 * screen, `layOut` picks the matching function, and the objects it creates get the platform,
 * stage, random source, state and save file through `world_`. The state lives here and not in the
 * spots, so a table laid out anew still shows its ticket.
 */
#include "game.h"

#include "board/normal_spot.h"
#include "screens/help_screen.h"
#include "screens/navigation.h"
#include "screens/pays_screen.h"
#include "screens/store_links.h"
#include "table/controller_game.h"
#include "table/controls.h"
#include "table/start_roll.h"
#include "table/title_screen.h"

namespace keno {

Game::Game(runtime::Platform& platform, runtime::Random& random, runtime::Storage& storage,
           std::ostream& log)
    : saveFile_(storage, log),
      stage_(platform, screenSize, [this](Screen screen) { layOut(screen); }),
      world_{platform, stage_, random, state_, saveFile_} {
  // The layout callback creates objects through `world_`, which is built last, so the stage starts
  // only once every member exists.
  stage_.start(GameStart);
}

void Game::layOut(Screen screen) {
  if (screen == GameStart) layOutTitle();
  if (screen == ClassicRoom) layOutTable();
  if (screen == HelpRoom) layOutHelp();
  if (screen == PaysRoom) layOutPays();
}

void Game::layOutTitle() {
  stage_.setBackground(sprites::TitleBackground);
  world_.create<Controller>();
  world_.create<Classic>(place::Classic);
  world_.create<De1>(place::De1);
  world_.create<RateGame>(place::RateGame);
  world_.create<MoreGames>(place::MoreGames);
  world_.create<PlayKavari>(place::PlayKavari);
  world_.create<PlayTorvane>(place::PlayTorvane);
  world_.create<Music>(place::Music);
  world_.create<Website>(place::Website);
}

void Game::layOutTable() {
  world_.create<ControllerGame>();
  // Spots count from 1, as `MarkerPosition` expects: spot 1 stands at (325, 87) and spot 80, below
  // the 40-pixel gap, at (910, 477).
  for (int spot = 1; spot <= spotCount; ++spot) world_.create<NormalSpot>(spot);
  world_.create<HomeButton>(place::HomeButton);
  world_.create<Info>(place::Info);
  world_.create<PayoutBoard>(place::PayoutBoard);
  world_.create<FalseTop>(place::FalseTop);
  world_.create<Erase>(place::Erase);
  world_.create<SpeedPick>(place::SpeedPick);
  world_.create<BetOne>(place::BetOne);
  world_.create<BetMax>(place::BetMax);
  world_.create<StartRoll>(place::StartRoll);
}

void Game::layOutHelp() {
  stage_.setBackground(sprites::HelpBackground);
  world_.create<ControllerHelp>();
  world_.create<Return>(place::Return);
}

void Game::layOutPays() {
  stage_.setBackground(sprites::PaysBackground);
  world_.create<ControllerPayTables>();
  world_.create<Return>(place::Return);
  world_.create<PaysSpotsDown>(place::PaysSpotsDown);
  world_.create<PaysSpotsUp>(place::PaysSpotsUp);
}

}  // namespace keno
