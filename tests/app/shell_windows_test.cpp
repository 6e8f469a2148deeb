// The version dialog's labels, the information viewer's text and outcomes, the volume levels'
// file, and the modal frame around the shell's windows.
#include "app/info_viewer.h"
#include "app/menu_commands.h"
#include "app/screenshot.h"
#include "app/shell_fixture.h"
#include "app/version_dialog.h"
#include "app/volume_window.h"
#include "game/state.h"
#include "host/debug_sink.h"
#include "host/keyboard.h"
#include "host/shell_windows.h"
#include "host/state.h"
#include "host/window.h"
#include "media/audio_state.h"

namespace {

using shelltest::ShellTest;

// Copies each char into a byte, so high bytes such as the 0x82 lead bytes below keep their value
// as unsigned bytes for ReadmeLines.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The version line is checked only for its prefix and some text after it. Each figure is
// right-aligned in six characters straight after the colon: 1234 gives ":  1234", 16000 gives ":
// 16000" and 7 gives ":     7".
TEST(VersionDialogTest, LabelsRightAlignTheFiguresInSixCharacters) {
  std::vector<std::string> labels = app::VersionLabels("Title", {1234, 16000, 7});
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[0], "Title");
  EXPECT_EQ(labels[1].rfind("Version : ", 0), 0u);
  EXPECT_GT(labels[1].size(), std::string("Version : ").size());
  EXPECT_EQ(host::SjisToUtf8(labels[2]), "空き物理メモリ :  1234 MB");
  EXPECT_EQ(host::SjisToUtf8(labels[3]), "　全物理メモリ : 16000 MB");
  EXPECT_EQ(host::SjisToUtf8(labels[4]), "メモリ使用状況 :     7 %");
  // The rounding boundary is 0x80000, half of 0x100000: one below it rounds down to 0, and the
  // boundary itself rounds up to 1.
  EXPECT_EQ(app::RoundedMegabytes(0x7FFFF), 0);
  EXPECT_EQ(app::RoundedMegabytes(0x80000), 1);
  // These are the host's live figures, so only their relations can be checked.
  app::MemoryFigures now = app::ReadMemoryFigures();
  EXPECT_GT(now.total_mb, 0);
  EXPECT_LE(now.free_mb, now.total_mb);
}

TEST(InfoViewerTest, ReadmeLinesStopWhereTheTextEnds) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // CRLF and LF both end a line, and a last line without a newline is kept. 0x1A and a lead byte
  // with no byte after it both end the text there. Empty input gives no lines.
  const Case cases[] = {
      {"one\r\ntwo\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"\x82\xA0\x82\xA2\n", {"\x82\xA0\x82\xA2"}},
      {"text\nmore\x00\x01binary", {"text", "more"}},
      {"cut \x82", {"cut "}},  // a lead byte without its second byte
      {"end\x1A rest", {"end"}},
      {"", {}},
  };
  // The case's bytes are streamed on failure, so a failing case is named.
  for (const Case& c : cases) EXPECT_EQ(app::ReadmeLines(Bytes(c.bytes)), c.lines) << c.bytes;
}

TEST(VolumeTest, LevelsFileIsReadForgivinglyAndWrittenBack) {
  // Keys must match exactly and values must be numbers. "bgm = 5", "noise" and "bgm=x" change
  // nothing. Levels stay within 0..100, so 250 ends at 100 and -3 at 0.
  app::Volumes read = app::ParseVolumes("master=80\nbgm = 5\nvoice=250\neffects=-3\nnoise=1\nbgm=x\n");
  EXPECT_EQ(read.level[app::kVolumeMaster], 80);
  EXPECT_EQ(read.level[app::kVolumeBgm], 100);  // "bgm " is no key of ours
  EXPECT_EQ(read.level[app::kVolumeVoice], 100);
  EXPECT_EQ(read.level[app::kVolumeEffects], 0);
  // Formatting and parsing again must give the same levels.
  app::Volumes again = app::ParseVolumes(app::FormatVolumes(read));
  EXPECT_TRUE(std::equal(std::begin(read.level), std::end(read.level), std::begin(again.level)));
}

TEST_F(ShellTest, VersionDialogIsModalInsideTheFrameAndClosesWithReturn) {
  // The dialog runs its own wait and takes the scripted RETURN at 5 ms, so InvokeMenuItem returns
  // only after it has closed.
  Start(1920, 1080, "5 key RETURN\n");
  game::state.BootState = 10;
  bool inside = false;
  // The handler lambda captures nothing, so it reaches the local flag through a static pointer.
  static bool* seen = nullptr;
  seen = &inside;
  host::handlers.KeyUp = [](int) { *seen = true; };  // the main window hears nothing
  app::InvokeMenuItem("MHabou");
  EXPECT_FALSE(inside);
  // Once closed, the frame is undone and the window is hidden, but the window keeps its five
  // labels.
  EXPECT_FALSE(host::state.ModalOpen);
  EXPECT_TRUE(host::state.AppActive);
  EXPECT_FALSE(host::GetShellWindow(host::ShellWindowKind::Version).visible);
  EXPECT_EQ(host::GetShellWindow(host::ShellWindowKind::Version).lines.size(), 5u);
}

TEST_F(ShellTest, VolumeWindowChangesLevelsAndKeepsThemInItsFile) {
  PutFile("VOLUME.INI", "voice=0\n");
  // DOWN moves to the BGM row, and each LEFT lowers it by 5: 100, then 95, then 90, which reaches
  // the mixer as 90 / 100 = 0.9.
  Start(1920, 1080, "5 key DOWN\n6 key LEFT\n7 key LEFT\n8 key ESCAPE\n");
  media::Mixer* mixer = media::AudioMixer();
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->Gains().voice, 0.0f);  // the file's levels reach the mixer at start-up
  EXPECT_EQ(mixer->Gains().bgm, 1.0f);
  app::InvokeMenuItem("MSvolm");
  EXPECT_FLOAT_EQ(mixer->Gains().bgm, 0.9f);  // and the window's as they change
  EXPECT_EQ(mixer->Gains().voice, 0.0f);
  EXPECT_EQ(app::CurrentVolumes().level[app::kVolumeBgm], 90);
  // The file is rewritten with every level, so the voice level read at start-up is kept beside the
  // new BGM level.
  std::ifstream file(dir() / "VOLUME.INI");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("bgm=90\n"), std::string::npos) << text;
}

TEST_F(ShellTest, VolumeLevelsThatCannotBeKeptAreReported) {
  // A directory at the file's path makes the write fail.
  std::filesystem::create_directories(dir() / "VOLUME.INI");  // where the file should go
  Start(1920, 1080, "5 key DOWN\n6 key LEFT\n7 key ESCAPE\n");
  testing::internal::CaptureStderr();
  app::InvokeMenuItem("MSvolm");
  const std::string said = testing::internal::GetCapturedStderr();
  // The level still changes in memory after the failed write: one LEFT from 100 gives 95.
  EXPECT_EQ(app::CurrentVolumes().level[app::kVolumeBgm], 95);
  EXPECT_NE(said.find("VOLUME.INI could not be written ("), std::string::npos) << said;
}

TEST_F(ShellTest, InformationShowsTheReadmeOrSaysThereIsNone) {
  Start(1920, 1080, "5 close\n");
  // The message box returns at once, so the clock has not moved.
  app::InvokeMenuItem("MHinfo");  // no README.TXT: the box, no window
  EXPECT_EQ(host::NowMs(), 0u);
  PutFile("README.TXT", "line one\r\nline two\r\n");
  app::InvokeMenuItem("MHinfo");
  EXPECT_GE(host::NowMs(), 5u);  // it stayed up until the close line
  // The viewer's lines are cleared when it closes.
  EXPECT_TRUE(host::GetShellWindow(host::ShellWindowKind::Viewer).lines.empty());
  EXPECT_FALSE(host::state.QuitRequested);  // the close line closed the viewer, not the game
}

TEST_F(ShellTest, ScreenshotKeyWritesAPngIntoThePicturesDirectoryAndSaysWhere) {
  Start();
  std::string pictures = (dir() / "pictures").string();
  // Set just for the key press and unset after it, so later tests do not write into this
  // directory.
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  // The sink catches the line that says where the picture went.
  host::CreateDebugSink();
  host::DeliverKeyDown(host::vk::F12);
  host::DeliverKeyUp(host::vk::F12);
  unsetenv("XDG_PICTURES_DIR");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(pictures)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  EXPECT_EQ(files[0].filename().string().rfind("tipengine-", 0), 0u);
  ASSERT_EQ(host::DebugSink()->lines.size(), 1u);
  EXPECT_EQ(host::DebugSink()->lines[0], "screenshot: " + files[0].string());
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 give the year and month in the name.
  // The time fields are padded to two digits: 7, 5 and 3 give 070503.
  std::tm noon{};
  noon.tm_year = 126;
  noon.tm_mon = 11;
  noon.tm_mday = 15;
  noon.tm_hour = 7;
  noon.tm_min = 5;
  noon.tm_sec = 3;
  EXPECT_EQ(app::ScreenshotName(noon), "tipengine-2026-12-15-070503.png");
}

}  // namespace
