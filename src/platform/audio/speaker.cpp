#include "platform/audio/speaker.hpp"

#include <SDL.h>

#include "platform/audio/speaker_opening.hpp"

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

SpeakerOpening::SpeakerOpening(bool open) {
  if (!open) return;
  opening_ = std::async(std::launch::async, [] {
    std::unique_ptr<Speaker> speaker = Speaker::open();
    SDL_TLSCleanup();  // SDL keeps what it has to say for each thread, and would leave this one's.
    return speaker;
  });
}

SpeakerOpening::~SpeakerOpening() {
  wait();  // It is freed here, on the thread that uses it.
}

void SpeakerOpening::wait() const {
  if (opening_.valid()) opening_.wait();
  get();
}

Speaker* SpeakerOpening::get() const {
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    speaker_ = opening_.get();
    if (speaker_ && paused_) speaker_->setPaused(true);
  }
  return speaker_.get();
}

void SpeakerOpening::setPaused(bool paused) {
  paused_ = paused;
  if (Speaker* speaker = get()) speaker->setPaused(paused);
}

}  // namespace jumblix
