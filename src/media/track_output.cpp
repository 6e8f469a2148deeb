#include "media/track_output.h"

#include <algorithm>

namespace media {

void TrackOutput::Play(std::unique_ptr<AudioFileDecoder> decoder, uint64_t end_frame, bool loop) {
  decoder_ = std::move(decoder);
  end_frame_ = end_frame;
  position_ = 0;
  loop_ = loop;
  if (decoder_ && end_frame_ == 0) decoder_.reset();
}

void TrackOutput::Stop() { decoder_.reset(); }

// At the end frame or the file's end: a looping track starts again, others stop.
bool TrackOutput::PassEnded() {
  if (loop_ && decoder_->Rewind()) {
    position_ = 0;
    return false;
  }
  decoder_.reset();
  return true;
}

void TrackOutput::MixInto(float* mix, int frames) {
  int done = 0;
  while (decoder_ && done < frames) {
    const int wanted = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(frames - done),
                                                           end_frame_ - position_));
    scratch_.resize(static_cast<size_t>(wanted) * 2);
    const bool pass_start = position_ == 0;
    const int got = wanted > 0 ? decoder_->Read(scratch_.data(), wanted) : 0;
    if (got == 0 && pass_start) {  // a file that gives nothing would loop for ever
      decoder_.reset();
      break;
    }
    for (int i = 0; i < got * 2; ++i) mix[done * 2 + i] += scratch_[static_cast<size_t>(i)] * (1.0f / 32768.0f);
    done += got;
    position_ += static_cast<uint64_t>(got);
    if ((got < wanted || position_ >= end_frame_) && PassEnded()) break;
  }
}

}  // namespace media
