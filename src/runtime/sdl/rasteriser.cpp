#include "runtime/sdl/rasteriser.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <numbers>
#include <sstream>
#include <utility>

namespace runtime::sdl {
namespace {

/// Drawings are rendered in bands, which can be shared out. Low bands also keep long slanted edges
/// true, which SDL's renderer follows with little precision.
constexpr int bandRows = 48;
constexpr int pixelsPerWorker = 40'000;

/// An SVG file taken apart, so that its contents can be put into a frame of our own.
struct Drawing {
  Box viewBox;
  std::string contents;
};

Drawing load(const std::filesystem::path& path) {
  std::ostringstream file;
  file << std::ifstream(path).rdbuf();
  const std::string text = file.str();

  constexpr std::string_view attribute = "viewBox=\"";
  const auto viewBox = text.find(attribute);
  const auto start = text.find('>', viewBox);
  const auto end = text.rfind("</svg>");
  Point corner;
  Size size;
  if (end == text.npos || start >= end ||
      !(std::istringstream(text.substr(viewBox + attribute.size(), start - viewBox)) >> corner.x >>
        corner.y >> size.width >> size.height)) {
    throw std::runtime_error("cannot read the picture " + path.string());
  }
  return {Box::fromCorner(size).movedBy(corner), text.substr(start + 1, end - start - 1)};
}

void applyTint(std::string& svg, Colour tint) {
  constexpr std::string_view keyword = "currentColor";
  std::array<char, sizeof "#rrggbb"> code{};
  SDL_snprintf(code.data(), code.size(), "#%02x%02x%02x", tint.red, tint.green, tint.blue);
  for (auto at = svg.find(keyword); at != svg.npos; at = svg.find(keyword, at)) {
    svg.replace(at, keyword.size(), code.data());
  }
}

/// Where a shape's two axes point, in pixels.
struct Axes {
  Point x;
  Point y;
};

Axes axesOf(const Shape& shape, double scale) {
  const double radians = shape.turn * std::numbers::pi / 180;
  return {Point{std::cos(radians), std::sin(radians)} * (shape.stretch.x * scale),
          Point{-std::sin(radians), std::cos(radians)} * (shape.stretch.y * scale)};
}

/// The whole pixels that the box covers along those axes.
SDL_Rect cover(const Box& box, const Axes& axes) {
  const auto span = [&](double Point::* side) {
    const auto [low, high] = std::minmax({
        axes.x.*side * box.left + axes.y.*side * box.top,
        axes.x.*side * box.right + axes.y.*side * box.top,
        axes.x.*side * box.left + axes.y.*side * box.bottom,
        axes.x.*side * box.right + axes.y.*side * box.bottom,
    });
    const int first = static_cast<int>(std::floor(low));
    return std::pair{first, std::max(static_cast<int>(std::ceil(high)) - first, 1)};
  };
  const auto [x, width] = span(&Point::x);
  const auto [y, height] = span(&Point::y);
  return {x, y, width, height};
}

/// The part of a drawing that falls into `area`, as an SVG document of exactly that size.
std::string document(const Drawing& drawing, const Axes& axes, const SDL_Rect& area) {
  std::ostringstream svg;
  svg << std::fixed << "<svg width='" << area.w << "' height='" << area.h << "'>"
      << "<g transform='matrix(" << axes.x.x << ' ' << axes.x.y << ' ' << axes.y.x << ' '
      << axes.y.y << ' ' << -area.x << ' ' << -area.y << ")'>" << drawing.contents << "</g></svg>";
  return svg.str();
}

/// Renders the rows of `area` from `row` on, one band's worth, into the same rows of `target`.
void renderBand(const Drawing& drawing, const Axes& axes, const SDL_Rect& area, int row,
                SDL_Surface& target) {
  const std::string svg =
      document(drawing, axes, {area.x, area.y + row, area.w, std::min(bandRows, area.h - row)});
  const Handle<SDL_RWops, SDL_RWclose> source(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  const Surface band(checked(IMG_LoadSVG_RW(source.get()), "cannot draw a picture"));
  SDL_ConvertPixels(
      band->w, band->h, band->format->format, band->pixels, band->pitch, target.format->format,
      static_cast<std::byte*>(target.pixels) + std::ptrdiff_t{row} * target.pitch, target.pitch);
}

Surface render(const Drawing& drawing, const Axes& axes, const SDL_Rect& area) {
  // The order of channels that SDL blends onto a window fastest.
  Surface surface(
      checked(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 0, SDL_PIXELFORMAT_ARGB8888),
              "cannot draw a picture"));
  std::atomic<int> nextRow = 0;
  const auto work = [&] {
    for (int row = 0; (row = nextRow.fetch_add(bandRows)) < area.h;) {
      renderBand(drawing, axes, area, row, *surface);
    }
  };

  // The frame waits for a background, so the other cores lend a hand.
  const int workers = std::min(SDL_GetCPUCount(), area.w * area.h / pixelsPerWorker);
  std::vector<std::future<void>> others;
  for (int i = 1; i < workers; ++i) others.push_back(std::async(std::launch::async, work));
  work();
  for (auto& other : others) other.get();
  return surface;
}

}  // namespace

Rasteriser::Rasteriser(std::filesystem::path dataFolder, const std::filesystem::path& fontFile)
    : dataFolder_(std::move(dataFolder)) {
  if (TTF_Init() != 0) fail("cannot start the font library");
  font_.reset(checked(TTF_OpenFont(fontFile.c_str(), 16), "cannot read " + fontFile.string()));
  // Letters off the pixel grid keep a line the same length at every size of window.
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

Raster Rasteriser::shape(const Shape& shape, double scale) const {
  Drawing drawing = load(dataFolder_ / shape.file);
  applyTint(drawing.contents, shape.tint);
  const Axes axes = axesOf(shape, scale);
  const SDL_Rect area = cover(drawing.viewBox, axes);
  return {render(drawing, axes, area), {-area.x, -area.y}};
}

Raster Rasteriser::text(const std::string& text, double pixelSize, Colour colour) const {
  TTF_Font* font = font_.get();
  TTF_SetFontSize(font, std::max(static_cast<int>(std::lround(pixelSize)), 4));
  int capitalHeight = 0;
  TTF_GlyphMetrics(font, 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
  const SDL_Color ink{colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE};
  return {Surface(checked(TTF_RenderUTF8_Blended(font, text.c_str(), ink), "cannot draw a text")),
          {0, TTF_FontAscent(font) - capitalHeight / 2}};
}

}  // namespace runtime::sdl
