/*
 * Checks that DecodeWave turns WAVE images into 44,100 Hz interleaved 16-bit stereo. The inputs
 * are PCM images from MakePcmWave at several rates, widths and channel counts, hand-built RIFF
 * images made with the shared Chunk and Riff builders, and IMA and Microsoft ADPCM blocks. Format
 * writes a "fmt " body field by field, so a test can set any tag, alignment or extra block. A
 * failed decode is expected to leave the output vector empty.
 */
#include "media/wave_decoder.h"

#include <gtest/gtest.h>

#include "media/riff_builder.h"
#include "media/sound_file_writer.h"
#include "support/sound_samples.h"

namespace {

using media_test::Chunk;
using media_test::Riff;

// The fields come in WAVEFORMATEX order: tag, channels, rate, byte rate (rate * align), block
// align, bits, then the extra size and its bytes.
std::vector<uint8_t> Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t align, uint16_t bits,
                            const std::vector<uint8_t>& extra = {}) {
  std::vector<uint8_t> f;
  auto put16 = [&](uint16_t v) { f.push_back(v & 0xFF); f.push_back(v >> 8); };
  put16(tag);
  put16(channels);
  media_test::AppendLe32(f, rate);
  media_test::AppendLe32(f, rate * align);
  put16(align);
  put16(bits);
  put16(static_cast<uint16_t>(extra.size()));
  f.insert(f.end(), extra.begin(), extra.end());
  return f;
}

// expected_frames is the length after resampling to 44,100 Hz, frames * 44100 / rate. For example,
// 11025 frames at 11,025 Hz become 44,100, and 800 at 8,000 Hz become 4,410.
struct PcmCase {
  int rate, channels, bits, frames;
  size_t expected_frames;
};

class PcmWaveTest : public ::testing::TestWithParam<PcmCase> {};

// Every PCM form comes out at 44,100 Hz stereo with its length and its level kept.
TEST_P(PcmWaveTest, DecodesToMixerFormat) {
  const PcmCase c = GetParam();
  auto image = media::MakePcmWave(c.rate, c.channels, c.bits, sound_test::Tone(c.rate, c.channels, c.frames, 200.0));
  std::vector<int16_t> pcm;
  ASSERT_TRUE(media::DecodeWave(image.data(), image.size(), pcm));
  const size_t frames = pcm.size() / 2;
  // 64 frames of slack allow for the resampler's edges.
  EXPECT_NEAR(static_cast<double>(frames), static_cast<double>(c.expected_frames), 64.0);
  int peak = 0;
  for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // 8-bit and 16-bit forms must reach the same peak within 400, so 8-bit samples are widened to
  // the full 16-bit range.
  EXPECT_NEAR(peak, 12000, 400);
}

INSTANTIATE_TEST_SUITE_P(Forms, PcmWaveTest,
                         ::testing::Values(PcmCase{22050, 1, 16, 11025, 22050}, PcmCase{44100, 2, 16, 4410, 4410},
                                           PcmCase{11025, 1, 8, 11025, 44100}, PcmCase{8000, 2, 8, 800, 4410},
                                           PcmCase{48000, 1, 16, 4800, 4410}));

TEST(WaveDecoder, DataChunkClaimingMoreThanTheFileHoldsPlaysWhatIsThere) {
  std::vector<uint8_t> samples(2000, 0);
  for (size_t i = 0; i < samples.size(); i += 2) samples[i + 1] = 0x20;  // a constant level
  // The data chunk declares 1,000,000 bytes but holds 2000, which is 1000 mono 16-bit frames
  // already at 44,100 Hz, so no resampling changes the count.
  auto image = Riff("WAVE", {Chunk("fmt ", Format(1, 1, 44100, 2, 16)), Chunk("data", samples, 1000000)});
  std::vector<int16_t> pcm;
  ASSERT_TRUE(media::DecodeWave(image.data(), image.size(), pcm));
  EXPECT_NEAR(static_cast<double>(pcm.size() / 2), 1000.0, 32.0);
}

// Each image has one thing the decoder does not accept, noted beside it. pcm starts non-empty to
// show that a failed decode clears it.
TEST(WaveDecoder, RefusesWhatItCannotPlay) {
  const std::vector<uint8_t> data(400, 0x11);
  const std::vector<std::vector<uint8_t>> images = {
      Riff("WAVE", {Chunk("fmt ", Format(3, 1, 44100, 4, 32)), Chunk("data", data)}),      // float
      Riff("WAVE", {Chunk("fmt ", Format(1, 1, 44100, 3, 24)), Chunk("data", data)}),      // 24-bit
      Riff("WAVE", {Chunk("fmt ", Format(1, 0, 44100, 2, 16)), Chunk("data", data)}),      // no channel
      Riff("WAVE", {Chunk("fmt ", Format(1, 1, 0, 2, 16)), Chunk("data", data)}),          // no rate
      Riff("WAVE", {Chunk("fmt ", Format(0x11, 1, 22050, 0, 4)), Chunk("data", data)}),    // no block
      Riff("WAVE", {Chunk("fmt ", Format(0x55, 2, 44100, 1, 0)), Chunk("data", data)}),    // MP3 in WAVE
      Riff("WAVE", {Chunk("fmt ", Format(1, 1, 44100, 2, 16))}),                            // no data
      Riff("WAVX", {Chunk("fmt ", Format(1, 1, 44100, 2, 16)), Chunk("data", data)})};
  for (size_t i = 0; i < images.size(); ++i) {
    std::vector<int16_t> pcm{1, 2};
    EXPECT_FALSE(media::DecodeWave(images[i].data(), images[i].size(), pcm)) << i;
    EXPECT_TRUE(pcm.empty()) << i;
  }
}

// Hand-made ADPCM blocks whose samples stay on their first value: the decoders give that level
// for the block's whole sample count.
TEST(WaveDecoder, DecodesImaAndMsAdpcm) {
  constexpr uint16_t kAlign = 256;
  std::vector<uint8_t> ima(kAlign * 4, 0);
  for (size_t block = 0; block < 4; ++block) {
    ima[block * kAlign] = 0xD0;  // predictor 2000, step index 0
    ima[block * kAlign + 1] = 0x07;
  }
  std::vector<uint8_t> ima_extra = {0xF9, 0x01};  // 505 samples per block
  // Mono IMA with 256-byte blocks: 4 header bytes leave 252 bytes of 4-bit codes, which is 504
  // samples, plus the header's one sample makes 505.
  auto ima_image = Riff("WAVE", {Chunk("fmt ", Format(0x11, 1, 44100, kAlign, 4, ima_extra)), Chunk("data", ima)});

  std::vector<uint8_t> ms(kAlign * 4, 0);
  for (size_t block = 0; block < 4; ++block) {
    uint8_t* b = ms.data() + block * kAlign;
    b[0] = 0;                        // coefficient pair 0 (256, 0)
    b[1] = 16;                       // delta
    b[3] = 0xD0; b[4] = 0x07;        // sample 1: 2000
    b[5] = 0xD0; b[6] = 0x07;        // sample 2: 2000
  }
  std::vector<uint8_t> ms_extra = {0xF4, 0x01, 7, 0, 0, 1, 0, 0, 0, 2, 0, 0xFF, 0, 0, 0, 0, 0xC0, 0, 0x40, 0,
                                   0xF0, 0, 0, 0, 0xCC, 1, 0x30, 0xFF, 0x88, 1, 0x18, 0xFF};
  // Mono MS ADPCM with 256-byte blocks: a 7-byte header leaves 249 bytes of 4-bit codes, which is
  // 498 samples, plus the header's two makes 500.
  auto ms_image = Riff("WAVE", {Chunk("fmt ", Format(2, 1, 44100, kAlign, 4, ms_extra)), Chunk("data", ms)});

  // Four blocks' worth of frames are expected. pcm[400] is frame 200 of the interleaved stereo,
  // inside the first block, where the level must still be 2000.
  for (const auto& [image, per_block] : {std::pair{ima_image, 505}, std::pair{ms_image, 500}}) {
    std::vector<int16_t> pcm;
    ASSERT_TRUE(media::DecodeWave(image.data(), image.size(), pcm));
    EXPECT_NEAR(static_cast<double>(pcm.size() / 2), 4.0 * per_block, 8.0);
    ASSERT_GT(pcm.size(), 400u);
    EXPECT_NEAR(pcm[400], 2000, 40);
  }
}

}  // namespace
