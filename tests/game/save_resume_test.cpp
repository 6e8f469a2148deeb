// A game saved between scenes is written byte for byte as the slot file keeps it, and a later
// start that loads it continues at the saved scene with the saved variables.
#include <gtest/gtest.h>

#include <string>

#include "host/text_encoding.h"
#include "support/run_engine.h"
#include "support/scratch_dir.h"

namespace {

// Row 3 of the slot screen drawn without its pictures: x 63-576, y 174-191.
constexpr const char* kChooseRow3 = "100 click 100 180\n";

void PutSjis(const std::string& path, const std::string& utf8) { WriteTextFile(path, host::Utf8ToSjis(utf8)); }

TEST(SaveResumeTest, SceneSaveBytesThenLoadContinuesTheScene) {
  const ScratchDir scratch;
  const std::string game = scratch.Subdir("save-resume-game");
  PutSjis(game + "/DATA/MAIN.TIP",
          "hist runs, 0, 0, 255\n"
          "int a, 0, 0, 255\n"
          "int b, 0, 0, 100000\n"
          "#main\n"
          "let runs = runs + 1\n"
          "if runs > 1 goto offer\n"
          "let a = 7\n"
          "let b = 70000\n"
          "run saved, scene1, 1, \"駅前の広場で待ち合わせ\"\n"
          "#offer\n"
          "run main, , 2\n");
  PutSjis(game + "/DATA/SCENE1.TIP",
          "#saved\n"
          "print \"a\", a\n"
          "print \"b\", b\n"
          "end\n");
  const std::string input = game + "/input.txt";
  WriteTextFile(input, kChooseRow3);
  const std::string printed = "a7 ( 0x7 )\nb70000 ( 0x11170 )\n";

  EngineRun run = RunEngine({"Debug", "--headless", "--trace", "--input", input, game});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find(printed), std::string::npos) << run.output;

  std::string header(128, '\0');
  header[0] = static_cast<char>(250);
  header.replace(48, 6, "scene1");
  header.replace(64, 5, "saved");
  const std::string place = host::Utf8ToSjis("駅前の広場で待");  // cut to 14 bytes
  header.replace(96, place.size(), place);
  const std::string body("\x05\x00\x00\x00" "\x07" "\x70\x11\x01\x00", 9);
  EXPECT_EQ(ReadTextFile(game + "/FLAG0003"), header + body);
  EXPECT_EQ(ReadTextFile(game + "/FLAG0000").substr(64), std::string("\x01", 1));  // written with the save

  // The second start offers loading; the same row brings back the saved scene and variables.
  run = RunEngine({"Debug", "--headless", "--trace", "--input", input, game});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find(printed), std::string::npos) << run.output;
}

TEST(SaveResumeTest, AMapSaveWhoseMapIsGoneEndsWithTheRestoreError) {
  const ScratchDir scratch;
  const std::string game = scratch.Subdir("save-resume-missing-map");
  PutSjis(game + "/DATA/MAIN.TIP", "int a, 0, 0, 255\n#main\nrun main, , 2\n");
  std::string header(128, '\0');
  header[0] = static_cast<char>(250);
  header.replace(32, 5, "NOMAP");
  std::string body("\x01\x00\x00\x00" "\x05", 5);                     // V = 1, a = 5
  body += std::string(16, '\0') + std::string(64 + 1056, '\0') + std::string(8, '\0');  // no cells, sheets or characters
  WriteTextFile(game + "/FLAG0001", header + body);
  const std::string input = game + "/input.txt";
  WriteTextFile(input, "100 click 100 133\n");  // row 1
  const EngineRun run = RunEngine({"Debug", "--headless", "--trace", "--input", input, game});
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("セーブ・ファイルの読み込みに失敗しました"), std::string::npos) << run.output;
}

}  // namespace
