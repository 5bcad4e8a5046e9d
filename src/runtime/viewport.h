#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace runtime {

/// Where the logical screen lies in a window: as large as fits, centred, its shape kept.
struct Viewport {
  Point corner;      ///< In the window's pixels.
  double scale = 1;  ///< Window pixels to a logical pixel.

  static Viewport fit(Size screen, Size window) {
    const double scale = std::min(window.width / screen.width, window.height / screen.height);
    return {{std::floor((window.width - std::round(screen.width * scale)) / 2),
             std::floor((window.height - std::round(screen.height * scale)) / 2)},
            scale};
  }

  Point toWindow(Point logical) const { return corner + logical * scale; }
  Point toLogical(Point pixel) const {
    return {(pixel.x - corner.x) / scale, (pixel.y - corner.y) / scale};
  }
  bool operator==(const Viewport&) const = default;
};

}  // namespace runtime
