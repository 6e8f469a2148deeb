// Sound and video files are opened only as what they are: a regular file, read by itself.
#include "media/contained_input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "media/audio_file_decoder.h"
#include "media/sound_file_writer.h"
#include "media/video_decoder.h"
#include "support/scratch_dir.h"
#include "support/sound_samples.h"

namespace {

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void PutWave(const std::string& path) {
  const std::vector<uint8_t> wave = media::MakePcmWave(44100, 2, 16, sound_test::Tone(44100, 2, 4410));
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wave.data()),
                                              static_cast<std::streamsize>(wave.size()));
}

TEST(ContainedInputTest, OnlyARegularFileThatIsItselfMediaOpens) {
  ScratchDir scratch;
  const std::string dir = scratch.path().string() + "/";
  PutWave(dir + "track02.wav");
  ASSERT_EQ(::mkfifo((dir + "pipe.wav").c_str(), 0644), 0);
  std::filesystem::create_directory(dir + "folder.wav");
  // A playlist is a container too: opened as one, it would play the file it names.
  Put(dir + "list.wav", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\ntrack02.wav\n#EXT-X-ENDLIST\n");
  Put(dir + "concat.wav", "ffconcat version 1.0\nfile track02.wav\n");

  struct Case {
    const char* name;
    bool opens;
  };
  for (const Case& c : {Case{"track02.wav", true}, Case{"pipe.wav", false}, Case{"folder.wav", false},
                        Case{"missing.wav", false}, Case{"list.wav", false}, Case{"concat.wav", false}}) {
    SCOPED_TRACE(c.name);
    media::AudioFileDecoder sound;
    EXPECT_EQ(sound.Open(dir + c.name), c.opens);
    if (c.opens) continue;
    media::VideoDecoder video;
    std::string error;
    EXPECT_FALSE(video.Open(dir + c.name, error));
    EXPECT_FALSE(error.empty());
  }
}

// A broken track is answered with a refusal or a short read, not narrated on standard error.
TEST(ContainedInputTest, ADamagedTrackSaysNothingOnStandardError) {
  ScratchDir scratch;
  const std::string path = scratch.path().string() + "/track03.wav";
  PutWave(path);
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(20);
  file.put('\x55');  // the format becomes MP3 while the data stays PCM
  file.close();
  testing::internal::CaptureStderr();
  media::AudioFileDecoder sound;
  if (sound.Open(path)) {
    std::vector<int16_t> samples(2 * 4096);
    while (sound.Read(samples.data(), 4096) > 0) {
    }
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
