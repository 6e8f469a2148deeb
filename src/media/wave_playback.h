#pragma once
// The wave outputs: the wave channel (voices and effects, one sound at a time) and the wave BGM
// output that the music dispatcher uses, each playing one decoded wave file once or looped.
#include <string_view>

#include "media/mixer.h"

namespace media {

// Stops the output's sound (the wave channel's file image is emptied), then reads the resource
// (default ".WAV") and starts it. False for an empty name or a resource that cannot be read;
// true once read, also when the file cannot be decoded (nothing then plays). `use` chooses the
// level a wave channel sound takes.
bool PlayWave(std::string_view name, bool loop, ClipChannel channel,
              WaveUse use = WaveUse::kEffect);
// Stops the output's sound; for the wave channel `empty_buffer` also empties its file image.
void StopWave(bool empty_buffer, ClipChannel channel = ClipChannel::kWave);
// The output still plays the sound last started on it.
bool WaveBusy(ClipChannel channel = ClipChannel::kWave);
// Whether the built-in probe wave can be decoded and played: decides wave availability.
bool ProbeWave();

}  // namespace media
