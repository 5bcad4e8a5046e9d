#pragma once

#include <vector>

#include "runtime/draw_list.h"
#include "runtime/sdl/raster_cache.h"
#include "runtime/viewport.h"

namespace runtime::sdl {

/// Paints draw lists onto a surface, touching only what differs from the list before.
class Painter {
 public:
  Painter(const Rasteriser& rasteriser, Size screen) : cache_(rasteriser), screen_(screen) {}

  /// Says where the screen lies on the surface from now on. The next `paint` paints all of it.
  void startOver(const Viewport& view);
  /// Returns the areas of the surface that it painted.
  std::vector<SDL_Rect> paint(const DrawList& drawing, SDL_Surface& surface);

  const Viewport& view() const { return view_; }

 private:
  /// A raster, or without one a plain fill, at its place on the surface.
  struct Stamp {
    RasterCache::Shared raster;
    SDL_Rect area{};
    Colour fill{};
    Uint8 alpha = SDL_ALPHA_OPAQUE;

    bool operator==(const Stamp& other) const;
  };

  void add(const DrawSprite& command);
  void add(const DrawText& command);
  void add(const DrawRectangle& command);
  void add(const Shape& shape, Point at);
  void add(const Lettering& lettering, Point at);
  void add(RasterCache::Shared raster, SDL_Point corner, double opacity);

  std::vector<SDL_Rect> changesSince(const std::vector<Stamp>& before) const;
  void repaint(const SDL_Rect& area, SDL_Surface& surface) const;

  RasterCache cache_;
  Size screen_;
  Viewport view_;
  DrawList shown_;
  std::vector<Stamp> stamps_;
  bool blank_ = true;
};

/// The pixels that a box of the logical screen takes up.
SDL_Rect pixelArea(const Box& box, const Viewport& view);

}  // namespace runtime::sdl
