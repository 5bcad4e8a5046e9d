#include "runtime/draw_list.h"

#include <ranges>

namespace runtime {

void DrawList::sprite(const Sprite& sprite, Point at, int frame) {
  commands_.emplace_back(DrawSprite{&sprite, frame, at});
}

void DrawList::text(const TextStyle& style, Point at, std::string_view text) {
  for (const auto line : std::views::split(text, '#')) {
    commands_.emplace_back(DrawText{{line.begin(), line.end()}, at, style});
    at.y += style.font.lineHeight;
  }
}

void DrawList::rectangle(Box box, Colour colour) {
  commands_.emplace_back(DrawRectangle{box, colour});
}

}  // namespace runtime
