/*
 * Decodes one pass of a video file with FFmpeg. Impl holds the container, a video codec and an
 * optional sound codec with a resampler, plus one packet and one frame that are reused. Open sets
 * up the container, then the video, then the sound. After that, each NextFrame reads packets:
 * video packets go to the decoder and their pictures are converted into the caller's bitmap and
 * timed, while sound packets are decoded at once and passed to the sink. The pass ends once the
 * input has drained, or fails after repeated consecutive failures.
 */
#include "media/video_decoder.h"

#include <algorithm>
#include <vector>

#include "media/contained_input.h"
#include "media/video_pixels.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace media {

namespace {
// Either side of a picture above this is refused as a bad size.
constexpr int kLargestSide = 4096;
constexpr int kSoundRate = 44100;
// Consecutive failures allowed before NextFrame reports Failed; each delivered picture resets the
// count.
constexpr int kFailuresBeforeGivingUp = 8;
constexpr uint32_t kDefaultFrameMs = 66;  // when the file names no frame rate

// Converts a timestamp in `base` units to milliseconds; values of zero or below give 0, and
// results are clamped to the int32 range.
uint32_t ToMs(int64_t value, AVRational base) {
  if (value <= 0) return 0;
  int64_t ms = av_rescale_q(value, base, AVRational{1, 1000});
  return static_cast<uint32_t>(std::clamp<int64_t>(ms, 0, INT32_MAX));
}

bool SaneSize(int width, int height) {
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}
}  // namespace

struct VideoDecoder::Impl {
  ContainedInput input;
  AVFormatContext* format() const { return input.format(); }
  AVCodecContext* video = nullptr;
  AVCodecContext* sound = nullptr;
  int video_index = -1, sound_index = -1;
  SwsContext* converter = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  uint32_t frame_ms = kDefaultFrameMs;
  int64_t video_start = 0;
  uint32_t next_start_ms = 0;
  bool draining = false;
  int failures = 0;
  SoundSink sink;
  std::vector<int16_t> sound_buffer;

  // The FFmpeg free calls accept null, so a partly opened decoder is torn down the same way as a
  // full one.
  ~Impl() {
    sws_freeContext(converter);
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&sound);
  }

  bool OpenContainer(const std::string& path, std::string& error) {
    if (!input.Open(path, error)) return false;
    // Probing the streams fills in sizes and rates that the header alone may lack.
    if (avformat_find_stream_info(input.format(), nullptr) < 0) return error = "no streams found", false;
    return true;
  }

  static AVCodecContext* OpenCodec(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) return nullptr;
    context->thread_count = 1;  // decoding already runs beside the game; one thread keeps it exact
    // On any setup failure the context is freed, which sets it to null, so null is returned.
    if (avcodec_parameters_to_context(context, stream->codecpar) < 0 || avcodec_open2(context, codec, nullptr) < 0)
      avcodec_free_context(&context);
    return context;
  }

  bool OpenVideo(std::string& error) {
    video_index = av_find_best_stream(format(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video_index < 0) return error = "no video stream", false;
    const AVStream* stream = format()->streams[video_index];
    if (!SaneSize(stream->codecpar->width, stream->codecpar->height)) return error = "bad picture size", false;
    video = OpenCodec(stream);
    if (!video) return error = "no decoder for the video's codec", false;
    // The average frame rate is preferred and the base rate is the fallback. For example, 15/1
    // gives 1000 * 1 / 15 = 66 ms, and 30000/1001 gives 33 ms; the result is clamped to 1 to
    // 10000.
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) {
      int64_t ms = av_rescale(1000, rate.den, rate.num);
      frame_ms = static_cast<uint32_t>(std::clamp<int64_t>(ms, 1, 10000));
    }
    // Frame times are measured from the stream's start time, so a file that starts late still
    // begins at 0 ms.
    video_start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    return true;
  }

  // Sound that cannot be decoded leaves a silent video.
  void OpenSound() {
    // The video stream is passed as the related stream, so the sound chosen belongs with it.
    sound_index = av_find_best_stream(format(), AVMEDIA_TYPE_AUDIO, -1, video_index, nullptr, 0);
    if (sound_index < 0) return;
    sound = OpenCodec(format()->streams[sound_index]);
    if (!sound || sound->sample_rate <= 0) {
      avcodec_free_context(&sound);
      sound_index = -1;
      return;
    }
    // An unspecified or invalid input layout is replaced by the default layout for its channel
    // count, with at least one channel.
    AVChannelLayout in_layout{};
    if (sound->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&sound->ch_layout) == 0)
      av_channel_layout_default(&in_layout, std::max(sound->ch_layout.nb_channels, 1));
    else
      av_channel_layout_copy(&in_layout, &sound->ch_layout);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    // Every sound input becomes interleaved 16-bit stereo at 44,100 Hz; if the resampler cannot be
    // set up, the sound is dropped and the video plays silent.
    if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kSoundRate, &in_layout, sound->sample_fmt,
                            sound->sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler) < 0) {
      swr_free(&resampler);
      avcodec_free_context(&sound);
      sound_index = -1;
    }
    av_channel_layout_uninit(&in_layout);
  }

  void DeliverSound() {
    if (!resampler || !sink) return;
    // The number of output frames this input could yield, including any the resampler still holds.
    int room = swr_get_out_samples(resampler, frame->nb_samples);
    if (room <= 0) return;
    // Two int16 samples per stereo frame.
    sound_buffer.resize(static_cast<size_t>(room) * 2);
    auto* out = reinterpret_cast<uint8_t*>(sound_buffer.data());
    int got = swr_convert(resampler, &out, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    if (got > 0) sink(sound_buffer.data(), got);
  }

  void DecodeSound() {
    if (avcodec_send_packet(sound, packet) < 0) return;
    // One packet can yield several sound frames, and each one is delivered in turn.
    while (avcodec_receive_frame(sound, frame) == 0) {
      DeliverSound();
      av_frame_unref(frame);
    }
  }

  // Pictures stay at their own size: the panel stretches them when it is presented.
  bool ConvertInto(gfx::Bitmap& picture) {
    if (!SaneSize(frame->width, frame->height)) return false;
    // The bitmap follows the frame's size, so a size change partway through the stream is handled.
    if (picture.width() != frame->width || picture.height() != frame->height) picture.Resize(frame->width, frame->height);
    if (picture.empty()) return false;
    picture.MarkChanged();
    // Common older formats are converted directly; all other formats go through swscale.
    if (ConvertEraPixels(frame->format, frame->data, frame->linesize, frame->width, frame->height, picture)) return true;
    // The cached context is reused while size and format stay the same. Because the output is the
    // same size, point sampling is enough.
    converter = sws_getCachedContext(converter, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                     frame->width, frame->height, AV_PIX_FMT_BGR24, SWS_POINT, nullptr, nullptr, nullptr);
    if (!converter) return false;
    uint8_t* planes[4] = {picture.data(), nullptr, nullptr, nullptr};
    int strides[4] = {static_cast<int>(picture.stride()), 0, 0, 0};
    // The conversion counts as done only when all rows were written.
    return sws_scale(converter, frame->data, frame->linesize, 0, frame->height, planes, strides) == frame->height;
  }

  void Stamp(VideoFrame& out) {
    // The start time comes from the timestamp when there is one, and from the expected next start
    // otherwise. It never falls before that expected start: with 66 ms frames after a frame at 0,
    // a timestamp of 40 ms still gives 66.
    int64_t pts = frame->best_effort_timestamp;
    uint32_t start = next_start_ms;
    if (pts != AV_NOPTS_VALUE) start = ToMs(pts - video_start, format()->streams[video_index]->time_base);
    start = std::max(start, next_start_ms);
    out.start_ms = start;
    out.duration_ms = frame_ms;
    next_start_ms = start + frame_ms;
  }

  // A picture from the video decoder, if one is ready.
  bool ReceivePicture(VideoFrame& out) {
    // A picture that fails to convert is counted and skipped, and the loop tries the next one.
    while (avcodec_receive_frame(video, frame) == 0) {
      bool converted = ConvertInto(out.picture);
      if (converted) Stamp(out);
      av_frame_unref(frame);
      if (converted) return true;
      ++failures;
    }
    return false;
  }

  Step Next(VideoFrame& out) {
    while (failures < kFailuresBeforeGivingUp) {
      if (ReceivePicture(out)) {
        failures = 0;
        return Step::Frame;
      }
      if (draining) return Step::End;
      int read = av_read_frame(format(), packet);
      if (read < 0) {
        // Sending null flushes the decoder, so its held pictures come out on the next calls; after
        // that, End is returned.
        draining = true;
        avcodec_send_packet(video, nullptr);
        // End of file and I/O errors count as a normal end; any other read error also counts as a
        // failure.
        if (read != AVERROR_EOF && read != AVERROR(EIO)) ++failures;
        continue;
      }
      if (packet->stream_index == video_index) {
        if (avcodec_send_packet(video, packet) < 0) ++failures;
      } else if (packet->stream_index == sound_index) {
        DecodeSound();
      }
      av_packet_unref(packet);
    }
    return Step::Failed;
  }
};

VideoDecoder::VideoDecoder() : impl_(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::string& path, std::string& error) {
  // Each Open starts from a fresh Impl, so nothing from an earlier file carries over.
  impl_ = std::make_unique<Impl>();
  Impl& d = *impl_;
  if (!d.OpenContainer(path, error) || !d.OpenVideo(error)) return false;
  // Sound is optional: a failure here leaves the video silent but still open.
  d.OpenSound();
  d.packet = av_packet_alloc();
  d.frame = av_frame_alloc();
  if (!d.packet || !d.frame) return error = "out of memory", false;
  return true;
}

int VideoDecoder::width() const { return impl_->video ? impl_->video->width : 0; }
int VideoDecoder::height() const { return impl_->video ? impl_->video->height : 0; }
bool VideoDecoder::has_sound() const { return impl_->resampler != nullptr; }

void VideoDecoder::SetSoundSink(SoundSink sink) { impl_->sink = std::move(sink); }

VideoDecoder::Step VideoDecoder::NextFrame(VideoFrame& frame) {
  if (!impl_->video) return Step::Failed;
  return impl_->Next(frame);
}

}  // namespace media
