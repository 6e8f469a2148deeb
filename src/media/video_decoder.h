#pragma once
// One pass through a video file with FFmpeg: demuxing, decoding, converting each picture to
// blue-green-red rows at its own size, and turning its sound into 44,100 Hz 16-bit stereo.
// Files are untrusted: every failure is an answer, never a crash, and a file can reach no other
// file or protocol.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gfx/bitmap.h"

namespace media {

struct VideoFrame {
  uint32_t start_ms = 0;     // from the start of the pass
  uint32_t duration_ms = 0;  // until the next frame is due
  gfx::Bitmap picture;       // at the video's own size
};

class VideoDecoder {
 public:
  // Interleaved stereo frames at 44,100 Hz, as the sound is decoded.
  using SoundSink = std::function<void(const int16_t* samples, int frames)>;

  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens the file and its first video stream (and its first sound stream, when one decodes).
  // False with a reason when it is not a video FFmpeg can decode.
  bool Open(const std::string& path, std::string& error);
  int width() const;   // the video's own size
  int height() const;
  bool has_sound() const;

  void SetSoundSink(SoundSink sink);

  enum class Step { Frame, End, Failed };
  // Decodes up to the next picture (sound met on the way goes to the sink). End: the pass is
  // over; Failed: the file broke off in a way decoding cannot go past.
  Step NextFrame(VideoFrame& frame);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace media
