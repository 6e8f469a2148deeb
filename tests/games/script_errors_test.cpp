// Each script error ends the program with its report in the error box and exit status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_dir.h"

namespace {

// One script of a case, written as DATA/<name>.TIP with its text unchanged, so raw bytes and CRLF
// line ends reach the engine exactly as given.
struct ScriptFile {
  const char* name;
  const char* text;
};

// One error game: the script files it starts with and the complete trace the run must print before
// it ends.
struct ErrorGame {
  const char* name;
  // May be empty: then no MAIN.TIP exists, and the report says where the error happened could not
  // be found.
  std::vector<ScriptFile> files;
  // Compared with exact equality, so every load banner and every print before the error must
  // appear, in order.
  const char* output;  // the whole trace
};

const ErrorGame kGames[] = {
    {"expression_in_line_12_of_a_scene",
     {{"MAIN", "#main\ngoto s, SCENE\n"},
      {"SCENE", "#s\n\n\n\n\n\n\n\n\n\n\nlet x = 1 +\n"}},
     "######## load Script = main ########\n"
     "######## load Script = SCENE ########\n"
     "[Error] TIP Error\nFile: SCENE   LineNo. 12\n式に誤りがあります\nv\nlet x = 1 +\n"},
    {"undefined_statement_shows_the_physical_line",
     {{"MAIN", "#main\r\n/* one\r\ntwo\r\nthree */\r\nfoo ; a comment\r\n"}},
     "######## load Script = main ########\n"
     "[Error] TIP Error\nFile: main   LineNo. 5\n文法に誤りがあります\nv\nfoo ; a comment\n"},
    {"missing_resident_script", {}, "[Error] TIP Error\nエラーが発生した位置を検出出来ませんでした\n"
                                    "常駐スクリプト・ファイル(main.tip)が読み込めません\n"},
    {"missing_scene_file_reloads_the_current_one",
     {{"MAIN", "#main\ngoto s, SCENE\n"}, {"SCENE", "#s\nprint here\ngoto x, NOFILE\n"}},
     "######## load Script = main ########\n"
     "######## load Script = SCENE ########\n"
     "here\n"
     "######## load Script = SCENE ########\n"
     "[Error] TIP Error\nFile: SCENE   LineNo. 3\nスクリプト・ファイルが読み込めません\nv\ngoto x, NOFILE\n"},
    {"missing_label",
     {{"MAIN", "#main\n  gosub nowhere\n"}},
     "######## load Script = main ########\n"
     "[Error] TIP Error\nFile: main   LineNo. 2\n飛び先（ラベル名）が見付かりません\nv\n  gosub nowhere\n"},
    {"duplicate_label",
     {{"MAIN", "#main\ngoto twice\n#twice\n#twice\n"}},
     "######## load Script = main ########\n"
     "[Error] TIP Error\nFile: main   LineNo. 2\n飛び先（ラベル）が２カ所以上あります\nv\ngoto twice\n"},
    {"unclosed_comment_in_the_first_pass",
     {{"MAIN", "int a\nint b /* never\nclosed\n#main\nprint no\n"}},
     "######## load Script = main ########\n"
     "[Error] TIP Error\nFile: main   LineNo. 2\n注釈'/*'と対になる'*/'が見付かりません\nv\nint b /* never\n"},
    {"history_variable_in_a_scene",
     {{"MAIN", "#main\ngoto s, SCENE\n"}, {"SCENE", "#s\nhist h\n"}},
     "######## load Script = main ########\n"
     "######## load Script = SCENE ########\n"
     "[Error] TIP Error\nFile: SCENE   LineNo. 2\n非常駐スクリプト中でヒストリ変数宣言は出来ません\nv\nhist h\n"},
    {"nesting_too_deep",
     {{"MAIN", "#main\n#down\ngosub down\n"}},
     "######## load Script = main ########\n"
     "[Error] TIP Error\nFile: main   LineNo. 3\nサブルーチンへのネスティングが多過ぎます\nv\ngosub down\n"},
    {"division_by_zero_after_a_print",
     {{"MAIN", "int z\n#main\nprint \"z is\", z\nlet z = 10 / z\n"}},
     "######## load Script = main ########\n"
     "z is0 ( 0x0 )\n"
     "[Error] TIP Error\nFile: main   LineNo. 4\n０（ゼロ）除算が発生しました\nv\nlet z = 10 / z\n"},
    {"japanese_text_in_the_offending_line",
     {{"MAIN", "#main\nprint \"\x93\xFA\x96\x7B\x8C\xEA\" 1 +\n"}},
     "######## load Script = main ########\n"
     "[Error] TIP Error\nFile: main   LineNo. 2\n式に誤りがあります\nv\nprint \"日本語\" 1 +\n"},
};

TEST(ScriptErrorsTest, ReportsEndTheProgramWithStatus2) {
  const ScratchDir scratch;
  // Each case writes to its own scratch subfolder named after the case, so the files of one case
  // never reach another.
  for (const ErrorGame& g : kGames) {
    // Labels any failing expectation with the case name, since all cases share this one test.
    SCOPED_TRACE(g.name);
    const std::string game = scratch.Subdir(std::string("error-") + g.name);
    for (const ScriptFile& file : g.files)
      WriteTextFile(game + "/DATA/" + file.name + ".TIP", file.text);
    // No --input is given: each script must stop on its error by itself.
    const EngineRun run = RunEngine({"Debug", "--headless", "--trace", game});
    EXPECT_EQ(run.output, g.output);
    // Status 2 marks an ending by error; the engine's error stream is shown when the status
    // differs.
    EXPECT_EQ(run.status, 2) << run.errors;
  }
}

}  // namespace
