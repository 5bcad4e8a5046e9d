// The least that an SDL program with a window and sound can cost: the benchmark's yardstick.

#include <SDL.h>

int main(int, char*[]) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SDL_WaitEvent can sleep through a signal.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960,
                                        640, SDL_WINDOW_RESIZABLE);
  if (!window) return 1;

  SDL_AudioSpec format{};
  format.freq = 44100;
  format.format = AUDIO_S16SYS;
  format.channels = 2;
  format.samples = 1024;
  SDL_PauseAudioDevice(SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0), 0);

  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_EXPOSED) continue;
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0xFFFFFF);
    SDL_UpdateWindowSurface(window);
  }
  SDL_Quit();
  return 0;
}
