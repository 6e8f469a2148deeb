/*
 * Keeps up to kAhead decoded frames ready for the player. The queue is filled either by a worker
 * thread that Open starts or, unthreaded, inside Front. A popped frame moves to spare_ and is
 * reused by the next decode. A threaded Restart bumps generation_ and sets restart_: the worker
 * then reopens the file, and a decode that finishes after the restart throws its result away.
 */
#include "media/video_frames.h"

#include <utility>

namespace media {

VideoFrames::VideoFrames(std::string path, bool threaded, VideoDecoder::SoundSink sink)
    : path_(std::move(path)), threaded_(threaded), sink_(std::move(sink)) {}

// stop_ is set under the lock before the notify, so the waiting worker sees it, then the thread is
// joined.
VideoFrames::~VideoFrames() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool VideoFrames::OpenPass(std::string& error) {
  auto decoder = std::make_unique<VideoDecoder>();
  if (!decoder->Open(path_, error)) return false;
  decoder->SetSoundSink(sink_);
  decoder_ = std::move(decoder);
  return true;
}

bool VideoFrames::Open(std::string& error) {
  if (!OpenPass(error)) return false;
  if (threaded_) worker_ = std::thread([this] { Work(); });
  return true;
}

void VideoFrames::DecodeOne(VideoDecoder& decoder, uint64_t generation) {
  std::unique_ptr<VideoFrame> frame;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    frame = spare_ ? std::move(spare_) : std::make_unique<VideoFrame>();
  }
  // Decoding runs without the lock, so Front, Pop and the other calls are not held up by it.
  VideoDecoder::Step step = decoder.NextFrame(*frame);
  std::lock_guard<std::mutex> lock(mutex_);
  if (generation != generation_) return;  // a restart came meanwhile
  switch (step) {
    case VideoDecoder::Step::Frame: queue_.push_back(std::move(frame)); return;
    case VideoDecoder::Step::End: state_ = State::Over; break;
    case VideoDecoder::Step::Failed: state_ = State::Failed; break;
  }
  // On end or failure the unused frame goes back to spare_.
  spare_ = std::move(frame);
}

void VideoFrames::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The worker sleeps until it is stopped, asked to restart, or the queue needs more frames
    // while playing.
    wake_.wait(lock, [this] { return stop_ || restart_ || NeedsFrames(); });
    if (stop_) return;
    uint64_t generation = generation_;
    if (restart_) {
      restart_ = false;
      lock.unlock();
      std::string error;
      // The reopen runs outside the lock. A failure is recorded only if no newer restart came in
      // the meantime.
      bool opened = OpenPass(error);
      lock.lock();
      if (!opened && generation == generation_) state_ = State::Failed;
      continue;
    }
    lock.unlock();
    // In threaded mode only this thread replaces decoder_ after Open, so using it here without the
    // lock does not race with a reopen.
    DecodeOne(*decoder_, generation);
    lock.lock();
  }
}

VideoFrame* VideoFrames::Front() {
  if (!threaded_) {
    while (NeedsFrames()) DecodeOne(*decoder_, generation_);
  }
  // In threaded mode this returns null while the worker is still decoding ahead.
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.empty() ? nullptr : queue_.front().get();
}

void VideoFrames::Pop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (queue_.empty()) return;
    spare_ = std::move(queue_.front());
    queue_.pop_front();
  }
  wake_.notify_all();
}

bool VideoFrames::PassOver() {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_ != State::Playing && queue_.empty();
}

bool VideoFrames::Failed() {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_ == State::Failed && queue_.empty();
}

void VideoFrames::Restart() {
  if (!threaded_) {
    // Unthreaded, no other thread touches these fields, so no lock is taken.
    queue_.clear();
    std::string error;
    state_ = OpenPass(error) ? State::Playing : State::Failed;
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++generation_;
    restart_ = true;
    state_ = State::Playing;
    queue_.clear();
  }
  wake_.notify_all();
}

}  // namespace media
