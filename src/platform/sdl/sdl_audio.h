#pragma once
// The audio output: 44100 Hz stereo 16-bit, pulled from the engine's audio source on SDL's
// audio thread. The source pointer and the beep are the only state shared with that thread,
// behind one mutex. Without an audio device everything stays silent; nothing fails.
#include <SDL_audio.h>

#include <mutex>

#include "host/port.h"
#include "platform/sdl/beep_tone.h"

namespace platform {

class SdlAudio {
 public:
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return device_ != 0; }
  // The source the device pulls from from now on; null plays silence.
  void SetSource(host::AudioSource* source);
  void Beep();

 private:
  static void Callback(void* self, Uint8* stream, int length) noexcept;
  void Fill(int16_t* out, int frames);

  SDL_AudioDeviceID device_ = 0;
  std::mutex mutex_;
  host::AudioSource* source_ = nullptr;
  BeepTone beep_;
};

}  // namespace platform
