// The date and place overlay: lookups, codes and texts, the plates and where they are stamped,
// the place names file and the `call` 100 and `system` 100 services.
#include <climits>
#include <string>

#include "app/main_loop.h"
#include "gfx/startup.h"
#include "player/state.h"
#include "scene/overlay.h"
#include "scene/overlay_state.h"
#include "scene/overlay_tables.h"
#include "scene/state.h"
#include "support/scene_fixture.h"
#include "tip/state.h"

namespace scenetest {
namespace {

// kPlateKey fills the background plates and is their top-left colour, which stamping leaves out.
// kPlateMark is a 4 by 4 square at (2, 2) that shows where a plate landed. kMapPlate fills the map
// plate, which is stamped opaque. kView is the scene colour around the plates.
constexpr uint32_t kPlateKey = 0x123456, kPlateMark = 0x0000FF, kMapPlate = 0x0000AA, kView = 0x00FFFF;

// The tables and overlay texts hold Shift JIS bytes, so every expected Japanese text goes through
// this conversion.
std::string Sjis(std::string_view utf8) { return host::Utf8ToSjis(utf8); }

// 54 background places, then 15 map places; the 14th background place and the 2nd map place
// have Japanese names.
std::string PlaceLines() {
  std::string lines;
  // Background row r answers to place code r + 1, so row 13 is code 14, the code bg014 gives.
  for (int row = 0; row < scene::kBackgroundPlaceCount; ++row)
    lines += (row == 13 ? Sjis("駅前広場") : "Place" + std::to_string(row + 1)) + "\r\n";
  // Map row r answers to place code -(r + 1): row 1 is -2, and the last row, Map15, is -15.
  for (int row = 0; row < scene::kMapPlaceCount; ++row)
    lines += (row == 1 ? Sjis("港町") : "Map" + std::to_string(row + 1)) + "\r\n";
  return lines;
}

class OverlayTest : public SceneTest {
 protected:
  // A failed gfx::Startup stops the test with the error text it reports, before any overlay data
  // is loaded.
  void SetUp() override {
    SceneTest::SetUp();
    std::string error;
    ASSERT_TRUE(gfx::Startup(error)) << error;
    WriteOverlayData();
  }
  // Tears down in the reverse order of SetUp.
  void TearDown() override {
    SceneTest::TearDown();
    gfx::Shutdown();
  }
  // Both background plates are 160 by 48 with the mark near their top-left corner; the map plate
  // is a plain 160 by 40. LoadOverlayData reads these files, so this runs again whenever Start has
  // reset the state.
  void WriteOverlayData() {
    gfx::Bitmap plate = Filled(160, 48, kPlateKey);
    for (int y = 2; y < 6; ++y)
      for (int x = 2; x < 6; ++x) plate.set_pixel(x, y, kPlateMark);
    WritePicture("DATA/DAYTIME2.BMP", plate);
    WritePicture("DATA/DAYTIME3.BMP", plate);
    WritePicture("DATA/DAYTIME1.BMP", Filled(160, 40, kMapPlate));
    WriteFile("DATA/PLACES.TXT", PlaceLines());
    scene::LoadOverlayData();
  }
  // True only while both the date plate and the place plate exist.
  bool PlatesBuilt() const { return scene::state.overlay_state.DatePlate && scene::state.overlay_state.PlacePlate; }
};

TEST_F(OverlayTest, TablesKeepTheirKeysAndOrder) {
  EXPECT_EQ(scene::DayTable().size(), 20u);
  EXPECT_EQ(scene::DayTable()[19].key, "20");
  EXPECT_EQ(scene::DayTable()[19].text, Sjis("２０日目"));
  EXPECT_EQ(scene::DayTable()[0].text, Sjis("１日目"));
  // Rows follow the table, not the number: bg045 is row 44, bg046 has no row, and bg049 is the
  // next row, 45.
  EXPECT_EQ(scene::LookupRow(scene::BackgroundPlaceTable(), "bg045", 0), 44);
  EXPECT_EQ(scene::LookupRow(scene::BackgroundPlaceTable(), "bg046", 0), -1);
  EXPECT_EQ(scene::LookupRow(scene::BackgroundPlaceTable(), "bg049", 0), 45);
  // Case is ignored and text after the key is not compared. bg058 is the last of the 54 background
  // rows.
  EXPECT_EQ(scene::LookupRow(scene::BackgroundPlaceTable(), "BG058xx", 0), 53);
  EXPECT_EQ(scene::LookupRow(scene::MapPlaceTable(), "MPS33", 0), 14);
  EXPECT_EQ(scene::LookupText(scene::MapPlaceTable(), "mpyb2", 0), Sjis("港町"));
  // Four characters cannot hold the five-character key.
  EXPECT_EQ(scene::LookupText(scene::MapPlaceTable(), "mpyb", 0), "");  // too short
  // Offset 5 is the end of "scene", so no row matches.
  EXPECT_EQ(scene::LookupRow(scene::DayTable(), "scene", 5), -1);      // offset at the end
  // A blank key matches a blank: table A gives row 0 for it, table B row 1.
  EXPECT_EQ(scene::LookupRow(scene::TimeTableA(), "abcdefg ", 7), 0);
  EXPECT_EQ(scene::LookupRow(scene::TimeTableB(), "abcdefg ", 7), 1);
  // Only the character at offset 7 is looked up: Y is row 6 of table A, and c is row 5 of table B.
  EXPECT_EQ(scene::LookupRow(scene::TimeTableA(), "abcdefgY", 7), 6);
  EXPECT_EQ(scene::LookupRow(scene::TimeTableB(), "abcdefgc", 7), 5);
}

TEST_F(OverlayTest, DateFromTheScriptAndPlaceFromTheBackground) {
  EXPECT_TRUE(scene::OverlayFromNames("msadv03b", "bg014"));
  // Day 3 with time index 3 gives 3 * 10000 + 3 = 30003: the day times 10000 plus the time's
  // index.
  EXPECT_EQ(scene::state.overlay_state.DateText, Sjis("３日目昼"));
  EXPECT_EQ(scene::state.overlay_state.DateCode, 30003);
  EXPECT_EQ(scene::state.overlay_state.PlaceCode, 14);
  EXPECT_EQ(scene::state.overlay_state.PlaceText, Sjis("駅前広場"));
  EXPECT_EQ(scene::state.overlay_state.OverlayMode, scene::kOverlayBackground);
  EXPECT_TRUE(PlatesBuilt());

  EXPECT_TRUE(scene::OverlayFromNames("scene03p", "BG014"));
  EXPECT_EQ(scene::state.overlay_state.DateText, Sjis("３日目午後"));
  EXPECT_EQ(scene::state.overlay_state.DateCode, 30004);
  // After a scene name, the letter b yields only the bare day, index 2, where after msadv it
  // yielded index 3.
  EXPECT_TRUE(scene::OverlayFromNames("scene03b", "bg014"));  // "b" is no key of table A
  EXPECT_EQ(scene::state.overlay_state.DateText, Sjis("３日目"));
  EXPECT_EQ(scene::state.overlay_state.DateCode, 30002);

  // No day in a short name: the date stays, the place changes, no plates.
  EXPECT_FALSE(scene::OverlayFromNames("abc", "bg020"));
  // The date code is still 30002 from the previous call.
  EXPECT_EQ(scene::state.overlay_state.DateCode, 30002);
  EXPECT_EQ(scene::state.overlay_state.PlaceCode, 20);
  EXPECT_EQ(scene::state.overlay_state.PlaceText, "Place20");
  EXPECT_FALSE(PlatesBuilt());
}

TEST_F(OverlayTest, TheDisplaySwitchKeepsTheCodesButBuildsNoPlates) {
  player::state.SettingsRecord[player::kOverlayDisplay] = 1;  // maps only
  // The codes and texts are still derived. Only the plates are refused, and the call returns
  // false.
  EXPECT_FALSE(scene::OverlayFromNames("msadv20c", "bg001"));
  EXPECT_EQ(scene::state.overlay_state.DateCode, 200005);
  EXPECT_EQ(scene::state.overlay_state.DateText, Sjis("２０日目夜"));
  EXPECT_FALSE(PlatesBuilt());
  EXPECT_TRUE(scene::OverlayFromMapName("mpyb205a"));
  player::state.SettingsRecord[player::kOverlayDisplay] = 2;  // backgrounds only
  EXPECT_FALSE(scene::OverlayFromMapName("mpyb205a"));
  // mpyb2 gives map row 1, code -2. 05 is day 5, and a is the time with index 1, so DateCode is
  // 50001.
  EXPECT_EQ(scene::state.overlay_state.PlaceCode, -2);
  EXPECT_EQ(scene::state.overlay_state.PlaceText, Sjis("港町"));
  EXPECT_EQ(scene::state.overlay_state.DateCode, 50001);
  EXPECT_EQ(scene::state.overlay_state.DateText, Sjis("５日目午前"));
}

TEST_F(OverlayTest, PlatesAreKeyedOnBackgroundsAndOpaqueOnMaps) {
  FillScene(0, kView);
  ASSERT_TRUE(scene::OverlayFromNames("msadv03b", "bg014"));
  scene::StampPlates();
  // The date plate lies at (15, 15). Its key colour lets the scene through, and its mark from (2,
  // 2) lands at (17, 17).
  EXPECT_EQ(scene::state.SceneView->pixel(15, 15), kView);  // the plate's own top-left colour is left out
  EXPECT_EQ(scene::state.SceneView->pixel(17, 17), kPlateMark);
  // The place plate lies at (452, 13).
  EXPECT_EQ(scene::state.SceneView->pixel(452 + 2, 13 + 2), kPlateMark);
  EXPECT_EQ(scene::state.SceneView->pixel(452, 13), kView);

  FillScene(0, kView);
  ASSERT_TRUE(scene::OverlayFromMapName("mpyb205a"));
  scene::StampPlates();
  // Map plates are copied whole: the first starts at (30, 30). The second is 160 by 40 from (450,
  // 30), so it ends at (609, 69).
  EXPECT_EQ(scene::state.SceneView->pixel(30, 30), kMapPlate);
  EXPECT_EQ(scene::state.SceneView->pixel(29, 30), kView);
  EXPECT_EQ(scene::state.SceneView->pixel(450 + 159, 30 + 39), kMapPlate);
  gfx::Bitmap other = Filled(640, 480, 0);
  // PutMapPlates draws onto any given canvas in the map mode, and draws nothing once the mode is
  // kOverlayBackground.
  scene::PutMapPlates(&other.canvas());
  EXPECT_EQ(other.pixel(450, 30), kMapPlate);
  scene::state.overlay_state.OverlayMode = scene::kOverlayBackground;
  other = Filled(640, 480, 0);
  scene::PutMapPlates(&other.canvas());
  EXPECT_EQ(other.pixel(450, 30), 0u);
}

TEST_F(OverlayTest, PlateTextIsCentredWithAShadow) {
  gfx::Bitmap plate = Filled(160, 48, kPlateKey);
  scene::DrawPlateText(&plate.canvas(), 10, 10, "AB");  // two bytes: 60 pixels in
  // Collects the span of the white text pixels and counts black ones, which only the shadow can
  // produce on the keyed plate.
  int white_left = 1000, white_right = -1, shadow = 0;
  for (int y = 0; y < plate.height(); ++y)
    for (int x = 0; x < plate.width(); ++x) {
      if (plate.pixel(x, y) == 0xFFFFFF) white_left = std::min(white_left, x), white_right = std::max(white_right, x);
      if (plate.pixel(x, y) == 0) ++shadow;
    }
  EXPECT_GE(white_left, 70);
  EXPECT_LT(white_right, 90);
  EXPECT_GT(shadow, 0);
}

TEST_F(OverlayTest, CodesOutsideTheTablesGiveEmptyTexts) {
  struct DateCase {
    int32_t code;
    const char* utf8;
  };
  // The day is code / 10000 and must be 1 to 20; the time index is code % 10000 and must be 0 to
  // 6. 9999 is day 0, 210000 is day 21, and 10007 is index 7. Negative codes give empty text too.
  for (const DateCase& c : {DateCase{30003, "３日目昼"}, {200006, "２０日目夜"}, {10002, "１日目"}, {9999, ""},
                            {210000, ""}, {10007, ""}, {INT_MAX, ""}, {INT_MIN, ""}, {-10000, ""}}) {
    scene::state.overlay_state.DateText = "old";
    scene::DateTextFromCode(c.code);
    EXPECT_EQ(scene::state.overlay_state.DateText, Sjis(c.utf8)) << c.code;
  }
  struct PlaceCase {
    int32_t code;
    std::string text;
  };
  // Codes 1 to 54 name background rows and -1 to -15 name map rows; 0, 55 and -16 name nothing.
  for (const PlaceCase& c : {PlaceCase{14, Sjis("駅前広場")}, {54, "Place54"}, {55, ""}, {-2, Sjis("港町")},
                             {-15, "Map15"}, {-16, ""}, {0, ""}, {INT_MIN, ""}, {INT_MAX, ""}}) {
    scene::state.overlay_state.PlaceText = "old";
    scene::PlaceTextFromCode(c.code);
    EXPECT_EQ(scene::state.overlay_state.PlaceText, c.text) << c.code;
  }
  // The text-from-code calls set texts only, so the codes keep their starting 0.
  EXPECT_EQ(scene::state.overlay_state.DateCode, 0);
  EXPECT_EQ(scene::state.overlay_state.PlaceCode, 0);
}

TEST_F(OverlayTest, PlaceNamesFile) {
  // LF or CRLF lines, names cut to 14 bytes without splitting a character, missing lines empty.
  scene::SetPlaceNames("one\ntwo\r\n" + Sjis("あいうえおかきく") + "\n123456789012345678\n");
  EXPECT_EQ(scene::BackgroundPlaceTable()[0].text, "one");
  EXPECT_EQ(scene::BackgroundPlaceTable()[1].text, "two");
  EXPECT_EQ(scene::BackgroundPlaceTable()[2].text, Sjis("あいうえおかき"));
  EXPECT_EQ(scene::BackgroundPlaceTable()[3].text, "12345678901234");
  // The fifth line and all map lines are missing from the file.
  EXPECT_EQ(scene::BackgroundPlaceTable()[4].text, "");
  EXPECT_EQ(scene::MapPlaceTable()[14].text, "");

  std::filesystem::remove(GamePath("DATA/PLACES.TXT"));
  // Clears the resource caches so the reload reads the disk and finds the file gone.
  media::ResetResourceCaches();
  scene::LoadOverlayData();
  EXPECT_EQ(scene::BackgroundPlaceTable()[13].text, "");
  EXPECT_FALSE(scene::OverlayFromNames("msadv03b", "bg014"));  // the place is found but has no name
  EXPECT_EQ(scene::state.overlay_state.PlaceCode, 14);
  EXPECT_FALSE(PlatesBuilt());
}

TEST_F(OverlayTest, CallServicesSetTheTextsAndStampThePlates) {
  FillScene(0, kView);
  // cg_back names a background picture that does not exist, so the run stops with error 103 and
  // returns -1.
  ASSERT_EQ(RunLines("cg_back none, 0\ncall 100, 1, 30003, 14"), -1);  // the background is missing
  EXPECT_EQ(tip::state.TipError, 103);

  // Start resets the state, so the overlay data is written and loaded again.
  Start({});
  WriteOverlayData();
  WritePicture("GRPH/BG014.BMP", Filled(640, 480, 0x808080));
  // Mode 1 takes a date code and a place code. The plates go onto SceneView only, while SceneBase
  // keeps the background.
  ASSERT_EQ(RunLines("cg_back bg014, 0\ncall 100, 1, 30003, 14"), 0);
  EXPECT_EQ(scene::state.overlay_state.DateText, Sjis("３日目昼"));
  EXPECT_EQ(scene::state.overlay_state.PlaceText, Sjis("駅前広場"));
  EXPECT_TRUE(PlatesBuilt());
  EXPECT_EQ(scene::state.SceneView->pixel(17, 17), kPlateMark);
  EXPECT_EQ(scene::state.SceneBase->pixel(17, 17), 0x808080u);

  // Mode 2 takes both texts as given and cuts the place to 14 bytes: ten characters become seven.
  ASSERT_EQ(RunLines("call 100, 2, \"十日目\", \"とても長い地名ですね\""), 0);
  EXPECT_EQ(scene::state.overlay_state.DateText, Sjis("十日目"));
  EXPECT_EQ(scene::state.overlay_state.PlaceText, Sjis("とても長い地名"));
  // Mode 3 takes a date code, where 10000 is day 1 at index 0; mode 5 takes a place code.
  ASSERT_EQ(RunLines("call 100, 3, 10000\ncall 100, 5, -2"), 0);
  EXPECT_EQ(scene::state.overlay_state.DateText, Sjis("１日目朝"));
  EXPECT_EQ(scene::state.overlay_state.PlaceText, Sjis("港町"));
  // Modes 4 and 6 take a bare word as the text.
  ASSERT_EQ(RunLines("call 100, 4, day\ncall 100, 6, town"), 0);
  EXPECT_EQ(scene::state.overlay_state.DateText, "day");
  EXPECT_EQ(scene::state.overlay_state.PlaceText, "town");
  // Code 55 has no row, so there is no place text and no plates.
  ASSERT_EQ(RunLines("call 100, 5, 55"), 0);  // no such place: no plates
  EXPECT_FALSE(PlatesBuilt());
}

TEST_F(OverlayTest, CallServiceParameterErrors) {
  struct Case {
    const char* line;
    int error;
  };
  // Modes run from 1 to 6. Mode 1 needs both codes, modes 3 and 5 need their code, and a two-word
  // text gives 12.
  for (const Case& c : {Case{"call 100, 7", 23}, {"call 100, -1", 23}, {"call 100, 1, 30003", 12},
                        {"call 100, 3", 12}, {"call 100, 5", 12}, {"call 100, 2, a b", 12}}) {
    Start({});
    RunLines(c.line);
    EXPECT_EQ(tip::state.TipError, c.error) << c.line;
  }
}

TEST_F(OverlayTest, ABackgroundWithoutOverlayKeepsTheModeForALaterRebuild) {
  WritePicture("GRPH/BG014.BMP", Filled(640, 480, 0x808080));
  // The second argument is the script name whose day and time the plain cg_back overlays.
  ASSERT_EQ(RunLines("cg_back bg014", "msadv03b"), 0);
  EXPECT_TRUE(PlatesBuilt());
  EXPECT_EQ(scene::state.SceneView->pixel(17, 17), kPlateMark);
  // A second cg_back parameter of 0 drops the plates but keeps the background mode and the old
  // codes; msadv04b is not read.
  ASSERT_EQ(RunLines("cg_back bg014, 0", "msadv04b"), 0);
  EXPECT_FALSE(PlatesBuilt());
  EXPECT_EQ(scene::state.overlay_state.OverlayMode, scene::kOverlayBackground);
  EXPECT_EQ(scene::state.overlay_state.DateCode, 30003);  // not derived again
  EXPECT_EQ(scene::state.SceneView->pixel(17, 17), 0x808080u);
  // call 100 with no mode rebuilds the plates from the kept codes.
  ASSERT_EQ(RunLines("call 100"), 0);
  EXPECT_TRUE(PlatesBuilt());
  EXPECT_EQ(scene::state.SceneView->pixel(17, 17), kPlateMark);

  // Parts stamp the plates again, faces cover them.
  WritePicture("GRPH/COVER.BMP", Filled(64, 64, 0x000080));
  // The part goes into SceneBase, and the plates are stamped over it again in SceneView.
  ASSERT_EQ(RunLines("cg_parts cover, 0, 0, -1"), 0);
  EXPECT_EQ(scene::state.SceneView->pixel(17, 17), kPlateMark);
  EXPECT_EQ(scene::state.SceneBase->pixel(17, 17), 0x000080u);
  // The face is drawn over the plates in SceneView.
  ASSERT_EQ(RunLines("cg_face cover, 0, 0, -1"), 0);
  EXPECT_EQ(scene::state.SceneView->pixel(17, 17), 0x000080u);

  // The scene reset drops the plates and the mode, and clears the scene to black.
  app::SceneReset(false);
  EXPECT_FALSE(PlatesBuilt());
  EXPECT_EQ(scene::state.overlay_state.OverlayMode, scene::kOverlayNone);
  EXPECT_EQ(window_.pixel(17, 17), 0u);
  // The reset leaves the codes as they were.
  EXPECT_EQ(scene::state.overlay_state.DateCode, 30003);
}

TEST_F(OverlayTest, ScriptsReadTheCodesBack) {
  host::CreateDebugSink();
  // call 100 sets the texts but leaves the codes at 0, so system(100, 0) reads 0.
  ASSERT_EQ(RunLines("call 100, 1, 50001, -2\nprint \"d\", system(100, 0)\nprint \"p\", system(100, 1)"), 0);
  // call 100 sets texts only; the codes come from names.
  const std::vector<std::string>& lines = host::DebugSink()->lines;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "d0 ( 0x0 )");
  // Deriving from names sets the codes that the next prints read: 14 for the place and 30003 for
  // the date.
  scene::OverlayFromNames("msadv03b", "bg014");
  ASSERT_EQ(RunLines("print \"d\", system(100, 0)\nprint \"p\", system(100, 1)"), 0);
  EXPECT_EQ(host::DebugSink()->lines.back(), "p14 ( 0xE )");
  EXPECT_EQ(host::DebugSink()->lines[host::DebugSink()->lines.size() - 2], "d30003 ( 0x7533 )");
}

}  // namespace
}  // namespace scenetest
