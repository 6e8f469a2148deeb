/*
 * Encodes generated pictures, and optionally mono sound, into an AVI file through libavformat,
 * libavcodec and libswscale. WriteAvi sets up a Writer, which owns every FFmpeg object and frees
 * it in its destructor, so an early return at any step still releases everything. The streams are
 * added before the header is written. Then, for each frame index, the caller's picture is
 * converted, encoded and muxed, followed by that frame's share of the sound. Finish flushes both
 * encoders and writes the trailer. All output goes to a ".part" file, which is renamed onto the
 * real path only after every step has succeeded.
 */
#include "avi/avi_writer.h"

#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswscale/swscale.h>
}

namespace demo {

namespace {

// A null member means that object was never created; the FFmpeg free functions used in the
// destructor accept null, so a half-built Writer is released correctly.
struct Writer {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* sound = nullptr;
  AVStream* video_stream = nullptr;
  AVStream* sound_stream = nullptr;
  SwsContext* converter = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  // Set only after avio_open succeeds, so the destructor never closes an I/O context that was
  // never opened.
  bool file_open = false;

  ~Writer() {
    sws_freeContext(converter);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&sound);
    // The output file is closed before the format context is freed, because freeing the context
    // does not close `pb`.
    if (format && file_open) avio_closep(&format->pb);
    avformat_free_context(format);
  }

  bool AddVideo(const AviLayout& layout, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder_by_name(layout.codec.c_str());
    // The comma expression stores the reason and yields false; the same pattern is used for every
    // failure below.
    if (!codec) return error = "no encoder " + layout.codec, false;
    video = avcodec_alloc_context3(codec);
    video->width = layout.width;
    video->height = layout.height;
    // With a time base of 1/fps, a frame's pts is simply its index: at 15 fps, frame 3 has pts 3,
    // which is 0.2 s.
    video->time_base = AVRational{1, layout.frames_per_second};
    video->framerate = AVRational{layout.frames_per_second, 1};
    // Uses the first pixel format the encoder lists, or RGB555LE if the encoder lists none; the
    // converter below targets whichever is chosen.
    video->pix_fmt = codec->pix_fmts ? codec->pix_fmts[0] : AV_PIX_FMT_RGB555LE;
    // One group of pictures per second of video, for example a key frame every 15 frames at 15
    // fps.
    video->gop_size = layout.frames_per_second;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(video, codec, nullptr) < 0) return error = "cannot open the encoder " + layout.codec, false;
    video_stream = avformat_new_stream(format, nullptr);
    // The muxer may change the stream's time base when the header is written, which is why Drain
    // rescales every packet.
    video_stream->time_base = video->time_base;
    avcodec_parameters_from_context(video_stream->codecpar, video);
    // Both sides have the same size, so the converter only changes the pixel format; point
    // sampling is enough for that.
    converter = sws_getContext(layout.width, layout.height, AV_PIX_FMT_BGR24, layout.width, layout.height, video->pix_fmt,
                               SWS_POINT, nullptr, nullptr, nullptr);
    return converter != nullptr || (error = "no colour converter", false);
  }

  bool AddSound(const AviLayout& layout, std::string& error) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    sound = avcodec_alloc_context3(codec);
    sound->sample_rate = layout.sound_rate;
    sound->sample_fmt = AV_SAMPLE_FMT_S16;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    av_channel_layout_copy(&sound->ch_layout, &mono);
    // With a time base of 1/sample_rate, sound pts are counted in samples.
    sound->time_base = AVRational{1, layout.sound_rate};
    if (avcodec_open2(sound, codec, nullptr) < 0) return error = "cannot open the PCM encoder", false;
    sound_stream = avformat_new_stream(format, nullptr);
    sound_stream->time_base = sound->time_base;
    avcodec_parameters_from_context(sound_stream->codecpar, sound);
    return true;
  }

  bool Drain(AVCodecContext* codec, AVStream* stream) {
    // Collects every packet the encoder has ready and stops at the first non-zero result, which
    // means the encoder needs more input or is fully drained. Only a failed write is treated as an
    // error.
    while (avcodec_receive_packet(codec, packet) == 0) {
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
    return true;
  }

  bool EncodePicture(const gfx::Bitmap& picture, int index) {
    // The one AVFrame is shared by video and sound, so its old buffers and settings are dropped
    // before it is set up again.
    av_frame_unref(frame);
    frame->width = video->width;
    frame->height = video->height;
    frame->format = video->pix_fmt;
    if (av_frame_get_buffer(frame, 0) < 0) return false;
    // The bitmap is passed as a single plane with its own row stride.
    const uint8_t* source[1] = {picture.data()};
    int source_stride[1] = {static_cast<int>(picture.stride())};
    sws_scale(converter, source, source_stride, 0, picture.height(), frame->data, frame->linesize);
    frame->pts = index;
    return avcodec_send_frame(video, frame) >= 0 && Drain(video, video_stream);
  }

  bool EncodeSound(const AviLayout& layout, const MakeSound& make, int index) {
    // Integer division splits the sound into per-frame runs with no gaps or overlaps. For example,
    // at 22050 Hz and 4 fps, frame 0 covers samples 0 to 5511 (5512 samples) and frame 1 covers
    // 5512 to 11024 (5513 samples).
    int64_t first = int64_t{index} * layout.sound_rate / layout.frames_per_second;
    int64_t next = int64_t{index + 1} * layout.sound_rate / layout.frames_per_second;
    av_frame_unref(frame);
    frame->nb_samples = static_cast<int>(next - first);
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = layout.sound_rate;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    av_channel_layout_copy(&frame->ch_layout, &mono);
    if (av_frame_get_buffer(frame, 0) < 0) return false;
    // Packed mono 16-bit audio has one plane, so all the samples go into data[0].
    make(first, frame->nb_samples, reinterpret_cast<int16_t*>(frame->data[0]));
    frame->pts = first;
    return avcodec_send_frame(sound, frame) >= 0 && Drain(sound, sound_stream);
  }

  bool Finish() {
    // Sending a null frame puts the encoder into drain mode, and Drain then writes the packets it
    // was still holding back.
    if (avcodec_send_frame(video, nullptr) < 0 || !Drain(video, video_stream)) return false;
    // The sound encoder is flushed only when a sound track was added.
    if (sound && (avcodec_send_frame(sound, nullptr) < 0 || !Drain(sound, sound_stream))) return false;
    return av_write_trailer(format) == 0;
  }
};

}  // namespace

bool WriteAvi(const std::string& path, const AviLayout& layout, const DrawFrame& draw, const MakeSound& sound,
              std::string& error) {
  // Limits FFmpeg's own logging to errors.
  av_log_set_level(AV_LOG_ERROR);
  std::string temporary = path + ".part";
  {
    Writer w;
    // The AVI muxer is named explicitly, because the ".part" extension would not select it.
    if (avformat_alloc_output_context2(&w.format, nullptr, "avi", temporary.c_str()) < 0)
      return error = "no AVI muxer", false;
    if (!w.AddVideo(layout, error)) return false;
    // A sound track is added only when the rate is positive and a sound callback is given.
    // Otherwise `w.sound` stays null and the frame loop skips sound entirely.
    if (layout.sound_rate > 0 && sound && !w.AddSound(layout, error)) return false;
    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    if (avio_open(&w.format->pb, temporary.c_str(), AVIO_FLAG_WRITE) < 0) return error = "cannot write " + temporary, false;
    w.file_open = true;
    if (avformat_write_header(w.format, nullptr) < 0) return error = "cannot write the AVI header", false;
    // The same bitmap is passed to `draw` for every frame, so it still holds the previous frame's
    // picture when `draw` is called.
    gfx::Bitmap picture(layout.width, layout.height, gfx::PixelFormat::Rgb24);
    for (int index = 0; index < layout.frame_count; ++index) {
      draw(index, picture);
      // Within each frame index, the picture is encoded before that frame's sound, which keeps the
      // two streams interleaved frame by frame.
      if (!w.EncodePicture(picture, index) || (w.sound && !w.EncodeSound(layout, sound, index)))
        return error = "cannot encode frame " + std::to_string(index), false;
    }
    if (!w.Finish()) return error = "cannot finish " + temporary, false;
  }
  // This runs after the block above has ended, so the Writer's destructor has already closed the
  // file before the rename.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return error = "cannot rename " + temporary, false;
  return true;
}

}  // namespace demo
