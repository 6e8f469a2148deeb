/*
 * Wraps one libswresample context. Open checks the rate and channel count, then builds a context
 * that converts the given format and default channel layout to 44,100 Hz interleaved stereo s16.
 * For mono input it sets a unity matrix. Convert appends the converted frames to a vector, Flush
 * drains the samples the filter still holds, and Close frees the context. Opening again always
 * closes the previous context first.
 */
#include "media/pcm_resampler.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace media {

namespace {
constexpr int kMaxRate = 768000;
constexpr int kMaxChannels = 8;

AVSampleFormat ToAv(PcmFormat format) {
  switch (format) {
    case PcmFormat::kU8: return AV_SAMPLE_FMT_U8;
    case PcmFormat::kS16: return AV_SAMPLE_FMT_S16;
    case PcmFormat::kFloat: return AV_SAMPLE_FMT_FLT;
    case PcmFormat::kS16Planar: return AV_SAMPLE_FMT_S16P;
    case PcmFormat::kFloatPlanar: return AV_SAMPLE_FMT_FLTP;
  }
  // Reached only for a value outside the enum.
  return AV_SAMPLE_FMT_S16;
}

bool Append(SwrContext* context, const uint8_t* const* planes, int frames,
            std::vector<int16_t>& out) {
  // The library's estimate of the output frames for this input, plus those it has buffered, with a
  // margin of 16; estimates of 0 or below, or above 2^28 frames, are refused.
  const int64_t room = swr_get_out_samples(context, frames) + 16;
  if (room <= 0 || room > (int64_t{1} << 28)) return false;
  const size_t start = out.size();
  // Grows by room frames times two channels; the output is written as one interleaved plane at the
  // old end.
  out.resize(start + static_cast<size_t>(room) * kMixChannels);
  uint8_t* target = reinterpret_cast<uint8_t*>(out.data() + start);
  const int made = swr_convert(context, &target, static_cast<int>(room),
                               const_cast<const uint8_t**>(planes), frames);
  // Shrinks to the frames actually made; on a library error nothing is kept.
  out.resize(start + static_cast<size_t>(made > 0 ? made : 0) * kMixChannels);
  return made >= 0;
}
}  // namespace

PcmResampler::~PcmResampler() { Close(); }

// swr_free nulls context_, so Close can be called repeatedly.
void PcmResampler::Close() { swr_free(&context_); }

bool PcmResampler::Open(int rate, int channels, PcmFormat format) {
  // Closing first means a failed Open leaves no context behind.
  Close();
  if (rate < 1 || rate > kMaxRate || channels < 1 || channels > kMaxChannels) return false;
  AVChannelLayout in_layout, out_layout;
  av_channel_layout_default(&in_layout, channels);
  av_channel_layout_default(&out_layout, kMixChannels);
  int failed = swr_alloc_set_opts2(&context_, &out_layout, AV_SAMPLE_FMT_S16, kMixRate, &in_layout,
                                   ToAv(format), rate, 0, nullptr);
  av_channel_layout_uninit(&in_layout);
  av_channel_layout_uninit(&out_layout);
  // A mono source plays at its own level on both sides, not 3 dB down.
  const double mono_to_stereo[2] = {1.0, 1.0};
  // Stride 1: one row per output channel, each taking the single input at 1.0.
  if (failed >= 0 && channels == 1) failed = swr_set_matrix(context_, mono_to_stereo, 1);
  if (failed < 0 || swr_init(context_) < 0) {
    Close();
    return false;
  }
  return true;
}

bool PcmResampler::Convert(const uint8_t* const* planes, int frames, std::vector<int16_t>& out) {
  if (!context_ || frames < 0) return false;
  // Zero frames succeed without touching the library.
  if (frames == 0) return true;
  return Append(context_, planes, frames, out);
}

void PcmResampler::Flush(std::vector<int16_t>& out) {
  // A null input with no frames tells swresample that the input has ended, so it outputs what it
  // still holds.
  if (context_) Append(context_, nullptr, 0, out);
}

}  // namespace media
