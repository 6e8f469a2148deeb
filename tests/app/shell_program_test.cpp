// The shell through the executable: menu commands arriving while a page waits, the modal
// windows on the trace, the desktop size and the version.
#include <gtest/gtest.h>

#include "support/run_engine.h"

namespace {

std::string MakeGame(const std::string& name) {
  std::string game = FreshDirectory(name);
  WriteTextFile(game + "/DATA/MAIN.TIP",
                "#main\nprint \"before\"\ncg_frame , , , , 0, 0, 100, 100, 100, 120\n\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\nwrite\nprint \"after\"\nend\n");
  return game;
}

EngineRun Play(const std::string& game, const std::string& input, std::vector<std::string> extra = {}) {
  WriteTextFile(game + "/input.txt", input);
  std::vector<std::string> args = {"Debug", "--headless", "--trace", "--input", game + "/input.txt"};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(game);
  return RunEngine(args);
}

TEST(ShellProgramTest, MenuCommandsMidWaitOpenWindowsAndReturnToTheTitle) {
  std::string game = MakeGame("shell-mid-wait");
  EngineRun run = Play(game,
                       "100 menu MHabou\n+50 menu MHabou\n+50 key RETURN\n+50 menu MHinfo\n"
                       "+50 menu MGtitl\n+500 close\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output,
            "######## load Script = main ########\nbefore\n"
            "[Window] バージョン情報\n"  // the second menu line arrives while it is up: nothing
            "[Warning] 追加情報はありません\n"
            "[Question] タイトルへ戻りますか？\n"
            "######## load Script = main ########\nbefore\n"
            "[Exit] 終了しますか？\n");
}

TEST(ShellProgramTest, ReadmeOpensTheViewerAndCloseShutsItFirst) {
  std::string game = MakeGame("shell-readme");
  WriteTextFile(game + "/README.TXT", "about this game\r\n");
  EngineRun run = Play(game, "100 menu MHinfo\n+50 close\n+50 key RETURN\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output,
            "######## load Script = main ########\nbefore\n[Window] 追加情報その他\nafter\n"
            "[Warning] スクリプト実行が無事終了しました\n");
}

TEST(ShellProgramTest, SmallDesktopKeepsFullScreenAndTheRecordSaysWindowed) {
  std::string game = MakeGame("shell-desktop");
  EngineRun run = Play(game, "100 menu MSMful\n+10 close\n", {"--desktop", "640x480"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(static_cast<unsigned char>(ReadTextFile(game + "/FLAG0000").at(1)), 0);  // disabled
  run = Play(game, "100 menu MSMful\n+10 close\n");
  EXPECT_EQ(static_cast<unsigned char>(ReadTextFile(game + "/FLAG0000").at(1)), 1);
}

TEST(ShellProgramTest, VersionOptionPrintsTheVersion) {
  EngineRun run = RunEngine({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.rfind("tipengine ", 0), 0u) << run.output;
  EXPECT_EQ(RunEngine({"--headless", "--desktop", "12x"}).status, 1);
}

}  // namespace
