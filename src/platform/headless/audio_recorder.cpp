/*
 * Writes a WAV record in two passes: Open puts a 44-byte header that claims zero frames, Append
 * adds raw sample frames and counts them, and Finish rewrites the header at offset 0 with the real
 * count before committing the file. Appends before Open or after Finish are dropped, since file_
 * is then null.
 */
#include "platform/headless/audio_recorder.h"

#include <cstring>
#include <limits>

namespace platform {

namespace {
constexpr int kRate = 44100, kChannels = 2, kBytesPerFrame = 4;
constexpr size_t kHeaderSize = 44;
// A RIFF size field holds 32 bits: the record stops growing at the largest file it can state.
constexpr uint64_t kMaxFrames = (std::numeric_limits<uint32_t>::max() - kHeaderSize) / kBytesPerFrame;

void Put32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
void Put16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void MakeHeader(uint8_t* header, uint64_t frames) {
  // frames never exceeds kMaxFrames, so data_bytes and the RIFF size (36 plus data_bytes) both fit
  // 32 bits; kMaxFrames works out to 1,073,741,812 frames, about 6.7 hours at 44,100 Hz.
  const uint32_t data_bytes = static_cast<uint32_t>(frames * kBytesPerFrame);
  std::memcpy(header, "RIFF", 4);
  Put32(header + 4, static_cast<uint32_t>(kHeaderSize - 8 + data_bytes));
  std::memcpy(header + 8, "WAVEfmt ", 8);
  Put32(header + 16, 16);
  Put16(header + 20, 1);
  Put16(header + 22, kChannels);
  Put32(header + 24, kRate);
  Put32(header + 28, kRate * kBytesPerFrame);
  Put16(header + 32, kBytesPerFrame);
  Put16(header + 34, 16);
  std::memcpy(header + 36, "data", 4);
  Put32(header + 40, data_bytes);
}
}  // namespace

bool AudioRecorder::Open(const std::string& path) {
  file_ = std::make_unique<host::AtomicFileWriter>(path);
  frames_ = 0;
  if (!file_->Open()) {
    file_.reset();
    return false;
  }
  uint8_t header[kHeaderSize];
  MakeHeader(header, 0);
  file_->Write(header, kHeaderSize);
  return true;
}

void AudioRecorder::Append(const int16_t* frames, int count) {
  // A block that would pass kMaxFrames is dropped whole, not cut, so the record simply stops
  // growing.
  if (!file_ || count <= 0 || frames_ + static_cast<uint64_t>(count) > kMaxFrames) return;
  // Samples are stored little-endian, as the host keeps them.
  file_->Write(frames, static_cast<size_t>(count) * kBytesPerFrame);
  frames_ += static_cast<uint64_t>(count);
}

bool AudioRecorder::Finish() {
  if (!file_) return false;
  uint8_t header[kHeaderSize];
  MakeHeader(header, frames_);
  const bool ok = file_->WriteAt(0, header, kHeaderSize) && file_->Commit();
  file_.reset();
  return ok;
}

}  // namespace platform
