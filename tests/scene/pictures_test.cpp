// The picture statements: keyed, shadowed and cut parts, faces, backgrounds and cg_change.
#include "scene/buffers.h"
#include "scene/pictures.h"
#include "scene/state.h"
#include "support/scene_fixture.h"
#include "tip/state.h"

namespace scenetest {
namespace {

// kBelow is the colour the scene base holds before each statement and kView the colour the view
// holds; kKey and kShadow are the part's key and shadow pixels, so any of them seen afterwards
// tells where a pixel came from.
constexpr uint32_t kKey = 0x00FF00, kShadow = 0xFF00FF, kBelow = 0x404040, kView = 0x00FFFF;
// Plain part colours, each distinct from the four above, that every mode of cg_parts must draw
// unchanged.
constexpr uint32_t kA = 0x000011, kB = 0x000022, kC = 0x000033, kD = 0x000044;

class PicturesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    WritePart();
  }
  // A fresh engine and game directory for one case of a table.
  void Restart() {
    Start({});
    WritePart();
  }
  void WritePart() {
    // Row 0: key, shadow, A, B; row 1: C, key, shadow, D. The key is the top-left pixel.
    gfx::Bitmap part(4, 2);
    const uint32_t pixels[2][4] = {{kKey, kShadow, kA, kB}, {kC, kKey, kShadow, kD}};
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) part.set_pixel(x, y, pixels[y][x]);
    WritePicture("GRPH/PART.BMP", part);
  }
  // Both buffers are refilled before every statement, so each check compares against known colours
  // and not against an earlier case; the result of RunLines is 0 when the statement succeeds.
  int Run(const std::string& line) {
    FillScene(kBelow, kView);
    return RunLines(line);
  }
  // Base row y from x = 100 on, where the statements put the part.
  std::vector<uint32_t> BaseRow(int y, int count = 4) const {
    std::vector<uint32_t> row;
    for (int x = 0; x < count; ++x) row.push_back(scene::state.SceneBase->pixel(100 + x, 50 + y));
    return row;
  }
  using Row = std::vector<uint32_t>;
};

TEST_F(PicturesTest, KeysAndShadows) {
  // The key pixels at (0,0) and (1,1) let kBelow through; with no shadow colour given, kShadow
  // pixels are drawn as ordinary colours.
  ASSERT_EQ(Run("cg_parts part, 100, 50"), 0);  // keyed on the top-left pixel
  EXPECT_EQ(BaseRow(0), (Row{kBelow, kShadow, kA, kB}));
  EXPECT_EQ(BaseRow(1), (Row{kC, kBelow, kShadow, kD}));
  EXPECT_TRUE(SamePixels(*scene::state.SceneView, *scene::state.SceneBase));

  // Here -2 still keys on the top-left pixel, and kShadow pixels become the shadow: at percent 0
  // the base below them turns black.
  ASSERT_EQ(Run("cg_parts part, 100, 50, -2, 0xFF00FF, 0"), 0);  // the shadow blackens what is below
  EXPECT_EQ(BaseRow(0), (Row{kBelow, 0, kA, kB}));
  EXPECT_EQ(BaseRow(1), (Row{kC, kBelow, 0, kD}));

  // kShadow is no longer a shadow colour here, so it is drawn as it is.
  ASSERT_EQ(Run("cg_parts part, 100, 50, -1, -2, 200"), 0);  // no key; the top-left colour whitens
  EXPECT_EQ(BaseRow(0), (Row{0xFFFFFF, kShadow, kA, kB}));

  ASSERT_EQ(Run("cg_parts part, 100, 50, -1, -1, 500"), 0);  // opaque; the percent is not used
  EXPECT_EQ(BaseRow(0), (Row{kKey, kShadow, kA, kB}));
  // The columns just outside the part, 99 and 104, keep kBelow: the draw covers only x 100 to 103.
  EXPECT_EQ(scene::state.SceneBase->pixel(99, 50), kBelow);
  EXPECT_EQ(scene::state.SceneBase->pixel(104, 50), kBelow);
}

TEST_F(PicturesTest, PartOfThePictureOnlyWithAPositiveSize) {
  // Cut at (1,1), size 2x1: the source pixels kKey and kShadow of row 1 go to (100,50) and
  // (101,50) opaquely, and nothing else is drawn.
  ASSERT_EQ(Run("cg_parts part, 100, 50, -1, -1, 100, 1, 1, 2, 1"), 0);
  EXPECT_EQ(BaseRow(0), (Row{kKey, kShadow, kBelow, kBelow}));
  EXPECT_EQ(BaseRow(1), (Row{kBelow, kBelow, kBelow, kBelow}));
  // A width of 0 disables the cut and the whole 4x2 part is drawn.
  ASSERT_EQ(Run("cg_parts part, 100, 50, -1, -1, 100, 1, 1, 0, 1"), 0);
  EXPECT_EQ(BaseRow(0), (Row{kKey, kShadow, kA, kB}));
  // A source x of -1 also disables the cut, so base row 1 repeats the part's own row 1.
  ASSERT_EQ(Run("cg_parts part, 100, 50, -1, -1, 100, -1, 0, 2, 2"), 0);
  EXPECT_EQ(BaseRow(1), (Row{kC, kKey, kShadow, kD}));
}

TEST_F(PicturesTest, FacesGoIntoTheViewOnly) {
  // The key pixel at (100,50) is skipped, so the view keeps kView there while the base is not
  // drawn at all.
  ASSERT_EQ(Run("cg_face part, 100, 50"), 0);
  EXPECT_EQ(scene::state.SceneView->pixel(102, 50), kA);
  EXPECT_EQ(scene::state.SceneView->pixel(100, 50), kView);
  EXPECT_EQ(BaseRow(0), (Row{kBelow, kBelow, kBelow, kBelow}));
  EXPECT_EQ(scene::state.ScreenKind, 3);
}

TEST_F(PicturesTest, ParameterRules) {
  struct Case {
    const char* line;
    int error;
  };
  // 23 marks a parameter out of range (percent above 200, key below -2 or above 0xFFFFFF, source x
  // -2, width -1, key and shadow both 5 or both -2), 12 too few parameters and 103 a picture that
  // cannot be read.
  const Case cases[] = {
      {"cg_parts part, 1, 1, 5, 5", 23},       {"cg_parts part, 1, 1, -2, -2", 23},
      {"cg_parts part, 1, 1, -1, -1", 0},      {"cg_parts part, 1, 1, -1, 5, 201", 23},
      {"cg_parts part, 1, 1, -3", 23},         {"cg_parts part, 1, 1, 0x1000000", 23},
      {"cg_parts part, 1, 1, -1, -1, 0, -2", 23}, {"cg_parts part, 1, 1, -1, -1, 0, 0, 0, -1", 23},
      {"cg_parts part, 1", 12},                {"cg_face part", 12},
      {"cg_parts", 12},                        {"cg_back", 12},
      {"cg_parts nothing, 1, 1", 103},         {"cg_face nothing, 1, 1", 103},
  };
  for (const Case& c : cases) {
    Restart();
    // The result is not checked here; the error is read from tip::state.TipError instead.
    Run(c.line);
    EXPECT_EQ(tip::state.TipError, c.error) << c.line;
  }
}

TEST_F(PicturesTest, AMissingPictureStillSetsTheScreenKind) {
  Run("cg_back nothing");
  EXPECT_EQ(tip::state.TipError, 103);
  // Even though the picture fails to load, ScreenKind becomes 1, and the base keeps kBelow.
  EXPECT_EQ(scene::state.ScreenKind, 1);
  EXPECT_EQ(scene::state.SceneBase->pixel(0, 0), kBelow);
}

TEST_F(PicturesTest, BackgroundsAreOpaqueAndLeaveTheRestOfTheScene) {
  // A 320x200 background covers only the top-left quarter of the 640x480 scene; the rest keeps
  // kBelow.
  WritePicture("GRPH/SMALL.BMP", Filled(320, 200, kA));
  ASSERT_EQ(Run("cg_back small, 0"), 0);
  EXPECT_EQ(scene::state.ScreenKind, 1);
  EXPECT_EQ(scene::state.SceneBase->pixel(319, 199), kA);
  EXPECT_EQ(scene::state.SceneBase->pixel(320, 199), kBelow);
  EXPECT_TRUE(SamePixels(*scene::state.SceneView, *scene::state.SceneBase));
}

TEST_F(PicturesTest, DrawPictureFromTheDataDirectoryWithoutCopy) {
  WritePicture("DATA/FRAME.BMP", Filled(2, 2, kD));
  FillScene(kBelow, kView);
  // The 2x2 picture at (638, 478) ends exactly on the scene's last pixel (639, 479); with nullptr
  // as the last argument the view is not updated and keeps kView.
  EXPECT_FALSE(scene::DrawPicture(scene::kDataDirectory, "frame", 638, 478, {}, {}, scene::state.SceneBase, nullptr));
  EXPECT_EQ(scene::state.SceneBase->pixel(639, 479), kD);
  EXPECT_EQ(scene::state.SceneView->pixel(639, 479), kView);
}

// cg_change over a base of kBelow and a view of kView: what (x, y) of both holds afterwards.
class ChangeTest : public PicturesTest {
 protected:
  void Expect(const char* line, int x, int y, uint32_t colour) {
    ASSERT_EQ(Run(line), 0) << line;
    EXPECT_EQ(scene::state.SceneBase->pixel(x, y), colour) << line << " at " << x << "," << y;
    // A pixel cg_change did not touch keeps kBelow in the base and kView in the view; a touched
    // one has the same colour in both.
    const uint32_t view = colour == kBelow ? kView : colour;
    EXPECT_EQ(scene::state.SceneView->pixel(x, y), view) << line << " at " << x << "," << y;
    EXPECT_EQ(scene::state.ScreenKind, 3) << line;
  }
};

TEST_F(ChangeTest, FillsAndShadesClippedToTheScene) {
  // With no parameters, cg_change fills the whole 640x480 scene with black.
  Expect("cg_change", 0, 0, 0);
  Expect("cg_change", 639, 479, 0);
  // With only the corner given, the rectangle runs to the scene's edge: 600..639 by 400..479.
  Expect("cg_change 0, 0x0000FF, 600, 400", 600, 400, 0x0000FF);
  Expect("cg_change 0, 0x0000FF, 600, 400", 639, 479, 0x0000FF);
  Expect("cg_change 0, 0x0000FF, 600, 400", 599, 479, kBelow);
  Expect("cg_change 0, 0x0000FF, 600, 400", 639, 399, kBelow);
  // The rectangle at (-10,-10) keeps its 20x20 size and moves to the origin, so it covers 0..19
  // and not 0..9.
  Expect("cg_change 0, 0x0000FF, -10, -10, 20, 20", 19, 19, 0x0000FF);  // the size stays
  Expect("cg_change 0, 0x0000FF, -10, -10, 20, 20", 20, 19, kBelow);
  // Sizes of 0x7FFFFFFF are clipped to the scene, reaching (639,479).
  Expect("cg_change 0, 0x0000FF, 630, 0, 0x7FFFFFFF, 0x7FFFFFFF", 639, 479, 0x0000FF);
  Expect("cg_change 0, 0x0000FF, 640, 0", 639, 0, kBelow);
  // A negative width draws nothing.
  Expect("cg_change 0, 0x0000FF, 10, 10, -5, 5", 10, 10, kBelow);
  Expect("cg_change 1, 100", 5, 5, kBelow);
  Expect("cg_change 2, 300", 5, 5, kBelow);
  // Mode 1 with value 0 on a 1x1 rectangle blackens only (5,5).
  Expect("cg_change 1, 0, 5, 5, 1, 1", 5, 5, 0);
  Expect("cg_change 1, 0, 5, 5, 1, 1", 6, 5, kBelow);
}

TEST_F(ChangeTest, ValueRangesDependOnTheMode) {
  // Mode 1 rejects 300 and -1 while mode 2 accepts 300; mode 0 needs a colour in 0..0xFFFFFF.
  for (const char* line : {"cg_change 1, 300", "cg_change 1, -1", "cg_change 0, 0x1000000", "cg_change 0, -1"}) {
    Restart();
    Run(line);
    EXPECT_EQ(tip::state.TipError, 23) << line;
  }
}

}  // namespace
}  // namespace scenetest
