// History variables survive restarts in the flag file, and a changed set of them starts over.
#include <gtest/gtest.h>

#include <string>

#include "support/run_engine.h"
#include "support/scratch_dir.h"

namespace {

const char* kScript =
    "hist seen, 0, 0, 255\n"
    "hist big, 0, 0, 100000\n"
    "int plain, 9\n"
    "#main\n"
    "print \"seen\", seen\n"
    "print \"big\", big\n"
    "let seen = seen + 5\n"
    "let big = 70000\n"
    "let big = 3\n";

std::string History(const std::string& game) { return ReadTextFile(game + "/FLAG0000").substr(64); }

TEST(HistoryTest, SurvivesRestartsInTheFlagFile) {
  const ScratchDir scratch;
  const std::string game = scratch.Subdir("history-game");
  WriteTextFile(game + "/DATA/MAIN.TIP", kScript);
  const char* end = "[Warning] スクリプト実行が無事終了しました\n";
  const std::string load = "######## load Script = main ########\n";

  EngineRun run = RunEngine({"Debug", "--headless", "--trace", game});
  EXPECT_EQ(run.output, load + "seen0 ( 0x0 )\nbig0 ( 0x0 )\n" + end);
  // One byte for seen, four for big (70000 = 0x11170; the later 3 is smaller and not stored).
  EXPECT_EQ(ReadTextFile(game + "/FLAG0000").size(), 69u);
  EXPECT_EQ(History(game), std::string("\x05\x70\x11\x01\x00", 5));

  run = RunEngine({"Debug", "--headless", "--trace", game});
  EXPECT_EQ(run.output, load + "seen5 ( 0x5 )\nbig70000 ( 0x11170 )\n" + end);
  EXPECT_EQ(History(game), std::string("\x0A\x70\x11\x01\x00", 5));

  // Another history declaration changes the block's size: every value starts from zero once.
  WriteTextFile(game + "/DATA/MAIN.TIP", std::string("hist extra\n") + kScript);
  run = RunEngine({"Debug", "--headless", "--trace", game});
  EXPECT_EQ(run.output, load + "seen0 ( 0x0 )\nbig0 ( 0x0 )\n" + end);
  EXPECT_EQ(History(game), std::string("\x00\x00\x00\x80\x05\x70\x11\x01\x00", 9));
}

}  // namespace
