#pragma once

#include "state/game_object.h"

namespace keno {

/// Sets the table up, fresh or as it was left, and draws its texts and way rows.
class ControllerGame final : public GameObject {
 public:
  explicit ControllerGame(const World& world) : GameObject(world) {}

 private:
  void onScreenStart() override;
  void onTimer(int timer) override;
  void onBackKey() override;
  void onDraw(DrawList& draw) override;

  void dressForTheme();
  void resetTable();

  void drawPickPrompt(DrawList& draw) const;
  void drawWayRows(DrawList& draw) const;
  void drawCounters(DrawList& draw);
  void drawWayTable(DrawList& draw) const;
};

}  // namespace keno
