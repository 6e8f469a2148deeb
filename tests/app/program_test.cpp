// The program through the executable: bad command lines and failed starts, the flag file,
// repeatable runs and their snapshots, and the guard against a second copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/instance_guard.h"
#include "support/run_engine.h"
#include "support/scratch_dir.h"

namespace {

// The trace line a finished script ends with; tests compare whole outputs against it.
constexpr const char* kEndMessage = "[Warning] スクリプト実行が無事終了しました\n";

TEST(ProgramTest, BadCommandLinesExitWithOneAndSayWhy) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("bad-cli");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Each case must exit with status 1 and name its fault on standard error. /dev/zero and a
  // directory fail as input files that are not regular, and no directory can be made under
  // /dev/null.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--headless", "/no/such/game"}, "does not exist"},
      {{"--headless", "/dev/null"}, "the game directory /dev/null is not a directory"},
      {{"--headless", "--input", "/no/such/input", game}, "cannot read the input file"},
      {{"--headless", "--scale", "9", game}, "--scale"},
      {{"--headless", ""}, "must not be an empty name"},
      {{"--headless", "--input", "/dev/zero", game}, "not a regular file"},
      {{"--headless", "--input", game, game}, "not a regular file"},
      {{"--headless", "--snapshot-dir", "/dev/null/shots", game}, "cannot create the snapshot directory"},
  };
  for (const Case& c : cases) {
    EngineRun run = RunEngine(c.args);
    EXPECT_EQ(run.status, 1) << c.says;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  }
}

// A bad line of the input file ends the run before it starts, naming the line.
TEST(ProgramTest, BadInputLinesAreNamed) {
  const ScratchDir scratch;
  struct Case {
    std::string input;
    const char* says;
  };
  const Case cases[] = {
      {"100 click 1 2\n200 wiggle\n", "line 2: unknown event 'wiggle'"},
      {"0 close\n" + std::string(100000, ' ') + "\n", "line 2: longer than"},
  };
  for (const Case& c : cases) {
    const std::string game = scratch.Subdir("bad-input");
    WriteTextFile(game + "/input.txt", c.input);
    EngineRun run = RunEngine({"--headless", "--input", game + "/input.txt", game});
    EXPECT_EQ(run.status, 1) << c.says;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  }
}

TEST(ProgramTest, MissingJapaneseFontEndsTheStartNamingThePackage) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("no-fonts");
  // FONTCONFIG_FILE points fontconfig at an empty font directory, so no Japanese font is found and
  // the start fails naming fonts-ipafont-gothic. The variable is removed afterwards so that later
  // tests see the usual fonts.
  std::filesystem::create_directories(game + "/fonts");
  WriteTextFile(game + "/fonts.conf", "<?xml version=\"1.0\"?><fontconfig><dir>" + game +
                                          "/fonts</dir><cachedir>" + game + "</cachedir></fontconfig>\n");
  setenv("FONTCONFIG_FILE", (game + "/fonts.conf").c_str(), 1);
  EngineRun run = RunEngine({"--headless", game});
  unsetenv("FONTCONFIG_FILE");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("fonts-ipafont-gothic"), std::string::npos) << run.errors;
}

// A script larger than any script can be (sparse here) fails to load as a missing one does.
TEST(ProgramTest, OversizedResidentScriptFailsToLoad) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("huge-script");
  WriteTextFile(game + "/DATA/MAIN.TIP", "#main\nend\n");
  // Extends the file to 16 MiB plus one byte without writing data. The run ends with status 2, and
  // the trace carries the resident-script load message.
  ASSERT_EQ(::truncate((game + "/DATA/MAIN.TIP").c_str(), (int64_t{16} << 20) + 1), 0);
  EngineRun run = RunEngine({"Debug", "--headless", "--trace", game});
  EXPECT_EQ(run.status, 2) << run.errors;
  EXPECT_NE(run.output.find("常駐スクリプト・ファイル(main.tip)が読み込めません"), std::string::npos) << run.output;
}

TEST(ProgramTest, GameWithNothingToRunEndsWithTheEndMessageAndWritesTheFlagFile) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("empty-game");
  WriteTextFile(game + "/DATA/MAIN.TIP", "#main\nend\n");
  EngineRun run = RunEngine({"Debug", "--headless", "--trace", game});
  EXPECT_EQ(run.status, 0) << run.errors;
  // The trace holds only the load line and the end message; the flag file is 64 bytes and begins
  // with 218.
  EXPECT_EQ(run.output, std::string("######## load Script = main ########\n") + kEndMessage);
  std::string flags = ReadTextFile(game + "/FLAG0000");
  ASSERT_EQ(flags.size(), 64u);
  EXPECT_EQ(static_cast<unsigned char>(flags[0]), 218);
}

TEST(ProgramTest, SaveDirectoryTakesTheFlagFile) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("save-dir-game");
  // The save directory, one level deeper than an existing one, is created by the run, and the flag
  // file in the game directory reads as empty.
  std::string saves = scratch.Subdir("save-dir-saves") + "/deeper";
  WriteTextFile(game + "/DATA/MAIN.TIP", "#main\nend\n");
  EngineRun run = RunEngine({"--headless", "--save-dir", saves, game});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadTextFile(saves + "/FLAG0000").size(), 64u);
  EXPECT_EQ(ReadTextFile(game + "/FLAG0000"), "");
}

// The game ends as usual, without a box, but standard error names the file and the reason.
TEST(ProgramTest, UnwritableFlagFileIsReportedOnStandardError) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("flag-unwritable");
  WriteTextFile(game + "/DATA/MAIN.TIP", "#main\nend\n");
  std::string saves = scratch.Subdir("flag-unwritable-saves");
  // A file inside FLAG0000 makes that path a directory, so writing the flag file fails, yet the
  // run still ends with status 0.
  WriteTextFile(saves + "/FLAG0000/in-the-way", "a directory where the file should go");
  EngineRun run = RunEngine({"--headless", "--save-dir", saves, game});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.errors.find("FLAG0000 could not be written ("), std::string::npos) << run.errors;
}

TEST(ProgramTest, RunsAreRepeatableTraceForTraceAndSnapshotForSnapshot) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("repeatable-game");
  // The script prints rnd values, so equal traces across two runs show that the random numbers
  // repeat from run to run. The snapshot taken at time 0 must also be the same bytes both times,
  // and substr(1, 3) checks the "PNG" of its signature.
  WriteTextFile(game + "/DATA/MAIN.TIP", "#main\nprint \"hello\", rnd(1000)\nprint \"again\", rnd(1000)\nend\n");
  WriteTextFile(game + "/input.txt", "0 snapshot first.png\n");
  std::string outputs[2], pictures[2];
  for (int i = 0; i < 2; ++i) {
    std::string shots = scratch.Subdir("repeatable-shots-" + std::to_string(i));
    EngineRun run = RunEngine({"Debug", "--headless", "--trace", "--input", game + "/input.txt",
                               "--snapshot-dir", shots, game});
    EXPECT_EQ(run.status, 0) << run.errors;
    outputs[i] = run.output;
    pictures[i] = ReadTextFile(shots + "/first.png");
  }
  EXPECT_NE(outputs[0].find("hello"), std::string::npos) << outputs[0];
  EXPECT_EQ(outputs[0], outputs[1]);
  ASSERT_GT(pictures[0].size(), 8u);
  EXPECT_EQ(pictures[0].substr(1, 3), "PNG");
  EXPECT_EQ(pictures[0], pictures[1]);
}

TEST(ProgramTest, SnapshotsGoIntoACreatedDirectoryAndAFailedOneEndsWithOne) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("snapshot-dir-game");
  WriteTextFile(game + "/DATA/MAIN.TIP", "#main\nend\n");
  WriteTextFile(game + "/good.txt", "0 snapshot first.png\n");
  // Two missing levels of the snapshot directory are created by the run.
  std::string shots = scratch.Subdir("snapshot-dir-shots") + "/made/here";
  EngineRun run = RunEngine({"--headless", "--input", game + "/good.txt", "--snapshot-dir", shots, game});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadTextFile(shots + "/first.png").substr(1, 3), "PNG");

  std::filesystem::create_directories(shots + "/taken");  // a directory where the file should go
  WriteTextFile(game + "/bad.txt", "0 snapshot taken\n");
  run = RunEngine({"--headless", "--input", game + "/bad.txt", "--snapshot-dir", shots, game});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("could not be written"), std::string::npos) << run.errors;
}

// A sound record that cannot be opened is a failed start: the game does not run without it.
TEST(ProgramTest, UnopenableSoundRecordEndsTheStartBeforeTheGame) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("audio-out-game");
  WriteTextFile(game + "/DATA/MAIN.TIP", "#main\nprint \"ran\"\nend\n");
  // The sound record path lies under /dev/null, so it cannot be opened. Nothing is printed,
  // standard error carries exactly one line, and no flag file appears because the game never ran.
  EngineRun run = RunEngine({"Debug", "--headless", "--trace", "--audio-out", "/dev/null/sound.wav", game});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "tipengine: the sound record /dev/null/sound.wav could not be opened\n");
  EXPECT_FALSE(std::filesystem::exists(game + "/FLAG0000"));
}

TEST(ProgramTest, SecondWindowedCopyEndsSilentlyButHeadlessRunsAreExempt) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("second-copy");
  WriteTextFile(game + "/DATA/MAIN.TIP", "#main\nend\n");
  // The instance lock lives in the runtime directory: a private one keeps a game the user is
  // playing on this machine out of the test.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string user_runtime = runtime ? runtime : "";
  ::setenv("XDG_RUNTIME_DIR", scratch.Subdir("runtime").c_str(), 1);
  // Holding the guard in this process makes a windowed engine see a running copy, and the dummy
  // video driver lets that windowed run start without a display.
  ASSERT_TRUE(app::AcquireInstanceGuard("Tallowmark_Quornhaven"));
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  EngineRun windowed = RunEngine({game});
  // The windowed copy ends with status 0 and no output, without writing the flag file.
  EXPECT_EQ(windowed.status, 0);
  EXPECT_EQ(windowed.output + windowed.errors, "");
  EXPECT_EQ(ReadTextFile(game + "/FLAG0000"), "");  // the game never started
  // The headless run goes ahead despite the held guard and writes all 64 bytes of the flag file.
  EngineRun headless = RunEngine({"--headless", game});
  EXPECT_EQ(headless.status, 0) << headless.errors;
  EXPECT_EQ(ReadTextFile(game + "/FLAG0000").size(), 64u);
  app::ReleaseInstanceGuard();
  // Restores the user's runtime directory, or removes the variable if there was none.
  if (runtime) ::setenv("XDG_RUNTIME_DIR", user_runtime.c_str(), 1);
  else ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
