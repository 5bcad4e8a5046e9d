/*
 * Records drawing calls as commands in the order they come, so what is added later lies in front.
 */
#include "runtime/draw_list.h"

#include <algorithm>

namespace runtime {

void DrawList::sprite(const Sprite& sprite, Point at, int frame) {
  // Only the address is kept, so the sprite has to outlive the list.
  commands_.emplace_back(DrawSprite{&sprite, frame, at});
}

void DrawList::text(const TextStyle& style, Point at, std::string_view text) {
  if (text.empty()) return;
  // `A#B` gives two lines, the second one `lineHeight` lower. With `<=`, a closing '#' still adds
  // an empty last line.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('#', start), text.size());
    commands_.emplace_back(DrawText{std::string(text.substr(start, end - start)), at, style});
    at.y += style.font.lineHeight;
    start = end + 1;
  }
}

void DrawList::rectangle(Box box, Colour colour) {
  commands_.emplace_back(DrawRectangle{box, colour});
}

}  // namespace runtime
