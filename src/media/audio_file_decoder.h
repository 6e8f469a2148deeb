#pragma once
// A compressed or plain audio file (Ogg Vorbis, FLAC, MP3, WAV ...) decoded piece by piece to
// the mixer's format through libavformat and libavcodec, so that long tracks need no more
// memory than a few packets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/contained_input.h"
#include "media/pcm_resampler.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVPacket;
struct AVFrame;

namespace media {

class AudioFileDecoder {
 public:
  AudioFileDecoder() = default;
  ~AudioFileDecoder();
  AudioFileDecoder(const AudioFileDecoder&) = delete;
  AudioFileDecoder& operator=(const AudioFileDecoder&) = delete;

  // Opens the file's first audio stream. False when it has none or it cannot be decoded.
  bool Open(const std::string& path);
  // The length in mixer frames from the file's duration, 0 when the file does not say.
  uint64_t length_frames() const { return length_frames_; }
  // Writes up to `frames` frames; fewer only at the end of the file.
  int Read(int16_t* out, int frames);
  // Back to the first frame. False when the file cannot seek.
  bool Rewind();

 private:
  bool Refill();
  void Close();

  AVFormatContext* format() const { return input_.format(); }

  ContainedInput input_;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  int stream_ = -1;
  bool ended_ = false;
  uint64_t length_frames_ = 0;
  PcmResampler resampler_;
  std::vector<int16_t> pending_;  // converted frames not yet read
  size_t pending_at_ = 0;         // samples of pending_ already read
};

}  // namespace media
