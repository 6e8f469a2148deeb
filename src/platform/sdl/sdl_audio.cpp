#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms
}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kOutputRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudio::Callback;
  wanted.userdata = this;
  // No allowed changes: SDL converts to whatever the device really plays.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::SetSource(host::AudioSource* source) {
  std::lock_guard lock(mutex_);
  source_ = source;
}

void SdlAudio::Beep() {
  std::lock_guard lock(mutex_);
  beep_.Start();
}

// The device's thread calls this: an exception must never unwind into SDL, so whatever the
// sources throw ends here and the buffer plays silence instead.
void SdlAudio::Callback(void* self, Uint8* stream, int length) noexcept {
  auto* out = reinterpret_cast<int16_t*>(stream);
  const int frames = length / static_cast<int>(kChannels * sizeof(int16_t));
  try {
    static_cast<SdlAudio*>(self)->Fill(out, frames);
  } catch (...) {
    std::fill(out, out + frames * kChannels, int16_t{0});
  }
}

void SdlAudio::Fill(int16_t* out, int frames) {
  std::lock_guard lock(mutex_);
  if (source_)
    source_->Render(out, frames);
  else
    std::fill(out, out + frames * kChannels, int16_t{0});
  beep_.MixInto(out, frames);
}

}  // namespace platform
