// Wave file structure: the format record and the samples.
#include <gtest/gtest.h>

#include "media/wave_files.h"
#include "riff_builder.h"

namespace media_test {
namespace {

// Builds a "fmt " body of `bytes` bytes: the 16 standard bytes for mono 22,050 Hz 8-bit with the
// given tag, the extra-size field when there is room from byte 16 on, then filler. resize cuts the
// body short when `bytes` is under 16.
std::vector<uint8_t> Format(uint16_t tag, size_t bytes, uint16_t extra_size = 0) {
  std::vector<uint8_t> fmt = Words({tag | 1u << 16, 22050, 22050, 1 | 8u << 16});
  if (bytes >= 18) fmt.push_back(extra_size & 0xFF), fmt.push_back(extra_size >> 8);
  while (fmt.size() < bytes) fmt.push_back(static_cast<uint8_t>(fmt.size()));
  fmt.resize(bytes);
  return fmt;
}

TEST(WaveFilesTest, TheProbeWaveParses) {
  // "fmt " of 18 bytes with an extra-size field of 28 but no extra bytes, a "fact" chunk, and one
  // sample.
  auto image = Riff("WAVE", {Chunk("fmt ", Format(1, 18, 28)), Chunk("fact", Words({1})), Chunk("data", {0x7F})});
  image.pop_back();  // the original image stops after the odd data byte
  media::WaveImage wave;
  // The declared extra size of 28 is reported as is, but extra_bytes is 0 because no bytes follow
  // the field inside the chunk.
  ASSERT_TRUE(media::ParseWave(image.data(), image.size(), wave));
  EXPECT_EQ(wave.format.format_tag, 1);
  EXPECT_EQ(wave.format.channels, 1);
  EXPECT_EQ(wave.format.samples_per_second, 22050u);
  EXPECT_EQ(wave.format.bits_per_sample, 8);
  EXPECT_EQ(wave.format.extra_size, 28);
  EXPECT_EQ(wave.extra_bytes, 0u);
  ASSERT_EQ(wave.data_bytes, 1u);
  EXPECT_EQ(wave.data[0], 0x7F);
  // The missing pad byte after the odd-sized data does not count as truncation.
  EXPECT_FALSE(wave.data_truncated);
}

TEST(WaveFilesTest, FormatVariantsAndDamage) {
  media::WaveImage wave;
  auto plain = Riff("WAVE", {Chunk("fmt ", Format(1, 16)), Chunk("data", {1, 2, 3, 4})});
  ASSERT_TRUE(media::ParseWave(plain.data(), plain.size(), wave));
  EXPECT_EQ(wave.format.extra_size, 0);
  EXPECT_EQ(wave.data_bytes, 4u);

  // A 24-byte body holds the 2-byte size field and 4 extra bytes, and extra[0] is the filler value
  // 18.
  auto adpcm = Riff("WAVE", {Chunk("fmt ", Format(2, 24, 4)), Chunk("data", {1, 2})});
  ASSERT_TRUE(media::ParseWave(adpcm.data(), adpcm.size(), wave));
  EXPECT_EQ(wave.extra_bytes, 4u);
  EXPECT_EQ(wave.extra[0], 18);

  // The chunk declares 1000 bytes but only 4 are present. Parsing still succeeds, with data_bytes
  // giving the bytes actually there and data_truncated set.
  auto truncated = Riff("WAVE", {Chunk("fmt ", Format(1, 16)), Chunk("data", {1, 2, 3, 4}, 1000)});
  ASSERT_TRUE(media::ParseWave(truncated.data(), truncated.size(), wave));
  EXPECT_TRUE(wave.data_truncated);
  EXPECT_EQ(wave.data_bytes, 4u);

  // Refused: a "fmt " shorter than 16 bytes, no data chunk, a form other than WAVE, and a bare
  // RIFF id without its size.
  for (const auto& bad : {Riff("WAVE", {Chunk("fmt ", Format(1, 14)), Chunk("data", {1})}),
                          Riff("WAVE", {Chunk("fmt ", Format(1, 16))}),
                          Riff("AVI ", {Chunk("fmt ", Format(1, 16)), Chunk("data", {1})}),
                          std::vector<uint8_t>{'R', 'I', 'F', 'F'}})
    EXPECT_FALSE(media::ParseWave(bad.data(), bad.size(), wave));
}

}  // namespace
}  // namespace media_test
