/*
 * Plays a shared clip into the mixer's buffer. Play swaps in the clip and rewinds it. MixInto adds
 * scaled samples to the float mix, then either wraps to the start or drops the clip at its end.
 */
#include "media/clip_output.h"

namespace media {

namespace {
// The scale maps -32768 to -1.0 and 32767 to just under 1.0.
constexpr float kScale = 1.0f / 32768.0f;
}

void ClipOutput::Play(std::shared_ptr<const PcmClip> clip, bool loop) {
  clip_ = clip && !clip->empty() ? std::move(clip) : nullptr;
  at_ = 0;
  loop_ = loop;
}

void ClipOutput::Stop() { clip_.reset(); }

void ClipOutput::MixInto(float* mix, int frames) {
  size_t wanted = static_cast<size_t>(frames) * 2, done = 0;
  while (clip_ && done < wanted) {
    const PcmClip& samples = *clip_;
    while (done < wanted && at_ < samples.size()) mix[done++] += samples[at_++] * kScale;
    // The buffer filled before the clip ended, so the position is kept for the next call.
    if (at_ < samples.size()) break;
    if (loop_)
      at_ = 0;
    else
      clip_.reset();
  }
}

}  // namespace media
