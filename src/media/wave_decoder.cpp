/*
 * Decodes a wave image into the 16-bit samples a PcmResampler produces. DecodeWave(WaveImage)
 * checks that the channel count is 1 to 8, then picks a path from the format tag. PCM and the
 * extensible form hand all their sample bytes to one resampler in a single call. MS and IMA ADPCM
 * set up a libavcodec decoder from the format record and feed it one block_align-sized packet at a
 * time; TakeFrames opens the resampler from the first decoded frame and converts every frame into
 * the same vector. On any failure the output vector is cleared, so a false result never leaves
 * partial samples.
 */
#include "media/wave_decoder.h"

#include <algorithm>

#include "host/byte_reader.h"
#include "media/pcm_resampler.h"
#include "media/wave_files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
}

namespace media {

namespace {
// 0xFFFE marks the extensible record, whose real encoding is named by its sub-format in the extra
// bytes.
constexpr uint16_t kTagPcm = 1, kTagMsAdpcm = 2, kTagImaAdpcm = 0x11, kTagExtensible = 0xFFFE;

// The extensible form holds PCM when its sub-format's first two bytes are 1.
bool ExtensibleIsPcm(const WaveImage& wave) {
  // In the extensible record the extra bytes hold a 2-byte valid-bits field and a 4-byte channel
  // mask before the sub-format.
  constexpr size_t kSubFormatAt = 6;
  host::ByteReader extra(wave.extra, wave.extra_bytes);
  extra.Skip(kSubFormatAt);
  const uint16_t sub_format = extra.U16();
  // ok() is false when the extra bytes are fewer than 8, so a short extension is refused instead
  // of being read as PCM.
  return extra.ok() && sub_format == kTagPcm;
}

bool DecodePcm(const WaveImage& wave, std::vector<int16_t>& pcm) {
  const WaveFormat& f = wave.format;
  if (f.bits_per_sample != 8 && f.bits_per_sample != 16) return false;
  if (f.format_tag == kTagExtensible && !ExtensibleIsPcm(wave)) return false;
  PcmResampler resampler;
  if (!resampler.Open(static_cast<int>(f.samples_per_second), f.channels,
                      f.bits_per_sample == 8 ? PcmFormat::kU8 : PcmFormat::kS16))
    return false;
  // DecodeWave has already ensured at least one channel, so this is never zero. For example,
  // stereo 16-bit gives 4 bytes, and 10 data bytes give 2 frames; the last 2 bytes are dropped.
  const size_t frame_bytes = size_t{f.channels} * (f.bits_per_sample / 8u);
  const size_t frames = wave.data_bytes / frame_bytes;
  // The samples are interleaved, so a single plane carries every channel.
  const uint8_t* planes[1] = {wave.data};
  // The 16-bit samples are little-endian, as the host is.
  if (!resampler.Convert(planes, static_cast<int>(frames), pcm)) return false;
  resampler.Flush(pcm);
  return true;
}

// Frames the codec gives, converted and appended.
bool TakeFrames(AVCodecContext* codec, AVFrame* frame, PcmResampler& resampler,
                std::vector<int16_t>& pcm) {
  // One packet can yield several frames; the loop drains them until the decoder asks for more
  // input.
  while (avcodec_receive_frame(codec, frame) == 0) {
    // The resampler is opened from the first frame's rate, channel count and format, and later
    // frames go into the same resampler.
    if (!resampler.is_open()) {
      PcmFormat format = frame->format == AV_SAMPLE_FMT_S16P ? PcmFormat::kS16Planar
                         : frame->format == AV_SAMPLE_FMT_S16 ? PcmFormat::kS16
                                                              : PcmFormat::kFloatPlanar;
      // The format is picked before this check, but any format other than these three stops
      // decoding here.
      if (frame->format != AV_SAMPLE_FMT_S16P && frame->format != AV_SAMPLE_FMT_S16 &&
          frame->format != AV_SAMPLE_FMT_FLTP)
        return false;
      if (!resampler.Open(frame->sample_rate, frame->ch_layout.nb_channels, format)) return false;
    }
    if (!resampler.Convert(frame->extended_data, frame->nb_samples, pcm)) return false;
  }
  return true;
}

bool SetUpAdpcm(AVCodecContext* codec, const WaveImage& wave) {
  const WaveFormat& f = wave.format;
  codec->sample_rate = static_cast<int>(f.samples_per_second);
  av_channel_layout_default(&codec->ch_layout, f.channels);
  codec->block_align = f.block_align;
  codec->bits_per_coded_sample = f.bits_per_sample;
  if (wave.extra_bytes > 0) {
    // libavcodec requires extradata to be followed by zeroed padding, which av_mallocz provides.
    // The context owns this buffer and frees it in avcodec_free_context.
    codec->extradata = static_cast<uint8_t*>(av_mallocz(wave.extra_bytes + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!codec->extradata) return false;
    std::copy(wave.extra, wave.extra + wave.extra_bytes, codec->extradata);
    codec->extradata_size = static_cast<int>(wave.extra_bytes);
  }
  return true;
}

// Feeds the data block by block; a damaged block ends the sound where it is.
void DecodeBlocks(AVCodecContext* codec, const WaveImage& wave, PcmResampler& resampler,
                  std::vector<int16_t>& pcm) {
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  const size_t block = wave.format.block_align;
  // The last block may be short. For example, 1000 data bytes with a 256-byte block give packets
  // of 256, 256, 256 and 232 bytes.
  for (size_t at = 0; packet && frame && at < wave.data_bytes; at += block) {
    const size_t length = std::min(block, wave.data_bytes - at);
    if (av_new_packet(packet, static_cast<int>(length)) < 0) break;
    std::copy(wave.data + at, wave.data + at + length, packet->data);
    const int sent = avcodec_send_packet(codec, packet);
    // After sending, the decoder holds its own reference, so the packet is released and reused for
    // the next block.
    av_packet_unref(packet);
    if (sent < 0 || !TakeFrames(codec, frame, resampler, pcm)) break;
  }
  // The resampler is still closed if no frame ever arrived; pcm is then empty and there is nothing
  // to flush.
  if (resampler.is_open()) resampler.Flush(pcm);
  av_frame_free(&frame);
  av_packet_free(&packet);
}

bool DecodeAdpcm(const WaveImage& wave, AVCodecID id, std::vector<int16_t>& pcm) {
  const WaveFormat& f = wave.format;
  // A zero block_align would make the block loop advance by 0 forever. The decoders here take only
  // mono or stereo.
  if (f.block_align == 0 || f.channels < 1 || f.channels > 2 ||
      f.samples_per_second < 1 || f.samples_per_second > 768000)
    return false;
  const AVCodec* decoder = avcodec_find_decoder(id);
  AVCodecContext* codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
  bool opened = codec && SetUpAdpcm(codec, wave) && avcodec_open2(codec, decoder, nullptr) == 0;
  if (opened) {
    PcmResampler resampler;
    DecodeBlocks(codec, wave, resampler, pcm);
  }
  avcodec_free_context(&codec);
  // True once the codec opens, even if no samples were decoded.
  return opened;
}
}  // namespace

bool DecodeWave(const WaveImage& wave, std::vector<int16_t>& pcm) {
  pcm.clear();
  const WaveFormat& f = wave.format;
  bool ok = false;
  if (f.channels >= 1 && f.channels <= 8) {
    if (f.format_tag == kTagPcm || f.format_tag == kTagExtensible)
      ok = DecodePcm(wave, pcm);
    else if (f.format_tag == kTagMsAdpcm)
      ok = DecodeAdpcm(wave, AV_CODEC_ID_ADPCM_MS, pcm);
    else if (f.format_tag == kTagImaAdpcm)
      ok = DecodeAdpcm(wave, AV_CODEC_ID_ADPCM_IMA_WAV, pcm);
  }
  // A failed path may have appended samples before it stopped.
  if (!ok) pcm.clear();
  return ok;
}

bool DecodeWave(const uint8_t* image, size_t size, std::vector<int16_t>& pcm) {
  WaveImage wave;
  if (!ParseWave(image, size, wave)) {
    pcm.clear();
    return false;
  }
  return DecodeWave(wave, pcm);
}

}  // namespace media
