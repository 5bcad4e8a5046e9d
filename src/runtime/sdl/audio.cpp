#include "runtime/sdl/audio.h"

#include <utility>

namespace runtime::sdl {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
/// Well above the number of effects that can ring at once at the fastest draw.
constexpr int channels = 32;
/// Long enough to spare the ear a click, short enough to pass for a cut.
constexpr int fadeMilliseconds = 200;

}  // namespace

Audio::Audio(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {
  // The mixer runs at the files' own rate whatever the device's, which keeps loops seamless.
  hasDevice_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) == 0;
  if (hasDevice_) Mix_AllocateChannels(channels);
}

void Audio::play(Sound sound) {
  if (!hasDevice_) return;
  auto& effect = effects_[sound.file];
  if (!effect) {
    const std::string path = dataFolder_ / sound.file;
    effect.reset(checked(Mix_LoadWAV(path.c_str()), "cannot read " + path));
  }
  Mix_PlayChannel(-1, effect.get(), 0);
}

void Audio::setTune(std::optional<Sound> tune) {
  tune_ = tune;
  if (!hasDevice_) return;
  tuneIsWaiting_ = tune.has_value();
  if (Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(fadeMilliseconds);
}

void Audio::update() {
  // Started during the fade, a tune would hold the frame up until the fade is over.
  if (!tuneIsWaiting_ || Mix_PlayingMusic()) return;
  tuneIsWaiting_ = false;
  const std::string path = dataFolder_ / tune_->file;
  stream_.reset(checked(Mix_LoadMUS(path.c_str()), "cannot read " + path));
  Mix_FadeInMusic(stream_.get(), -1, fadeMilliseconds);
}

}  // namespace runtime::sdl
