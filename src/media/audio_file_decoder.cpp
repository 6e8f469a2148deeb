/*
 * Decodes a file's first audio stream through libavformat and libavcodec into 16-bit samples in
 * the mixer's layout. Open opens the input, finds the best audio stream and its decoder, and
 * allocates the codec context, packet and frame; Close frees all of these and is Open's error
 * path. Read copies from the pending buffer and calls Refill whenever it runs dry. Refill takes
 * frames from the decoder, feeds it packets of that stream when it asks for more, and converts the
 * frames through the resampler, which opens on the first frame's rate, channel count and sample
 * format. Rewind seeks back, flushes the decoder and closes the resampler so that it reopens on
 * the next frame.
 */
#include "media/audio_file_decoder.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace media {

namespace {
PcmFormat FormatOf(int av_format, bool& known) {
  known = true;
  switch (av_format) {
    case AV_SAMPLE_FMT_U8: return PcmFormat::kU8;
    case AV_SAMPLE_FMT_S16: return PcmFormat::kS16;
    case AV_SAMPLE_FMT_S16P: return PcmFormat::kS16Planar;
    case AV_SAMPLE_FMT_FLT: return PcmFormat::kFloat;
    case AV_SAMPLE_FMT_FLTP: return PcmFormat::kFloatPlanar;
    // Any other sample format sets known to false, and the caller ignores the value returned.
    default: known = false; return PcmFormat::kS16;
  }
}
}  // namespace

AudioFileDecoder::~AudioFileDecoder() { Close(); }

void AudioFileDecoder::Close() {
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  input_.Close();
  resampler_.Close();
}

bool AudioFileDecoder::Open(const std::string& path) {
  // Closing first lets Open be called again on the same object, freeing the previous file.
  Close();
  std::string error;
  if (!input_.Open(path, error)) return false;
  const AVCodec* decoder = nullptr;
  if (avformat_find_stream_info(format(), nullptr) < 0 ||
      (stream_ = av_find_best_stream(format(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0)) < 0 ||
      !decoder) {
    Close();
    return false;
  }
  codec_ = avcodec_alloc_context3(decoder);
  packet_ = av_packet_alloc();
  frame_ = av_frame_alloc();
  if (!codec_ || !packet_ || !frame_ ||
      avcodec_parameters_to_context(codec_, format()->streams[stream_]->codecpar) < 0 ||
      avcodec_open2(codec_, decoder, nullptr) < 0) {
    Close();
    return false;
  }
  if (format()->duration > 0)
    length_frames_ = static_cast<uint64_t>(av_rescale(format()->duration, kMixRate, AV_TIME_BASE));
  ended_ = false;
  return true;
}

// Decodes until some frames are pending or the file ends.
bool AudioFileDecoder::Refill() {
  pending_.clear();
  pending_at_ = 0;
  while (pending_.empty() && !ended_) {
    // Receiving comes first because the decoder may still hold frames from packets already sent.
    int got = avcodec_receive_frame(codec_, frame_);
    if (got == 0) {
      bool known = false;
      PcmFormat format = FormatOf(frame_->format, known);
      if (!known) return false;
      if (!resampler_.is_open() &&
          !resampler_.Open(frame_->sample_rate, frame_->ch_layout.nb_channels, format))
        return false;
      if (!resampler_.Convert(frame_->extended_data, frame_->nb_samples, pending_)) return false;
      // The loop ends here once the conversion left samples pending.
      continue;
    }
    if (got != AVERROR(EAGAIN)) {  // the end, or a decoder that cannot go on
      ended_ = true;
      resampler_.Flush(pending_);
      break;
    }
    if (av_read_frame(format(), packet_) < 0) {
      // At the end of input a null packet sets the decoder draining; its last frames come from the
      // next receive calls, and then the end result stops the loop.
      if (avcodec_send_packet(codec_, nullptr) < 0) ended_ = true;
      continue;
    }
    // Packets of other streams are dropped.
    if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
  }
  return !pending_.empty();
}

int AudioFileDecoder::Read(int16_t* out, int frames) {
  if (!codec_) return 0;
  int written = 0;
  while (written < frames) {
    // A failed Refill ends the read short, which is how the end of the file shows to the caller.
    if (pending_at_ >= pending_.size() && !Refill()) break;
    // take counts samples, so the frames still wanted are multiplied by the channel count.
    const size_t take = std::min<size_t>(static_cast<size_t>(frames - written) * kMixChannels,
                                         pending_.size() - pending_at_);
    std::memcpy(out + written * kMixChannels, pending_.data() + pending_at_, take * sizeof(int16_t));
    pending_at_ += take;
    // written counts whole frames.
    written += static_cast<int>(take / kMixChannels);
  }
  return written;
}

bool AudioFileDecoder::Rewind() {
  // A seek to timestamp 0 on the stream is tried first, and a file-wide seek to position 0 is the
  // fallback.
  if (!codec_ || av_seek_frame(format(), stream_, 0, AVSEEK_FLAG_BACKWARD) < 0) {
    if (!format() || avformat_seek_file(format(), -1, INT64_MIN, 0, 0, 0) < 0) return false;
  }
  avcodec_flush_buffers(codec_);
  // The resampler reopens on the next decoded frame, taking that frame's format.
  resampler_.Close();
  pending_.clear();
  pending_at_ = 0;
  ended_ = false;
  return true;
}

}  // namespace media
