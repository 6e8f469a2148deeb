#pragma once
// Converts interleaved PCM of any rate, channel count and sample format to the mixer's format
// (44,100 Hz, stereo, signed 16-bit, interleaved), through libswresample.
#include <cstdint>
#include <vector>

struct SwrContext;

namespace media {

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

// The input sample formats the engine meets.
enum class PcmFormat { kU8, kS16, kFloat, kS16Planar, kFloatPlanar };

class PcmResampler {
 public:
  PcmResampler() = default;
  ~PcmResampler();
  PcmResampler(const PcmResampler&) = delete;
  PcmResampler& operator=(const PcmResampler&) = delete;

  // False for a rate outside 1 ... 768,000 Hz, a channel count outside 1 ... 8, or a library
  // failure.
  bool Open(int rate, int channels, PcmFormat format);
  bool is_open() const { return context_ != nullptr; }
  void Close();
  // Converts `frames` input frames (one pointer per plane for planar formats, else planes[0])
  // and appends the output frames to `out`.
  bool Convert(const uint8_t* const* planes, int frames, std::vector<int16_t>& out);
  // Appends what the filter still holds at the end of the input.
  void Flush(std::vector<int16_t>& out);

 private:
  SwrContext* context_ = nullptr;
};

}  // namespace media
