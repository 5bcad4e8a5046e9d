/*
 * Turns a draw list into stamps, each a raster or a fill at its place in pixels, and compares them
 * with the stamps of the list before to find the areas that changed. Each such area is cleared,
 * and the stamps that touch it are painted again in their order, so that overlaps come out right.
 * Rasters come from the cache at the scale that `startOver` sets.
 */
#include "runtime/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace runtime::sdl {
namespace {

/// Enough for a screen with all its animation, and for the one that was shown before it.
constexpr int screenfulsKept = 3;

SDL_Point pixelAt(Point logical, const Viewport& view) {
  const Point exact = view.toWindow(logical);
  return {static_cast<int>(std::lround(exact.x)), static_cast<int>(std::lround(exact.y))};
}

/// Adds an area to a set of areas, joining those that overlap so that no pixel is painted twice.
void join(std::vector<SDL_Rect>& areas, SDL_Rect area) {
  const auto overlaps = [&](const SDL_Rect& other) { return SDL_HasIntersection(&area, &other); };
  // The joined rectangle may reach areas that neither part touched, so the search starts afresh
  // until nothing overlaps.
  for (auto other = std::ranges::find_if(areas, overlaps); other != areas.end();
       other = std::ranges::find_if(areas, overlaps)) {
    SDL_UnionRect(&*other, &area, &area);
    areas.erase(other);
  }
  areas.push_back(area);
}

}  // namespace

// Rounds both edges rather than the width, so boxes that share an edge meet without a gap: edges
// at 0, 1.5 and 3 pixels land on 0, 2 and 3. Even the thinnest box gets one pixel.
SDL_Rect pixelArea(const Box& box, const Viewport& view) {
  const SDL_Point from = pixelAt({box.left, box.top}, view);
  const SDL_Point to = pixelAt({box.right, box.bottom}, view);
  return {from.x, from.y, std::max(to.x - from.x, 1), std::max(to.y - from.y, 1)};
}

bool Painter::Stamp::operator==(const Stamp& other) const {
  return raster == other.raster && SDL_RectEquals(&area, &other.area) && fill == other.fill &&
         alpha == other.alpha;
}

void Painter::startOver(const Viewport& view) {
  view_ = view;
  stamps_.clear();
  cache_.setScale(view.scale);
  blank_ = true;
}

std::vector<SDL_Rect> Painter::paint(const DrawList& drawing, SDL_Surface& surface) {
  if (!blank_ && drawing == shown_) return {};
  shown_ = drawing;

  // The old stamps keep their rasters alive during the comparison, which goes by address, so no
  // new raster can pass for an old one.
  std::vector<Stamp> before = std::exchange(stamps_, {});
  stamps_.reserve(before.size());
  for (const auto& command : drawing.commands()) {
    std::visit([this](const auto& each) { add(each); }, command);
  }

  const SDL_Rect screen = pixelArea(Box::fromCorner(screen_), view_);
  std::vector<SDL_Rect> painted;
  for (const SDL_Rect& change : blank_ ? std::vector{screen} : changesSince(before)) {
    SDL_Rect area;
    if (!SDL_IntersectRect(&change, &screen, &area)) continue;
    repaint(area, surface);
    painted.push_back(area);
  }
  blank_ = false;

  // The cache drops only what nobody holds, so the old stamps must go first. A screen of 800 by
  // 600 pixels gives shapes a budget of 1,440,000.
  before.clear();
  cache_.trim(std::int64_t{screen.w} * screen.h * screenfulsKept);
  return painted;
}

void Painter::add(const DrawSprite& command) {
  for (const auto& layer : command.sprite->frames.at(command.frame)) {
    std::visit([&](const auto& each) { add(each, command.at + each.at); }, layer);
  }
}

void Painter::add(const DrawText& command) {
  if (command.text.empty()) return;
  auto raster = cache_.text(command.text, command.style.font.size, command.style.colour);
  SDL_Point corner = pixelAt(command.at, view_);
  if (command.style.align == Align::Centre) corner.x -= raster->surface->w / 2;
  if (command.style.align == Align::Right) corner.x -= raster->surface->w;
  add(std::move(raster), corner, 1);
}

void Painter::add(const DrawRectangle& command) {
  stamps_.push_back({nullptr, pixelArea(command.box, view_), command.colour});
}

void Painter::add(const Shape& shape, Point at) {
  const auto raster = cache_.shape(shape);
  const SDL_Point pixel = pixelAt(at, view_);
  add(raster, {pixel.x - raster->origin.x, pixel.y - raster->origin.y}, shape.opacity);
}

void Painter::add(const Lettering& lettering, Point at) {
  const auto raster = cache_.text(lettering.text, lettering.size, lettering.colour);
  const SDL_Point pixel = pixelAt(at, view_);
  add(raster, {pixel.x - raster->surface->w / 2, pixel.y - raster->origin.y}, lettering.opacity);
}

void Painter::add(RasterCache::Shared raster, SDL_Point corner, double opacity) {
  const SDL_Rect area{corner.x, corner.y, raster->surface->w, raster->surface->h};
  const auto alpha = static_cast<Uint8>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
  // An opacity of 0.5 gives an alpha of 128. What rounds to 0 gets no stamp, so a shape that has
  // faded out counts as gone and its old area is repainted.
  if (alpha > 0) stamps_.push_back({std::move(raster), area, {}, alpha});
}

/// Stamps that stand in both lists in the same order look as they did; all others are changes.
std::vector<SDL_Rect> Painter::changesSince(const std::vector<Stamp>& before) const {
  std::vector<SDL_Rect> changes;
  auto old = before.begin();
  for (const Stamp& stamp : stamps_) {
    // The search starts after the last match, which keeps the order. From A, B, C to A, C, D, the
    // match for C skips B and marks its area, and D, not found, marks its own.
    const auto match = std::find(old, before.end(), stamp);
    if (match == before.end()) {
      join(changes, stamp.area);
      continue;
    }
    for (; old != match; ++old) join(changes, old->area);
    ++old;
  }
  for (; old != before.end(); ++old) join(changes, old->area);
  return changes;
}

void Painter::repaint(const SDL_Rect& area, SDL_Surface& surface) const {
  const auto fill = [&](const SDL_Rect& rect, Colour colour) {
    SDL_FillRect(&surface, &rect,
                 SDL_MapRGB(surface.format, colour.red, colour.green, colour.blue));
  };

  // Stamps are painted whole, and the clip protects the pixels around the area, where translucent
  // stamps would otherwise be blended a second time.
  SDL_SetClipRect(&surface, &area);
  fill(area, {});
  for (const Stamp& stamp : stamps_) {
    if (!SDL_HasIntersection(&stamp.area, &area)) continue;
    if (stamp.raster) {
      SDL_Rect target = stamp.area;  // SDL writes to it.
      // Stamps of different opacity may share a raster, so its alpha is set before each blit.
      SDL_SetSurfaceAlphaMod(stamp.raster->surface.get(), stamp.alpha);
      SDL_BlitSurface(stamp.raster->surface.get(), nullptr, &surface, &target);
    } else {
      fill(stamp.area, stamp.fill);
    }
  }
  SDL_SetClipRect(&surface, nullptr);
}

}  // namespace runtime::sdl
