// A video played through the executable: the snapshot at a given time shows that time's frame
// in its panel, the video's sound is in --audio-out where the pictures are, the [Media] lines,
// and the waits on a video (`sleep -3`, and `sleep` mode 3 letting a loop finish its pass, its
// panel staying until `video` with no name).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "support/png_reader.h"
#include "support/run_engine.h"
#include "support/scratch_dir.h"
#include "support/sound_samples.h"
#include "support/test_videos.h"

namespace {

namespace fs = std::filesystem;
using sound_test::EndOfSound;
using sound_test::FirstLoudFrame;
using sound_test::MsToFrame;

// 0x00BBGGRR of a pixel of a PNG snapshot; -1 when it cannot be read.
int64_t SnapshotPixel(const std::string& path, int x, int y) {
  const gfx::Bitmap shot = ReadPng(path);
  if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) return -1;
  return shot.pixel(x, y);
}

TEST(VideoGame, SnapshotsSoundTraceAndTheWaitsOnAVideo) {
  const ScratchDir scratch;
  const std::string game = scratch.Subdir("video-game");
  fs::create_directories(fs::path(game) / "DATA");
  // Ten frames of 160x120 at 10 frames a second with a tone: one second a pass.
  testvideo::Write(game + "/TONE.AVI", 10, 10, 160, 120, 22050);
  WriteTextFile(game + "/DATA/MAIN.TIP",
                "#main\n"
                "video TONE.AVI, 100, 50, 1\n"
                "sleep 0, 3\n"       // a click ends the wait; the pass then plays to its end
                "print \"pass over\"\n"
                "sleep 300, 0\n"     // the stopped video's last frame stays
                "video\n"
                "sleep 200, 0\n"
                "video TONE.AVI, -1, 0, 0\n"
                "sleep -3, 0\n"      // until the video has ended
                "print \"ended\"\n"
                "end\n");
  WriteTextFile(game + "/input.txt",
                "1250 click 5 5\n"
                "1550 snapshot second_pass.png\n"
                "2150 snapshot stopped.png\n"
                "2400 snapshot removed.png\n"
                "3050 snapshot whole.png\n");
  const std::string out = game + "/out.wav";
  EngineRun run = RunEngine({"Debug", "--headless", "--trace", "--trace-media", "--audio-out", out, "--input",
                             game + "/input.txt", "--snapshot-dir", game, "--max-ms", "20000", game});
  EXPECT_EQ(run.status, 0) << run.errors;
  std::vector<std::string> lines;
  std::stringstream printed(run.output);
  for (std::string line; std::getline(printed, line);)
    if (line.rfind("######## load", 0) != 0) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"[Media] video TONE.AVI 100,50 160x120 loop", "pass over",
                                             "[Media] video TONE.AVI 0,0 640x480 once", "ended",
                                             "[Warning] スクリプト実行が無事終了しました"}));

  EXPECT_EQ(SnapshotPixel(game + "/second_pass.png", 180, 110), testvideo::ColourOfFrame(5));
  EXPECT_EQ(SnapshotPixel(game + "/second_pass.png", 99, 110), 0);
  EXPECT_EQ(SnapshotPixel(game + "/stopped.png", 180, 110), testvideo::ColourOfFrame(9));
  EXPECT_EQ(SnapshotPixel(game + "/removed.png", 180, 110), 0);
  // The second video started at 2500: 550 ms in, stretched over the window.
  EXPECT_EQ(SnapshotPixel(game + "/whole.png", 639, 479), testvideo::ColourOfFrame(5));

  // The tone sounds with the pictures: 0-2000 ms (two passes) and 2500-3500 ms.
  const std::vector<int16_t> sound = sound_test::ReadRenderedWave(out);
  constexpr double kSlack = 100;
  EXPECT_NEAR(static_cast<double>(FirstLoudFrame(sound)), 0, kSlack);
  EXPECT_NEAR(static_cast<double>(EndOfSound(sound, 0, MsToFrame(2400))), static_cast<double>(MsToFrame(2000)), kSlack);
  EXPECT_NEAR(static_cast<double>(FirstLoudFrame(sound, MsToFrame(2100))), static_cast<double>(MsToFrame(2500)), kSlack);
  EXPECT_NEAR(static_cast<double>(EndOfSound(sound)), static_cast<double>(MsToFrame(3500)), kSlack);
}

// Closing the window while a statement waits on its video: the video is still playing when the
// program ends, so no stop line is printed.
TEST(VideoGame, ClosingDuringAWaitedVideoPrintsNoStop) {
  const ScratchDir scratch;
  const std::string game = scratch.Subdir("video-close");
  fs::create_directories(fs::path(game) / "DATA");
  testvideo::Write(game + "/TONE.AVI", 10, 10, 160, 120, 22050);
  WriteTextFile(game + "/DATA/MAIN.TIP", "#main\nvideo TONE.AVI, -1, -1, 2, 0\nend\n");
  WriteTextFile(game + "/input.txt", "300 close\n");
  EngineRun run = RunEngine({"--headless", "--trace", "--trace-media", "--input", game + "/input.txt", game});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, "[Media] video TONE.AVI 0,0 640x480 once\n[Exit] 終了しますか？\n");
}

}  // namespace
