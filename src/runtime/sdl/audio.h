#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <optional>

#include "runtime/media.h"
#include "runtime/sdl/handles.h"

namespace runtime::sdl {

/// Effects from memory, and one looped tune streamed from its file. Without a sound device it
/// takes the same calls in silence.
class Audio {
 public:
  explicit Audio(std::filesystem::path dataFolder);

  void play(Sound sound);
  /// Fades the tune that is playing out, and then this one, if any, in.
  void setTune(std::optional<Sound> tune);
  bool hasTune() const { return tune_.has_value(); }
  /// To be called every frame: starts a tune that was waiting for the last one to fade.
  void update();

 private:
  std::filesystem::path dataFolder_;
  Library<Mix_CloseAudio> library_;
  bool hasDevice_ = false;
  std::map<std::string_view, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
  Handle<Mix_Music, Mix_FreeMusic> stream_;
  std::optional<Sound> tune_;
  bool tuneIsWaiting_ = false;
};

}  // namespace runtime::sdl
