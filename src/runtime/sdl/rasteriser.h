#pragma once

#include <SDL_ttf.h>

#include <filesystem>

#include "runtime/media.h"
#include "runtime/sdl/handles.h"

namespace runtime::sdl {

/// A shape or a line of text in pixels.
struct Raster {
  Surface surface;
  SDL_Point origin{};  ///< A shape's (0, 0); for text, the left end of the capitals' middle.
};

/// Turns drawings and text into pixels, at whatever scale the window needs.
class Rasteriser {
 public:
  Rasteriser(std::filesystem::path dataFolder, const std::filesystem::path& fontFile);

  /// The shape's place and opacity are left to whoever paints the result.
  Raster shape(const Shape& shape, double scale) const;
  Raster text(const std::string& text, double pixelSize, Colour colour) const;

 private:
  std::filesystem::path dataFolder_;
  Library<TTF_Quit> library_;
  Handle<TTF_Font, TTF_CloseFont> font_;
};

}  // namespace runtime::sdl
