/*
 * Makes each raster on first request and shares it with the callers until a new scale or `trim`
 * removes it from the cache. Shapes are counted in pixels and stamped with their last use, which
 * decides what `trim` drops first.
 */
#include "runtime/sdl/raster_cache.h"

#include <algorithm>

namespace runtime::sdl {
namespace {

std::int64_t pixelsOf(const Raster& raster) {
  return std::int64_t{raster.surface->w} * raster.surface->h;
}

// The cache's own pointer counts as one.
bool isHeld(const RasterCache::Shared& raster) { return raster.use_count() > 1; }

}  // namespace

void RasterCache::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  shapes_.clear();
  texts_.clear();
  shapePixels_ = 0;
}

RasterCache::Shared RasterCache::shape(const Shape& shape) {
  // Place and opacity are not in the key, so moving or fading a shape reuses its raster. The key
  // only views the file name, whose characters must outlive the entry.
  KeptShape& kept = shapes_[{shape.file, shape.tint, shape.stretch.x, shape.stretch.y, shape.turn}];
  if (!kept.raster) {
    kept.raster = std::make_shared<Raster>(rasteriser_.shape(shape, scale_));
    shapePixels_ += pixelsOf(*kept.raster);
  }
  kept.lastUse = ++uses_;
  return kept.raster;
}

RasterCache::Shared RasterCache::text(const std::string& text, double size, Colour colour) {
  Shared& kept = texts_[{text, size, colour}];
  if (!kept) kept = std::make_shared<Raster>(rasteriser_.text(text, size * scale_, colour));
  return kept;
}

void RasterCache::trim(std::int64_t pixelBudget) {
  std::erase_if(texts_, [](const auto& entry) { return !isHeld(entry.second); });
  while (shapePixels_ > pixelBudget) {
    const auto oldest = std::ranges::min_element(
        shapes_, {}, [](const auto& entry) { return entry.second.lastUse; });
    if (isHeld(oldest->second.raster)) break;
    shapePixels_ -= pixelsOf(*oldest->second.raster);
    shapes_.erase(oldest);
  }
}

}  // namespace runtime::sdl
