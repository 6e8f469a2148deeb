// tiptool through its command line: archives the engine reads, pictures in and out, errors.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "gfx/bitmap.h"
#include "host/state.h"
#include "media/archives.h"
#include "media/bmp_reader.h"
#include "media/resources.h"
#include "media/xl24.h"
#include "support/pictures.h"
#include "support/scratch_dir.h"

namespace {

struct Result {
  int status = -1;
  std::string out, err;
};

// Each test gets its own scratch directory. Run starts the tiptool binary through the shell and
// redirects its streams into out.txt and err.txt there. Those two files therefore stay in the
// directory after any Run, which the file count in the pack-refusal test depends on.
class TiptoolTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = scratch_.path(); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // The argument string reaches the shell as it stands, so the shell splits it into words. Output
  // goes to files rather than pipes and is read back only after the command has finished.
  Result Run(const std::string& arguments) {
    std::string command = std::string(TIPTOOL_EXE) + " " + arguments + " >" + Path("out.txt") +
                          " 2>" + Path("err.txt");
    int raw = std::system(command.c_str());
    Result result;
    // A child killed by a signal, or a failed system call, gives -1. No test expects -1, so a
    // crash fails every status check.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = Contents("out.txt");
    result.err = Contents("err.txt");
    return result;
  }

  // A file that does not exist gives an empty string, because the unopened stream copies nothing.
  std::string Contents(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  ScratchDir scratch_;
  std::filesystem::path dir_;
};

// The directory here has a 16-byte header and one 16-byte entry per member, so the data starts at
// 16 + 2 * 16 = 48. B.BMP's three bytes come first, which puts a.bmp at 51 and shows that pack
// keeps the command-line order.
TEST_F(TiptoolTest, PackWritesArchivesTheEngineReadsInTheGivenOrder) {
  std::filesystem::create_directories(Path("src"));
  std::filesystem::create_directories(Path("game"));
  Write("src/B.BMP", "bee");
  Write("src/a.bmp", "ay!");
  Result packed = Run("pbx pack " + Path("game/GRPH.PBX") + " " + Path("src/B.BMP") + " " + Path("src/a.bmp"));
  ASSERT_EQ(packed.status, 0) << packed.err;

  Result listed = Run("pbx list " + Path("game/GRPH.PBX"));
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.out, "B.BMP                   3             48\n"
                        "a.bmp                   3             51\n");

  // host::state is reset on both sides of this block so that the ProgramDir set here cannot leak
  // into later tests.
  host::state.Reset();
  host::state.ProgramDir = Path("game/");
  media::ResourcesStartup();
  std::vector<uint8_t> stream;
  // The engine finds GRPH\A.BMP as the member a.bmp of game/GRPH.PBX, so its member lookup ignores
  // case.
  ASSERT_TRUE(media::ReadResource("GRPH\\A", ".BMP", stream, 0, true));
  EXPECT_EQ(std::string(stream.begin(), stream.end()), "ay!");
  media::ResourcesShutdown();
  host::state.Reset();

  std::filesystem::create_directories(Path("out"));
  Result extracted = Run("pbx extract " + Path("game/GRPH.PBX") + " -o " + Path("out"));
  ASSERT_EQ(extracted.status, 0) << extracted.err;
  EXPECT_EQ(Contents("out/B.BMP"), "bee");
  EXPECT_EQ(Contents("out/a.bmp"), "ay!");
  // Naming a member the archive lacks fails with status 1 before any file is written.
  Result one = Run("pbx extract " + Path("game/GRPH.PBX") + " -o " + Path("out") + " NOPE.BMP");
  EXPECT_EQ(one.status, 1);
  EXPECT_NE(one.err.find("no member NOPE.BMP"), std::string::npos);
}

// There are four refusals: a 16-byte name (over the 12 allowed), an empty file, the same file
// twice, and a file that does not exist.
TEST_F(TiptoolTest, PackRefusesWhatTheEngineCouldNotFindAndLeavesNoArchive) {
  Write("LONGFILENAME.BMP", "x");
  Write("EMPTY.BMP", "");
  Write("X.BMP", "x");
  for (const std::string files : {"LONGFILENAME.BMP", "EMPTY.BMP", "X.BMP X.BMP", "MISSING.BMP"}) {
    std::string paths;
    std::istringstream words(files);
    for (std::string word; words >> word;) paths += " " + Path(word);
    Result result = Run("pbx pack " + Path("OUT.PBX") + paths);
    EXPECT_EQ(result.status, 1) << files;
    EXPECT_NE(result.err.find("tiptool: error: "), std::string::npos);
  }
  // The count of five is the three inputs plus out.txt and err.txt, so no OUT.PBX is left behind,
  // not even a partial one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 5);  // inputs + out/err
}

TEST_F(TiptoolTest, ListMarksHiddenAndDamagedMembersAndRejectsNonArchives) {
  // A 12-byte magic, a 4-byte word and three 16-byte entries make 64 (0x40) bytes before the data
  // "xxyy", so the file is 68 bytes long. The expected listing puts a.txt at 66 with 2 bytes.
  // C.TXT's word 0x100 lies past those 68 bytes.
  std::string archive("Pandora.box\0", 12);
  archive += std::string("\x40\0\0\0", 4);
  archive += std::string("A.TXT\0\0\0\0\0\0\0\x42\0\0\0", 16);
  archive += std::string("a.txt\0\0\0\0\0\0\0\x44\0\0\0", 16);
  archive += std::string("C.TXT\0\0\0\0\0\0\0\x00\x01\0\0", 16);
  archive += "xxyy";
  Write("D.PBX", archive);
  Result listed = Run("pbx list " + Path("D.PBX"));
  EXPECT_EQ(listed.status, 0);
  EXPECT_NE(listed.out.find("a.txt                   2             66  (hidden by an earlier member)"),
            std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("(unreadable)"), std::string::npos);
  // With no names given, extract writes only the first member of each name, so A.TXT gets "xx".
  // The status is still 1 because the damaged C.TXT is skipped.
  Result extracted = Run("pbx extract " + Path("D.PBX") + " -o " + Path(""));
  EXPECT_EQ(extracted.status, 1);
  EXPECT_EQ(Contents("A.TXT"), "xx");

  // The file is two bytes short of the 12-byte magic, so the directory cannot be read at all.
  Write("NOT.PBX", "Pandora.bo");
  Result bad = Run("pbx list " + Path("NOT.PBX"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("not a PBX archive"), std::string::npos);
}

// The output format follows the file extension, and upper-case .PNG is accepted too. Re-encoding
// the BMP and the PNG must reproduce the original XL24 byte for byte. This shows that both
// conversions keep every pixel of this Rgb24 picture and that encoding is deterministic.
TEST_F(TiptoolTest, Xl24RoundTripsThroughBmpAndPng) {
  const gfx::Bitmap picture = gfx_test::Painted(
      5, 3, [](int x, int y) { return x * 0x312 + y * 0x50000; }, gfx::PixelFormat::Rgb24);
  std::vector<uint8_t> xl24 = media::EncodeXL24(picture);
  Write("P.XL24", std::string(xl24.begin(), xl24.end()));
  ASSERT_EQ(Run("xl24 decode " + Path("P.XL24") + " " + Path("p.bmp")).status, 0);
  ASSERT_EQ(Run("xl24 decode " + Path("P.XL24") + " " + Path("p.PNG")).status, 0);
  std::string bmp = Contents("p.bmp");
  gfx::Bitmap decoded;
  ASSERT_TRUE(media::DecodeBmp(reinterpret_cast<const uint8_t*>(bmp.data()), bmp.size(), decoded));
  // Only one pixel is compared directly; the byte equality checked below covers the rest.
  EXPECT_EQ(decoded.pixel(4, 2), picture.pixel(4, 2));
  ASSERT_EQ(Run("xl24 encode " + Path("p.bmp") + " " + Path("FROM_BMP.XL24")).status, 0);
  ASSERT_EQ(Run("xl24 encode " + Path("p.PNG") + " " + Path("FROM_PNG.XL24")).status, 0);
  EXPECT_EQ(Contents("FROM_BMP.XL24"), Contents("P.XL24"));
  EXPECT_EQ(Contents("FROM_PNG.XL24"), Contents("P.XL24"));
}

// Help goes to standard output with status 0. Each error case below must exit with 1 and name its
// complaint on standard error.
TEST_F(TiptoolTest, HelpAndErrors) {
  for (const char* help : {"--help", "pbx --help", "pbx pack --help", "xl24 --help", "xl24 decode --help"}) {
    Result result = Run(help);
    EXPECT_EQ(result.status, 0) << help;
    EXPECT_NE(result.out.find("Usage: tiptool"), std::string::npos) << help;
  }
  Write("BAD.XL24", "XL24 but not much more");
  Write("TEXT.TXT", "hello");
  struct Case {
    std::string arguments, complaint;
  } cases[] = {
      {"", "Usage"},
      {"zip", "unknown group"},
      {"pbx", "needs a command"},
      {"pbx shuffle", "unknown pbx command"},
      {"pbx list", "takes one archive"},
      {"pbx list " + Path("NONE.PBX"), "cannot open"},
      {"xl24 decode " + Path("BAD.XL24") + " " + Path("o.png"), "not a valid XL24"},
      {"xl24 decode " + Path("BAD.XL24"), "takes an input and an output"},
      {"xl24 encode " + Path("TEXT.TXT") + " " + Path("o.XL24"), "neither a BMP nor a PNG"},
      {"xl24 decode " + Path("NONE.XL24") + " " + Path("o.gif"), "cannot open"},
  };
  for (const Case& c : cases) {
    Result result = Run(c.arguments);
    EXPECT_EQ(result.status, 1) << c.arguments;
    EXPECT_NE(result.err.find(c.complaint), std::string::npos) << c.arguments << ": " << result.err;
  }
  // A missing input reported "cannot open" for o.gif above, so the input is read before the output
  // name is judged. A valid 1x1 picture is therefore needed to reach the extension check.
  std::vector<uint8_t> xl24 = media::EncodeXL24(gfx::Bitmap(1, 1, gfx::PixelFormat::Rgb24));
  Write("ONE.XL24", std::string(xl24.begin(), xl24.end()));
  Result gif = Run("xl24 decode " + Path("ONE.XL24") + " " + Path("o.gif"));
  EXPECT_EQ(gif.status, 1);
  EXPECT_NE(gif.err.find("must end in .bmp or .png"), std::string::npos);
}

}  // namespace

#include "build_info.h"

namespace {

// The demo game is the engine's shop window: its scripts must check clean.
TEST_F(TiptoolTest, CheckFindsNothingInTheDemoGame) {
  // A clean game prints nothing at all and exits with 0.
  Result checked = Run(std::string("check ") + TIP_DEMO_DIR);
  EXPECT_EQ(checked.status, 0) << checked.err;
  EXPECT_EQ(checked.out, "");
}

// The expected findings are ordered by file name byte by byte, so "DATA/OTHER.TIP" sorts before
// "DATA/main.tip", then by line. cg_back bg1 draws nothing because GRPH/BG1.BMP matches ignoring
// case. The goto main that follows the closed two-line comment also draws nothing.
TEST_F(TiptoolTest, CheckListsEveryKindOfFindingByFileAndLine) {
  std::filesystem::create_directories(Path("game/DATA"));
  std::filesystem::create_directories(Path("game/GRPH"));
  Write("game/GRPH/BG1.BMP", "BM");
  Write("game/DATA/main.tip",
        "#main\n"
        "cg_back bg1\n"
        "cg_back bg2\n"
        "goto nowhere\n"
        "gosub start, other\n"
        "run start, absent\n"
        "frobnicate 1\n"
        "/* a comment\n"
        "   over two lines */ goto main\n"
        "#main\n");
  Write("game/DATA/OTHER.TIP",
        "#start\n"
        "goto main\n"
        "gosub start2\n"
        "run main\n"
        "cg_anime -1, 10, 10\n"
        "cg_anime 0, strip, 10, 10, 4, 4, -1, 0, 0, 100\n"
        "select_area 7, 0, 0, 10, 10, ZOOMED, 0, 0, 10, 10, , , -2\n"
        "/* never closed\n");
  Result checked = Run("check " + Path("game"));
  EXPECT_EQ(checked.status, 1) << checked.err;
  EXPECT_EQ(checked.out,
            "DATA/OTHER.TIP:3: 飛び先（ラベル名）が見付かりません: gosub start2\n"
            "DATA/OTHER.TIP:6: データ・ファイルが読み込めません: cg_anime strip (GRPH\\strip.BMP)\n"
            "DATA/OTHER.TIP:8: 注釈'/*'と対になる'*/'が見付かりません\n"
            "DATA/main.tip:3: データ・ファイルが読み込めません: cg_back bg2 (GRPH\\bg2.BMP)\n"
            "DATA/main.tip:4: 飛び先（ラベル名）が見付かりません: goto nowhere\n"
            "DATA/main.tip:6: スクリプト・ファイルが読み込めません: run start, absent\n"
            "DATA/main.tip:7: 文法に誤りがあります: frobnicate\n"
            "DATA/main.tip:10: 飛び先（ラベル）が２カ所以上あります: #main (first on line 1)\n");
}

// Findings as the engine raises them: macros are defined while the game runs, so a name that is
// no macro yet is no finding; a jump to a script name longer than 8 characters or a label longer
// than 32 fails however the files are named; line numbers are those of the engine's error
// report: lines ended by CR alone count, and an error in a line joined by a block comment is on
// the line where the joined line began.
TEST_F(TiptoolTest, CheckAgreesWithTheEngineOnMacrosNameLengthsAndLineNumbers) {
  std::filesystem::create_directories(Path("game/DATA"));
  Write("game/DATA/MAIN.TIP", "macro GREET, \"let x = 1\"\nint x\n#main\n@GREET\ngoto start, scene1\n"
                              "goto x, longname9\ngosub abcdefghijabcdefghijabcdefghijabc\n"
                              "#abcdefghijabcdefghijabcdefghijabc\n");
  Write("game/DATA/LONGNAME9.TIP", "#x\n");
  Write("game/DATA/SCENE1.TIP", "#start\r@GREET@\rmacro LATE, 2\rlet x = @LATE\rfrobnicate\r@\r");
  Write("game/DATA/SCENE2.TIP", "#start\nprint /* joins\n */ 1 /* never closed\nend\n");
  Result checked = Run("check " + Path("game"));
  EXPECT_EQ(checked.status, 1) << checked.err;
  EXPECT_EQ(checked.out,
            "DATA/MAIN.TIP:6: 文法に誤りがあります: goto x, longname9\n"
            "DATA/MAIN.TIP:7: 識別子が３２文字を越えてます: gosub abcdefghijabcdefghijabcdefghijabc\n"
            "DATA/SCENE1.TIP:5: 文法に誤りがあります: frobnicate\n"
            "DATA/SCENE1.TIP:6: 識別子が３２文字を越えてます\n"
            "DATA/SCENE2.TIP:2: 注釈'/*'と対になる'*/'が見付かりません\n");
}

// A directory holding no scripts is an error on standard error, not an empty list of findings.
TEST_F(TiptoolTest, CheckRefusesADirectoryWithoutScripts) {
  std::filesystem::create_directories(Path("empty"));
  Result checked = Run("check " + Path("empty"));
  EXPECT_EQ(checked.status, 1);
  EXPECT_NE(checked.err.find("no scripts"), std::string::npos) << checked.err;
}

// Each cell is drawn 40 pixels square, so the 24 x 16 map renders at 960 x 640. Pixel (x, y) of
// cell (4, 3) is compared with the sheet pixel at (x, 40 + y), which lies in the sheet's second
// row.
TEST_F(TiptoolTest, MapInfoAndRenderOfTheDemoTown) {
  const std::filesystem::path demo = std::filesystem::path(TIP_TEST_BINARY_DIR) / ".." / "demo-game";
  ASSERT_TRUE(std::filesystem::exists(demo / "DATA" / "TOWN.MAP")) << "the demo_game target builds " << demo;
  Result info = Run("map info " + (demo / "DATA" / "TOWN.MAP").string());
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(info.out, "size: 24 x 16 cells\nbase chips: TOWNCHIP\nmasked chips: TOWNMASK\nbackdrop: (none)\n"
                      "animation entries: 2\nevent cells:\n  (4, 3) event 1, entered\n");

  Result rendered = Run("map render " + demo.string() + " town " + Path("town.bmp"));
  ASSERT_EQ(rendered.status, 0) << rendered.err;
  const std::string bytes = Contents("town.bmp");
  gfx::Bitmap town, chips;
  ASSERT_TRUE(media::DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), town));
  std::ifstream sheet_file(demo / "DATA" / "TOWNCHIP.BMP", std::ios::binary);
  const std::string sheet((std::istreambuf_iterator<char>(sheet_file)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(media::DecodeBmp(reinterpret_cast<const uint8_t*>(sheet.data()), sheet.size(), chips));
  EXPECT_EQ(town.width(), 24 * 40);
  EXPECT_EQ(town.height(), 16 * 40);
  // The door (cell (4, 3)) is chip 8 of the base sheet: the first of its second row.
  for (const auto& [x, y] : {std::pair{5, 5}, std::pair{20, 30}})
    EXPECT_EQ(town.pixel(4 * 40 + x, 3 * 40 + y), chips.pixel(x, 40 + y));

  EXPECT_EQ(Run("map render " + demo.string() + " NOSUCH " + Path("x.png")).status, 1);
  // The bytes hold nothing after this leading text, so parsing reports the file as truncated.
  Write("bad.map", "MapData100");
  Result bad = Run("map info " + Path("bad.map"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("truncated"), std::string::npos) << bad.err;
}

}  // namespace
