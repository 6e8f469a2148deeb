// The engine heard through --audio-out and seen through --trace-media: headless games with
// generated voices, effects and music of every kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "media/sound_file_writer.h"
#include "support/run_engine.h"
#include "support/scratch_dir.h"
#include "support/sound_samples.h"

namespace {

namespace fs = std::filesystem;
using sound_test::EndOfSound;
using sound_test::FirstLoudFrame;
using sound_test::MsToFrame;

// One mixer buffer of the headless host (1 ms) and the resampler's edges.
constexpr double kFrameSlack = 100;
constexpr uint8_t kWaveKind = 1, kMidiStreamKind = 2, kCdKind = 3;

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ToneWave(int rate, int channels, int bits, int ms) {
  return media::MakePcmWave(rate, channels, bits, sound_test::Tone(rate, channels, rate * ms / 1000));
}

struct SoundRun {
  std::vector<std::string> media_lines;  // the [Media] lines
  std::vector<std::string> lines;        // every line
  std::vector<int16_t> sound;
  int status = -1;
};

class SoundGame : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = scratch_.Subdir("game");
    media_root_ = scratch_.Subdir("media");
    WriteBytes(game_ / "WAVE" / "V01.WAV", ToneWave(22050, 1, 16, 1000));
    WriteBytes(game_ / "WAVS" / "S01.WAV", ToneWave(11025, 1, 8, 300));
    WriteBytes(game_ / "PCMS" / "BGM02.WAV", ToneWave(44100, 2, 16, 500));
    // A note from 0 to 0.4 s; the piece ends at 0.5 s (480 ticks per quarter, 960 per second).
    WriteBytes(game_ / "DATA" / "BGM02.MDS",
               media::MakeMidiStream(480, {{0, 0x0000C0}, {0, 0x7F4590}, {384, 0x004580}, {480, 0x02000000}}));
    WriteBytes(media_root_ / "track03.wav", ToneWave(44100, 2, 16, 2000));
    Settings(kWaveKind, true);
  }

  // The settings record: BGM kind and whether voice, effects and BGM are on.
  void Settings(uint8_t kind, bool bgm_on) {
    std::vector<uint8_t> record(64, 0);
    record[0] = 218;
    record[2] = kind;
    record[4] = record[5] = 1;
    record[6] = bgm_on ? 1 : 0;
    record[12] = 1;
    record[13] = 3;
    WriteBytes(game_ / "FLAG0000", record);
  }

  // Runs MAIN.TIP (Shift-JIS lines) with the scripted input.
  SoundRun Run(const std::string& script, const std::string& input = "") {
    WriteBytes(game_ / "DATA" / "MAIN.TIP", std::vector<uint8_t>(script.begin(), script.end()));
    const std::string input_path = (game_ / "input.txt").string();
    WriteTextFile(input_path, input);
    const std::string out = (game_ / "out.wav").string();
    EngineRun run = RunEngine({"Debug", "--headless", "--trace", "--trace-media", "--media-root", media_root_.string(),
                               "--audio-out", out, "--input", input_path, "--max-ms", "20000", game_.string()});
    SoundRun result;
    result.status = run.status;
    std::stringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
      result.lines.push_back(line);
      if (line.rfind("[Media]", 0) == 0) result.media_lines.push_back(line);
    }
    result.sound = sound_test::ReadRenderedWave(out);
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    return result;
  }

  ScratchDir scratch_;
  fs::path game_, media_root_;
};

using Lines = std::vector<std::string>;

// Each BGM kind plays its own resource for track 2; `sleep -1` ends when the piece ends, so the
// run's record ends with it.
TEST_F(SoundGame, TrackNumbersMapToEachKindsResource) {
  struct Case {
    uint8_t kind;
    const char* line;
    int sound_ms;  // how long the piece sounds
  };
  for (const Case& c : {Case{kWaveKind, "[Media] bgm PCMS\\BGM02.WAV once", 500},
                        Case{kMidiStreamKind, "[Media] bgm DATA\\BGM02.MDS once", 400},
                        Case{kCdKind, "[Media] bgm CD 3 once", 1000}}) {
    Settings(c.kind, true);
    SoundRun run = Run("#main\nsleep 100, 0\nmusic 2, 0\nsleep -1, 0\nprint \"ended\"\nend\n");
    EXPECT_EQ(run.media_lines, Lines{c.line}) << int{c.kind};
    const double start = static_cast<double>(MsToFrame(100));
    // The synthesizer's instrument takes a few milliseconds to sound.
    const double attack = c.kind == kMidiStreamKind ? 512 : 0;
    EXPECT_EQ(FirstLoudFrame(run.sound, 0, MsToFrame(100) - 50, 0), -1) << int{c.kind};
    EXPECT_NEAR(static_cast<double>(FirstLoudFrame(run.sound, 0, -1, 20)), start + attack / 2, kFrameSlack + attack / 2)
        << int{c.kind};
    if (c.kind != kMidiStreamKind) {  // the synthesizer's notes fade out after their end
      EXPECT_NEAR(static_cast<double>(EndOfSound(run.sound)), start + static_cast<double>(MsToFrame(c.sound_ms)),
                  kFrameSlack)
          << int{c.kind};
    }
    const double piece_end = start + static_cast<double>(MsToFrame(c.kind == kMidiStreamKind ? 500 : c.sound_ms));
    EXPECT_NEAR(static_cast<double>(run.sound.size() / 2), piece_end, kFrameSlack) << int{c.kind};
  }
}

// The same track asked again while it plays goes on without a restart; track 0 stops it.
TEST_F(SoundGame, SameTrackAgainKeepsPlaying) {
  SoundRun run = Run("#main\nmusic 2\nsleep 300, 0\nmusic 2\nsleep 300, 0\nmusic 0\nsleep 200, 0\nend\n");
  EXPECT_EQ(run.media_lines, (Lines{"[Media] bgm PCMS\\BGM02.WAV loop", "[Media] bgm stop"}));
  EXPECT_LE(FirstLoudFrame(run.sound), 50);
  EXPECT_NEAR(static_cast<double>(EndOfSound(run.sound)), static_cast<double>(MsToFrame(600)), kFrameSlack);
}

// With BGM switched off nothing plays; a different kind replaces the piece without a stop line.
TEST_F(SoundGame, SwitchedOffBgmPlaysNothing) {
  Settings(kWaveKind, false);
  SoundRun run = Run("#main\nmusic 2\nsleep 200, 0\nend\n");
  EXPECT_TRUE(run.media_lines.empty());
  EXPECT_EQ(FirstLoudFrame(run.sound), -1);
}

// The menu's switches: BGM switched on starts the track asked for while it was off; voices
// switched off stop the voice playing, and effects still play.
TEST_F(SoundGame, MenuSwitchesStopAndResume) {
  Settings(kWaveKind, false);
  SoundRun run = Run("#main\nmusic 2\nsleep 400, 0\nmusic 0\nvoice v01\nsleep 300, 0\nsound s01\nsleep 200, 0\nend\n",
                     "200 menu MSSonn\n500 menu MSVoff\n800 menu MSVoff\n");
  EXPECT_EQ(run.media_lines, (Lines{"[Media] bgm PCMS\\BGM02.WAV loop", "[Media] bgm stop", "[Media] wave WAVE\\v01.WAV once",
                                    "[Media] wave stop", "[Media] wave WAVS\\s01.WAV once"}));
  EXPECT_NEAR(static_cast<double>(FirstLoudFrame(run.sound)), static_cast<double>(MsToFrame(200)), kFrameSlack);
  EXPECT_NEAR(static_cast<double>(FirstLoudFrame(run.sound, MsToFrame(550))), static_cast<double>(MsToFrame(700)),
              kFrameSlack);
  EXPECT_NEAR(static_cast<double>(EndOfSound(run.sound)), static_cast<double>(MsToFrame(900)), kFrameSlack);
}

// A voice is stopped by the click that ends its page; Backspace during the page plays it again.
TEST_F(SoundGame, PageClickStopsTheVoiceAndBackspaceReplaysIt) {
  SoundRun run = Run("#main\ncg_frame , -1, -1, 100, 0, 0, 20, 400\nvoice v01\n\x82\xA0\x82\xA2\nwrite 1\nsleep 300, 0\nend\n",
                     "300 key BACK\n+200 click 320 240\n");
  EXPECT_EQ(run.media_lines,
            (Lines{"[Media] wave WAVE\\v01.WAV once", "[Media] wave WAVE\\v01.WAV once", "[Media] wave stop"}));
  EXPECT_LE(FirstLoudFrame(run.sound), 50);
  EXPECT_NEAR(static_cast<double>(EndOfSound(run.sound)), static_cast<double>(MsToFrame(500)), kFrameSlack);
}

// `voice` in mode 2 waits for the voice's end or a click, which stops it; such a voice is not
// replayed by Backspace on the next page.
TEST_F(SoundGame, VoiceWaitEndsAtAClickAndIsNotReplayed) {
  SoundRun run = Run("#main\ncg_frame , -1, -1, 100, 0, 0, 20, 400\nvoice v01, 2\nprint \"waited\"\n\x82\xA0\nwrite 1\nend\n",
                     "300 click 320 240\n+100 key BACK\n+100 click 320 240\n");
  EXPECT_EQ(run.media_lines, (Lines{"[Media] wave WAVE\\v01.WAV once", "[Media] wave stop"}));
  EXPECT_NEAR(static_cast<double>(EndOfSound(run.sound)), static_cast<double>(MsToFrame(300)), kFrameSlack);
  EXPECT_NEAR(static_cast<double>(run.sound.size() / 2), static_cast<double>(MsToFrame(500)), kFrameSlack);
}

// `sleep -2` waits exactly for the effect's end; an effect stops a voice (one channel); while
// skip is held `voice` plays nothing.
TEST_F(SoundGame, ChannelWaitsAndSkip) {
  SoundRun run = Run(
      "#main\nvoice v01\nsleep 100, 0\nsound s01\nsleep -2, 0\nprint \"effect over\"\nsleep 200, 0\n"
      "voice v01\nsleep 200, 0\nend\n",
      "550 down CONTROL\n");
  EXPECT_EQ(run.media_lines, (Lines{"[Media] wave WAVE\\v01.WAV once", "[Media] wave WAVS\\s01.WAV once"}));
  EXPECT_NEAR(static_cast<double>(EndOfSound(run.sound)), static_cast<double>(MsToFrame(400)), kFrameSlack);
  EXPECT_NEAR(static_cast<double>(run.sound.size() / 2), static_cast<double>(MsToFrame(800)), kFrameSlack);
}

}  // namespace
