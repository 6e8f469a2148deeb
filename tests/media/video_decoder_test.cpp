// Video decoding through FFmpeg: frames with their times and colours, the sound, and files that
// are not videos.
#include "media/video_decoder.h"

#include "media/video_pixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_dir.h"
#include "support/test_videos.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace {

// Each test gets its own scratch directory. dir_ is copied from it in SetUp, and Path builds file
// names under it.
class VideoDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.path().string();
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Every frame of a file: start times and the colour at the picture's centre.
  static media::VideoDecoder::Step ReadAll(media::VideoDecoder& decoder, std::vector<uint32_t>& starts,
                                           std::vector<uint32_t>& colours) {
    media::VideoFrame frame;
    media::VideoDecoder::Step step;
    // NextFrame is called until it returns anything other than Frame. That last Step is returned
    // so a caller can check whether the file ended cleanly.
    while ((step = decoder.NextFrame(frame)) == media::VideoDecoder::Step::Frame) {
      starts.push_back(frame.start_ms);
      colours.push_back(frame.picture.pixel(frame.picture.width() / 2, frame.picture.height() / 2));
    }
    return step;
  }

  ScratchDir scratch_;
  std::string dir_;
};

TEST_F(VideoDecoderTest, FramesComeWithTheirTimesAndColoursInBothEraCodecs) {
  for (const char* codec : {"msvideo1", "cinepak"}) {
    SCOPED_TRACE(codec);
    std::string path = Path(std::string(codec) + ".avi");
    // Ten frames at ten per second, 64x48, with a sound rate of 0, so the file has no sound track.
    testvideo::Write(path, 10, 10, 64, 48, 0, codec);
    media::VideoDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(path, error)) << error;
    EXPECT_EQ(decoder.width(), 64);
    EXPECT_EQ(decoder.height(), 48);
    EXPECT_FALSE(decoder.has_sound());
    std::vector<uint32_t> starts, colours;
    EXPECT_EQ(ReadAll(decoder, starts, colours), media::VideoDecoder::Step::End);
    ASSERT_EQ(starts.size(), 10u);
    for (int i = 0; i < 10; ++i) {
      // At ten frames per second, frame i starts at i * 100 ms; for example, frame 3 starts at
      // 300.
      EXPECT_EQ(starts[i], static_cast<uint32_t>(i * 100));
      // Lossy codecs shift colours slightly, so each centre colour only has to lie within distance
      // 4 of the colour the writer used for that frame.
      EXPECT_LE(testvideo::ColourDistance(colours[i], testvideo::ColourOfFrame(i)), 4) << "frame " << i;
    }
  }
}

TEST_F(VideoDecoderTest, SoundComesAsStereoAt44100) {
  std::string path = Path("tone.avi");
  // Five frames at ten per second make half a second of video, with sound written at 22,050 Hz
  // that must come out resampled.
  testvideo::Write(path, 5, 10, 160, 120, 22050);
  media::VideoDecoder decoder;
  std::string error;
  ASSERT_TRUE(decoder.Open(path, error)) << error;
  EXPECT_TRUE(decoder.has_sound());
  int64_t sound_frames = 0;
  int16_t loudest = 0;
  // The sink receives interleaved stereo: frames counts sample pairs, so samples holds frames * 2
  // values.
  decoder.SetSoundSink([&](const int16_t* samples, int frames) {
    sound_frames += frames;
    for (int i = 0; i < frames * 2; ++i) loudest = std::max<int16_t>(loudest, samples[i]);
  });
  std::vector<uint32_t> starts, colours;
  // Sound reaches the sink while frames are read, so the totals are complete only once every frame
  // has been read.
  ReadAll(decoder, starts, colours);
  EXPECT_EQ(starts.size(), 5u);
  // Half a second of sound at 44,100 Hz (the resampler may hold back a few frames).
  EXPECT_NEAR(static_cast<double>(sound_frames), 22050.0, 64.0);
  EXPECT_GT(loudest, 5000);  // the mono tone of 8000 spread over two channels
}

// From one valid 20-frame file it derives plain text, a 200-byte head, the first half, and a copy
// in which every seventh byte from offset 600 on is altered.
TEST_F(VideoDecoderTest, FilesThatAreNotPlayableVideosAreRefusedOrEndEarly) {
  std::string good = Path("good.avi");
  testvideo::Write(good, 20, 10, 64, 48, 11025);
  std::ifstream in(good, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto put = [&](const std::string& name, const std::vector<char>& data) {
    std::ofstream(Path(name), std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
    return Path(name);
  };
  std::vector<char> text{'n', 'o', 't', ' ', 'a', ' ', 'v', 'i', 'd', 'e', 'o'};
  std::vector<char> header(bytes.begin(), bytes.begin() + 200);
  std::vector<char> half(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
  std::vector<char> scrambled = bytes;
  // Bytes before offset 600 are left as written, so only the later part of the file is damaged.
  for (size_t i = 600; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(scrambled[i] * 31 + 5);

  media::VideoDecoder decoder;
  std::string error;
  // Open must refuse a missing file, plain text, and a file cut off after 200 bytes.
  EXPECT_FALSE(decoder.Open(Path("missing.avi"), error));
  EXPECT_FALSE(decoder.Open(put("text.avi", text), error));
  EXPECT_FALSE(decoder.Open(put("header.avi", header), error));
  for (const std::string& name : {put("half.avi", half), put("scrambled.avi", scrambled)}) {
    SCOPED_TRACE(name);
    media::VideoDecoder broken;
    if (!broken.Open(name, error)) continue;  // refused at once is fine too
    std::vector<uint32_t> starts, colours;
    ReadAll(broken, starts, colours);
    // A damaged file that does open must still give fewer frames than the 20 of the intact file.
    EXPECT_LT(starts.size(), 20u);
  }
}

}  // namespace

namespace {

// ConvertEraPixels writes 0x00BBGGRR values. Full red therefore reads back as 0x0000FF in every
// case, and (10,20,30) reads back as 0x1E140A.
TEST(VideoPixels, EraFormatsBecomeBlueGreenRedRows) {
  // Two pixels in each form: full red, then a mid grey-blue.
  const uint8_t rgb555[] = {0x00, 0x7C, 0x10, 0x42};  // (31,0,0) and (16,16,16)
  const uint8_t rgb24[] = {255, 0, 0, 10, 20, 30};
  const uint8_t bgr24[] = {0, 0, 255, 30, 20, 10};
  const uint8_t indices[] = {1, 2};
  uint32_t palette[256] = {};
  palette[1] = 0xFFFF0000;  // 0xAARRGGBB: red
  palette[2] = 0xFF0A141E;
  struct Case {
    int format;
    const uint8_t* pixels;
    const uint8_t* second;
    int stride;
    uint32_t first_colour, second_colour;
  };
  // RGB555 stores 5 bits per channel, and 16 of 31 is expected back as 0x84 (132). For PAL8 the
  // palette travels in the second plane as 0xAARRGGBB entries, as FFmpeg lays out PAL8.
  const Case cases[] = {
      {AV_PIX_FMT_RGB555LE, rgb555, nullptr, 4, 0x0000FF, 0x848484},
      {AV_PIX_FMT_RGB24, rgb24, nullptr, 6, 0x0000FF, 0x1E140A},
      {AV_PIX_FMT_BGR24, bgr24, nullptr, 6, 0x0000FF, 0x1E140A},
      {AV_PIX_FMT_PAL8, indices, reinterpret_cast<const uint8_t*>(palette), 2, 0x0000FF, 0x1E140A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // Only the first two planes are read; the rest stay null.
    const uint8_t* planes[4] = {c.pixels, c.second, nullptr, nullptr};
    const int strides[4] = {c.stride, 0, 0, 0};
    gfx::Bitmap out(2, 1);
    ASSERT_TRUE(media::ConvertEraPixels(c.format, planes, strides, 2, 1, out));
    EXPECT_EQ(out.pixel(0, 0), c.first_colour);
    EXPECT_EQ(out.pixel(1, 0), c.second_colour);
  }
  // A planar YUV format is not one of the handled forms, so ConvertEraPixels answers false.
  gfx::Bitmap out(2, 1);
  const uint8_t* planes[4] = {rgb24, nullptr, nullptr, nullptr};
  const int strides[4] = {6, 0, 0, 0};
  EXPECT_FALSE(media::ConvertEraPixels(AV_PIX_FMT_YUV420P, planes, strides, 2, 1, out));  // left to swscale
}

}  // namespace
