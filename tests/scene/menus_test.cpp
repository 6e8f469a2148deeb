// Menus and the script's selectable areas: choices by mouse and keyboard, time-outs, cancel,
// the hide mode, remembered choices, masks, placeholders, reactions and the statements' errors.
#include "scene/menus.h"

#include "scene/state.h"
#include "support/engine_fixture.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "player/input.h"
#include "scene/buffers.h"
#include "tip/state.h"

namespace scenetest {
namespace {

using Lines = std::vector<std::string>;

// Three menu lines at (100, 100), (100, 120), (100, 140), each 16 pixels high.
const char* kMenuFrame = "cg_frame , , , , 0, 0, 100, 100, 100, 120, 100, 140\n";
// The three text lines become the menu's three items, matched in order with the three positions in
// kMenuFrame.
const char* kThreeLines = "いち\nにい\nさん\n";
// Appended after every script body. If a menu or select falls through, "none" is printed before
// `end`. Each label prints its own letter, and #x prints "cancel", so the selects below use x as
// their cancel target.
const char* kLabels =
    "print none\nend\n"
    "#a\nprint a\nend\n#b\nprint b\nend\n#c\nprint c\nend\n#t\nprint t\nend\n#x\nprint cancel\nend\n";

class MenusTest : public EngineTest {
 protected:
  // Declares the `int n` that the repeated-menu test counts with, places the body between #main
  // and the labels, and replays the scripted input. capture_at lists the times whose window
  // pictures Captured returns.
  Lines PlayMain(const std::string& body, std::string_view input = {}, std::vector<uint32_t> capture_at = {}) {
    PutScript("MAIN", "int n\n#main\n" + body + kLabels);
    Start(input, std::move(capture_at));
    Play();
    return Printed();
  }
  // 0xFF0000 is the 0x00FFFF SceneView colour with every channel inverted, but it is also the
  // colour of SceneBase as created. So this only picks out a highlighted item while SceneView is
  // on screen.
  static bool Inverted(const gfx::Bitmap& window, int x, int y) { return window.pixel(x, y) == 0xFF0000; }
};

TEST_F(MenusTest, AMenuIsChosenByMouseOrKeyboardAndBlinks) {
  const std::string menu = std::string(kMenuFrame) + kThreeLines + "menu , a, b, c, t\n";
  // The click at y 125 falls in the second line, y 120 to 135, so label b runs.
  EXPECT_EQ(PlayMain(menu, "100 click 104 125\n"), Lines{"b"});
  EXPECT_GE(Now(), 100u + 360u) << "three blinks of 120 ms";
  // Keys start on the first item, so DOWN, DOWN, UP leaves the highlight on the second.
  EXPECT_EQ(PlayMain(menu, "100 key DOWN\n+100 key DOWN\n+100 key UP\n+100 key RETURN\n"), Lines{"b"});
  EXPECT_EQ(PlayMain(menu, "100 key RETURN\n"), Lines{"a"});
  // A click beside the items chooses nothing; the menu goes on.
  EXPECT_EQ(PlayMain(menu, "100 click 300 300\n+100 key UP\n+100 key RETURN\n"), Lines{"c"});
  // An empty label continues after the menu.
  EXPECT_EQ(PlayMain(std::string(kMenuFrame) + kThreeLines + "menu , a, , c, t\n", "100 click 104 125\n"),
            Lines{"none"});
}

// An empty line once ended the item list: the items after it could not be chosen, and an
// untimed menu starting with one could not be left at all.
TEST_F(MenusTest, AnEmptyLineLeavesAGapAndTheItemsAfterItStayChoosable) {
  const std::string gap_second = std::string(kMenuFrame) + "いち\ndata \"\"\nさん\nmenu , a, b, c, t\n";
  // The third line's rectangle still starts at y 140, so a click at 145 chooses c. The trailing
  // close event ends the play if the menu is still waiting.
  EXPECT_EQ(PlayMain(gap_second, "100 click 104 145\n+1000 close\n"), Lines{"c"});
  // DOWN from the first item skips the gap and lands on the third.
  EXPECT_EQ(PlayMain(gap_second, "100 key DOWN\n+100 key RETURN\n+1000 close\n"), Lines{"c"});
  // The click on the empty second line is ignored, and the highlight stays on the first item for
  // RETURN.
  EXPECT_EQ(PlayMain(gap_second, "100 click 104 125\n+100 key RETURN\n+1000 close\n"), Lines{"a"})
      << "the gap is not hit";
  const std::string gap_first = std::string(kMenuFrame) + "data \"\"\nにい\nさん\nmenu , a, b, c, t\n";
  // With the first line empty, the highlight starts on the second item.
  EXPECT_EQ(PlayMain(gap_first, "100 key RETURN\n+1000 close\n"), Lines{"b"});
  // UP from the second item wraps round to the third, skipping the gap, and a second UP comes back
  // to the second.
  EXPECT_EQ(PlayMain(gap_first, "100 key UP\n+100 key UP\n+100 key RETURN\n+1000 close\n"), Lines{"b"});
}

TEST_F(MenusTest, ATimedMenuRunsOutAtItsTimeOutLabel) {
  EXPECT_EQ(PlayMain(std::string(kMenuFrame) + kThreeLines + "menu 3000, a, b, c, t\n"), Lines{"t"});
  // With no input at all, the menu waits the full 3000 ms and no longer.
  EXPECT_EQ(Now(), 3000u);
  // A right click does not hide a timed menu.
  EXPECT_EQ(PlayMain(std::string(kMenuFrame) + kThreeLines + "menu 500, a, b, c, t\n", "100 click 5 5 right\n",
                     {200}),
            Lines{"t"});
  // At 200 ms, after the right click, the first item's highlight is still on screen.
  EXPECT_TRUE(Inverted(Captured(200), 101, 101));
}

TEST_F(MenusTest, TheSameMenuStartsOnItsLastChoice) {
  const std::string script = std::string(kMenuFrame) +
                             "#ask\n" + kThreeLines +
                             "menu , p1, p2, p3\n"
                             "#p1\nprint 1\ngoto next\n#p2\nprint 2\ngoto next\n#p3\nprint 3\n"
                             "#next\nlet n = n + 1\nif n < 2 goto ask\n" +
                             kThreeLines + "menu , a, b, c, t\n";
  // The first ask is answered by a click on the third item. The second ask starts there, so RETURN
  // at 1000 chooses it again. The other menu starts on its first item, so RETURN gives a.
  EXPECT_EQ(PlayMain(script, "100 click 104 145\n1000 key RETURN\n2000 key RETURN\n"), (Lines{"3", "3", "a"}));
  // A negative first parameter picks the starting item: -2 starts on the second.
  EXPECT_EQ(PlayMain(std::string(kMenuFrame) + kThreeLines + "menu -2, a, b, c, t\n", "100 key RETURN\n"),
            Lines{"b"});
  PlayMain(std::string(kMenuFrame) + kThreeLines + "menu -4, a, b, c, t\n");
  // -4 names a fourth item that this three-line menu lacks.
  EXPECT_EQ(tip::state.TipError, 23);
}

TEST_F(MenusTest, RightClickHidesAnUntimedMenuAndKeepsItsHighlight) {
  // The menu starts on the second item. The right click hides it. The left click at 200 only shows
  // it again, since (5, 5) hits no item. RETURN then chooses b.
  const Lines printed = PlayMain(std::string(kMenuFrame) + kThreeLines + "menu -2, a, b, c, t\n",
                                 "100 click 5 5 right\n200 click 5 5\n300 key RETURN\n", {50, 150, 250});
  EXPECT_EQ(printed, Lines{"b"});
  EXPECT_TRUE(Inverted(Captured(50), 101, 121));
  EXPECT_FALSE(Inverted(Captured(50), 101, 101));
  // While hidden, the window shows SceneBase, whose colour equals the inverted one, so the pixel
  // is compared directly.
  EXPECT_EQ(Captured(150).pixel(101, 121), 0xFF0000u);  // SceneBase as created, no menu
  EXPECT_EQ(Captured(150).pixel(300, 300), 0xFF0000u);
  EXPECT_TRUE(Inverted(Captured(250), 101, 121));
  EXPECT_EQ(Captured(250).pixel(300, 300), 0x00FFFFu);  // SceneView again
}

TEST_F(MenusTest, SelectWaitsForAnAreaACancelOrItsTime) {
  const std::string areas = "select_area 1, 10, 10, 50, 50\nselect_area 6, 100, 10, 50, 50\n";
  // After the three numbers come the cancel label x, one label per area in order, and then the
  // time-out label t. The click at (120, 20) lies in the second area.
  EXPECT_EQ(PlayMain(areas + "select 0, 0, 0, x, a, b, t\n", "100 click 120 20\n"), Lines{"b"});
  EXPECT_LT(Now(), 150u) << "a mouse-only select does not blink";
  // The remembered choice counts areas from 1.
  EXPECT_EQ(scene::state.menus.SelectLastChoice, 2) << "but remembers its choice";
  EXPECT_EQ(PlayMain(areas + "select 0, 0, 0, x, a, b, t\n", "100 click 5 5 right\n"), Lines{"cancel"});
  // With an empty cancel label, the right click does nothing and the select runs out at 2000 ms
  // into t.
  EXPECT_EQ(PlayMain(areas + "select 2000, 0, 0, , a, b, t\n", "100 click 5 5 right\n"), Lines{"t"});
  EXPECT_EQ(Now(), 2000u);
  // With 2 as the second parameter, the keys move between the areas and the choice blinks. So the
  // play ends at least 360 ms after the RETURN.
  EXPECT_EQ(PlayMain(areas + "select 0, 2, 0, x, a, b, t\n", "100 key DOWN\n+100 key RETURN\n"), Lines{"b"});
  EXPECT_GE(Now(), 200u + 360u);
  EXPECT_EQ(PlayMain(areas + "select -2, 2, 0, x, a, b, t\n", "100 key RETURN\n"), Lines{"b"});
  // -3 names a third area, but only two exist.
  PlayMain(areas + "select -3, 2, 0, x, a, b, t\n");
  EXPECT_EQ(tip::state.TipError, 23);
}

TEST_F(MenusTest, AreasPickedByMaskColour) {
  gfx::Bitmap mask(100, 100, gfx::PixelFormat::Rgb24);
  gfx::FillArea(&mask.canvas(), 0x0000FF, 0, 0, 50, 100);
  gfx::FillArea(&mask.canvas(), 0x00FF00, 50, 0, 50, 100);
  PutPicture("DATA", "MASK", mask);
  // MASK and mask name the same picture: both areas share one mask, and it is loaded once. Each
  // area is the part of the mask that has its colour.
  const std::string areas = "select_mask , MASK, 0x0000FF\nselect_mask , mask, 0x00FF00\n";
  EXPECT_EQ(PlayMain(areas + "select 0, 0, 0, x, a, b, t\n", "100 click 75 5\n"), Lines{"b"});
  // (200, 200) lies outside the 100 by 100 mask, so that click chooses nothing. The select waits
  // for the second click, which lands in the blue left half.
  EXPECT_EQ(PlayMain(areas + "select 0, 0, 0, x, a, b, t\n", "100 click 200 200\n200 click 10 90\n"), Lines{"a"});

  Start();
  RunLines(areas);
  EXPECT_EQ(scene::state.menus.AreaCount, 2);
  EXPECT_EQ(scene::state.menus.reaction_count, 1);  // loaded once
  EXPECT_EQ(scene::state.menus.areas[1].code, 2);
  EXPECT_EQ(scene::state.menus.areas[0].mask, scene::state.menus.areas[1].mask);
}

TEST_F(MenusTest, PlaceholdersTakeCodesAndAreDroppedAgain) {
  Start();
  // select_skip 1 adds one placeholder with no target, taking the next code. The area after it
  // gets the code after that.
  RunLines("select_area 0, 0, 0, 1, 1\nselect_area 0, 0, 0, 1, 1\nselect_skip 1\nselect_area 1, 0, 0, 1, 1\n");
  const scene::MenuState& m = scene::state.menus;
  EXPECT_EQ(m.AreaCount, 4);
  EXPECT_EQ(m.areas[2].code, 3);
  EXPECT_EQ(m.areas[2].target, nullptr);
  EXPECT_EQ(m.areas[3].code, 4);
  // Dropping the last entry clears it as well as lowering the count.
  RunLines("select_skip -1\n");
  EXPECT_EQ(m.AreaCount, 3);
  EXPECT_EQ(m.areas[3].width, 0);
  RunLines("select_clear\n");
  EXPECT_EQ(m.AreaCount, 0);
  EXPECT_EQ(tip::state.TipError, 0);
}

TEST_F(MenusTest, PictureAndZoomReactions) {
  gfx::Bitmap picture(40, 40, gfx::PixelFormat::Rgb24);
  gfx::FillBitmap(&picture, 0x00C000);
  picture.set_pixel(20, 20, 0xFF00FF);
  PutPicture("DATA", "REACT", picture);
  Start();
  // A piece drawn elsewhere than the hit rectangle, with magenta transparent; the zoom
  // stretches the area's own picture into a larger rectangle.
  RunLines(
      "select_area 7, 10, 10, 20, 20, REACT, 10, 10, 20, 20, 300, 300, 0xFF00FF\n"
      "select_area 7, 50, 50, 10, 10, REACT, 200, 200, 40, 40, , , -2\n");
  ASSERT_EQ(tip::state.TipError, 0);
  gfx::FillArea(&scene::state.SceneView->canvas(), 0x123456, 50, 50, 10, 10);
  // A black window shows which pixels the drawing leaves untouched.
  gfx::FillBitmap(scene::state.WindowCanvas, 0);
  const gfx::Bitmap& window = *scene::state.WindowCanvas;

  gfx::DrawArea(&scene::state.menus.areas[0], true);
  // The piece is cut from (10, 10) of the green picture. Its magenta pixel at (20, 20) lands 10
  // pixels in, at (310, 310).
  EXPECT_EQ(window.pixel(300, 300), 0x00C000u);
  EXPECT_EQ(window.pixel(310, 310), 0u);  // the transparent pixel
  // Drawing with false restores the piece's rectangle from SceneView, not the black that was there
  // before.
  gfx::DrawArea(&scene::state.menus.areas[0], false);
  EXPECT_EQ(window.pixel(300, 300), 0x00FFFFu);  // the scene under the piece comes back

  gfx::DrawArea(&scene::state.menus.areas[1], true);
  // The zoom stretches the 10 by 10 square at (50, 50) of SceneView over (200, 200) to (239, 239).
  EXPECT_EQ(window.pixel(200, 200), 0x123456u);
  EXPECT_EQ(window.pixel(239, 239), 0x123456u);
  gfx::DrawArea(&scene::state.menus.areas[1], false);
  EXPECT_EQ(window.pixel(239, 239), 0x00FFFFu);
}

TEST_F(MenusTest, StatementErrors) {
  // 101 one-pixel pictures: one more than the 100 that the longest case loads.
  for (int i = 0; i <= 100; ++i) PutPicture("DATA", "P" + std::to_string(i), gfx::Bitmap(1, 1, gfx::PixelFormat::Rgb24));
  std::string hundred_pictures, hundred_areas;
  for (int i = 0; i < 100; ++i) {
    hundred_pictures += "select_area 7, 0, 0, 1, 1, P" + std::to_string(i) + ", 0, 0\n";
    hundred_areas += "select_area 1, 0, 0, 1, 1\n";
  }
  struct Case {
    std::string lines;
    int error;
  };
  // 100 areas are accepted. A 101st area or placeholder gives 15, as does dropping from an empty
  // list. After 100 picture areas and one drop, the area count is 99, yet the next new picture
  // gives 16, a limit other than the area count.
  const Case cases[] = {
      {hundred_areas, 0},
      {hundred_areas + "select_area 1, 0, 0, 1, 1\n", 15},
      {hundred_areas + "select_skip 1\n", 15},
      {"select_skip -1\n", 15},
      {"select_skip 100\n", 0},
      {hundred_pictures + "select_skip -1\nselect_area 7, 0, 0, 1, 1, P100, 0, 0\n", 16},
      {"select_area 7, 0, 0, 1, 1, NOSUCH, 0, 0\n", 103},
      {"select_area 7, 0, 0, 1, 1\n", 12},
      {"select_area 8, 0, 0, 1, 1\n", 23},
      {"select_area 1, 640, 0, 1, 1\n", 23},
      {"select_area 1, 0, 0, 0, 1\n", 23},
      {"select_mask 3, P1, 0\n", 23},
      {"select_mask 7, P1, 0\n", 12},
      {"select_mask , P1\n", 12},
  };
  for (const Case& c : cases) {
    Start();
    RunLines(c.lines);
    // The long cases differ only at their end, so the message shows their last 60 characters.
    EXPECT_EQ(tip::state.TipError, c.error) << c.lines.substr(c.lines.size() > 60 ? c.lines.size() - 60 : 0);
  }
}

}  // namespace
}  // namespace scenetest
