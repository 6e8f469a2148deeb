// The shell through the executable: menu commands arriving while a page waits, the modal
// windows on the trace, the desktop size and the version.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/run_engine.h"
#include "support/scratch_dir.h"

namespace {

std::string MakeGame(const ScratchDir& scratch, const std::string& name) {
  std::string game = scratch.Subdir(name);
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
  const ScratchDir scratch;
  std::string game = MakeGame(scratch, "shell-mid-wait");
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

// Commands in the middle of a slow effect: the window modes, the date display and the version
// dialog work, and the effect then ends as drawn.
TEST(ShellProgramTest, CommandsDuringAnEffectWorkAndTheEffectEnds) {
  const ScratchDir scratch;
  std::string game = scratch.Subdir("shell-effect");
  WriteTextFile(game + "/DATA/MAIN.TIP",
                "#main\nprint \"before\"\ndraw 3, 2000\nprint \"after\"\nend\n");
  EngineRun run = Play(game,
                       "300 menu MSMful\n+10 menu MSIonn\n"
                       "+10 menu MHabou\n+10 key ESCAPE\n+10 menu MSMwin\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output,
            "######## load Script = main ########\nbefore\n[Window] バージョン情報\nafter\n"
            "[Warning] スクリプト実行が無事終了しました\n");
  std::string flags = ReadTextFile(game + "/FLAG0000");
  ASSERT_EQ(flags.size(), 64u);
  EXPECT_EQ(static_cast<unsigned char>(flags[1]), 0);   // back to the window
  EXPECT_EQ(static_cast<unsigned char>(flags[13]), 3);  // the date and place display on
}

TEST(ShellProgramTest, ReadmeOpensTheViewerAndCloseShutsItFirst) {
  const ScratchDir scratch;
  std::string game = MakeGame(scratch, "shell-readme");
  WriteTextFile(game + "/README.TXT", "about this game\r\n");
  EngineRun run = Play(game, "100 menu MHinfo\n+50 close\n+50 key RETURN\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output,
            "######## load Script = main ########\nbefore\n[Window] 追加情報その他\nafter\n"
            "[Warning] スクリプト実行が無事終了しました\n");
}

TEST(ShellProgramTest, SmallDesktopKeepsFullScreenAndTheRecordSaysWindowed) {
  const ScratchDir scratch;
  std::string game = MakeGame(scratch, "shell-desktop");
  EngineRun run = Play(game, "100 menu MSMful\n+10 close\n", {"--desktop", "640x480"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(static_cast<unsigned char>(ReadTextFile(game + "/FLAG0000").at(1)), 0);  // disabled
  run = Play(game, "100 close\n", {"--fullscreen"});  // for this run only
  EXPECT_EQ(static_cast<unsigned char>(ReadTextFile(game + "/FLAG0000").at(1)), 0);
  run = Play(game, "100 menu MSMful\n+10 close\n");
  EXPECT_EQ(static_cast<unsigned char>(ReadTextFile(game + "/FLAG0000").at(1)), 1);
}

// Back to the title while the slot screen that a `run` offers is up: the title, not the next scene.
TEST(ShellProgramTest, BackToTitleFromAnOfferedSlotScreenGoesToTheTitle) {
  const ScratchDir scratch;
  for (const char* mode : {"1", "2"}) {
    std::string game = scratch.Subdir(std::string("shell-slot-title-") + mode);
    WriteTextFile(game + "/DATA/MAIN.TIP",
                  std::string("#main\nprint \"main\"\nrun next, , ") + mode + "\n#next\nprint \"next\"\nend\n");
    EngineRun run = Play(game, "100 menu MGtitl\n+100 key ESCAPE\n+100 close\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output,
              "######## load Script = main ########\nmain\n[Question] タイトルへ戻りますか？\n"
              "######## load Script = main ########\nmain\nnext\n"
              "[Warning] スクリプト実行が無事終了しました\n")
        << "run mode " << mode;
  }
}

TEST(ShellProgramTest, VersionOptionPrintsTheVersion) {
  EngineRun run = RunEngine({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.rfind("tipengine ", 0), 0u) << run.output;
  EXPECT_EQ(RunEngine({"--headless", "--desktop", "12x"}).status, 1);
}

}  // namespace

namespace {

// cmake --install puts the programs, the demo, the desktop entry, the icon and the manual pages
// under the prefix, and the installed engine plays the installed demo without being told where.
TEST(ShellProgramTest, InstalledEngineFindsItsDemo) {
  const ScratchDir scratch;
  std::string prefix = scratch.Subdir("install-prefix");
  std::string command = "cmake --install \"" TIP_BUILD_DIR "\" --prefix \"" + prefix + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* file : {"/bin/tipengine", "/bin/tiptool", "/share/applications/tipengine.desktop",
                           "/share/icons/hicolor/64x64/apps/tipengine.png", "/share/man/man6/tipengine.6",
                           "/share/man/man1/tiptool.1", "/share/tipengine/demo/DATA/MAIN.TIP"})
    EXPECT_TRUE(std::filesystem::exists(prefix + file)) << file;
  std::string saves = scratch.Subdir("install-saves");
  // Long enough for the demo's opening logo (7160 ms) before the resident script loads.
  std::string run = "\"" + prefix + "/bin/tipengine\" Debug --headless --trace --max-ms 8000 --save-dir \"" +
                    saves + "\" > \"" + saves + "/out.txt\"";
  EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 3);
  EXPECT_EQ(ReadTextFile(saves + "/out.txt").rfind("######## load Script = main ########\n", 0), 0u);
}

}  // namespace
