#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "runtime/sdl/rasteriser.h"

namespace runtime::sdl {

/// Keeps rasters, so that a drawing is turned into pixels once for each size of window.
class RasterCache {
 public:
  using Shared = std::shared_ptr<const Raster>;

  explicit RasterCache(const Rasteriser& rasteriser) : rasteriser_(rasteriser) {}

  /// A change of scale drops everything.
  void setScale(double scale);
  Shared shape(const Shape& shape);
  Shared text(const std::string& text, double size, Colour colour);

  /// Of the rasters that nobody holds, drops all texts, which are cheap and endless in number,
  /// and the longest unused shapes until the shapes have at most `pixelBudget` pixels.
  void trim(std::int64_t pixelBudget);

 private:
  struct KeptShape {
    Shared raster;
    std::int64_t lastUse = 0;
  };

  const Rasteriser& rasteriser_;
  double scale_ = 1;
  std::int64_t uses_ = 0;
  std::int64_t shapePixels_ = 0;
  std::map<std::tuple<std::string_view, Colour, double, double, double>, KeptShape> shapes_;
  std::map<std::tuple<std::string, double, Colour>, Shared> texts_;
};

}  // namespace runtime::sdl
