#pragma once
// The frames of a playing video, decoded ahead of the time they are shown: on a thread of
// their own beside a real clock, or on the caller's thread, as the clock reaches them, beside a
// virtual one (so a run repeats exactly). Only the decoding runs on the thread; the frames are
// taken on the engine's one thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "media/video_decoder.h"

namespace media {

class VideoFrames {
 public:
  // Sound goes to `sink` (on the decoding thread when threaded).
  VideoFrames(std::string path, bool threaded, VideoDecoder::SoundSink sink);
  ~VideoFrames();
  VideoFrames(const VideoFrames&) = delete;
  VideoFrames& operator=(const VideoFrames&) = delete;

  // Opens the first pass at once, so that a file that cannot play is known: false with a
  // reason then.
  bool Open(std::string& error);

  // The next frame of the pass; null when none is decoded yet (threaded) or the pass is over.
  VideoFrame* Front();
  void Pop();
  // The pass has no frame left.
  bool PassOver();
  // The pass broke off: the file cannot be played through.
  bool Failed();
  // Starts the next pass from the beginning of the file.
  void Restart();

 private:
  enum class State { Playing, Over, Failed };
  static constexpr size_t kAhead = 3;  // frames decoded ahead of the one showing

  bool OpenPass(std::string& error);
  // Decodes one frame into the queue. Called with the lock not held.
  void DecodeOne(VideoDecoder& decoder, uint64_t generation);
  void Work();
  bool NeedsFrames() const { return state_ == State::Playing && queue_.size() < kAhead; }

  std::string path_;
  bool threaded_;
  VideoDecoder::SoundSink sink_;
  std::unique_ptr<VideoDecoder> decoder_;  // the pass being decoded

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::unique_ptr<VideoFrame>> queue_;
  std::unique_ptr<VideoFrame> spare_;  // a popped frame's picture is used again
  State state_ = State::Playing;
  uint64_t generation_ = 0;  // moves with every restart; frames of an older pass are dropped
  bool restart_ = false;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace media
