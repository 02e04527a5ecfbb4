#include "platform/audio/speaker.hpp"

#include <SDL.h>

namespace jumblix {
namespace {

/// 23 ms: short enough for a tap to sound at once, long enough for a busy machine.
constexpr Uint16 bufferSamples = 1024;

void fill(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->mix(
      {reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample)});
}

}  // namespace

std::unique_ptr<Speaker> Speaker::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<Speaker> speaker(new Speaker);
  const SDL_AudioSpec format{.freq = Voice::outputRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = bufferSamples,
                             .callback = fill,
                             .userdata = &speaker->mixer_};
  speaker->device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (speaker->device_ == 0) return nullptr;
  speaker->setPaused(false);
  return speaker;
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::setPaused(bool paused) const {
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace jumblix
