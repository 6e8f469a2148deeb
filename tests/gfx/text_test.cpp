/*
 * Checks text drawing after gfx::Startup. It covers byte-grid advances, glyph placement in the
 * cell, brush fill, clipping, off-canvas and null input, and the error Startup gives when no
 * Japanese face is installed.
 */
#include "gfx/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/region.h"
#include "gfx/startup.h"
#include "support/pictures.h"
#include "support/scratch_dir.h"

namespace {

using gfx::Bitmap;
using gfx::Rect;

// These are two-byte characters, each taking a cell as wide as the font height.
const char kBlackSquare[] = "\x81\xA1";  // ■
const char kHiraganaA[] = "\x82\xA0";    // あ

class Text : public ::testing::Test {
 protected:
  // Every Text test needs the font system started; the error string says why it failed.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(gfx::Startup(error)) << error;
  }
  void TearDown() override { gfx::Shutdown(); }
};

// The smallest rectangle holding every pixel that is not `background`.
Rect InkBox(const Bitmap& bitmap, uint32_t background) {
  // The box starts inverted, so the first ink pixel sets all four sides. With no ink, it stays
  // inverted, with left greater than right.
  Rect box{bitmap.width(), bitmap.height(), 0, 0};
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      if (bitmap.pixel(x, y) != background) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

TEST_F(Text, AdvancesFollowTheByteGrid) {
  Bitmap page(8, 8);
  gfx::Canvas& canvas = page.canvas();
  struct Case {
    int height;
    bool bold;
    std::string text;
    int width;
  };
  // Each byte advances by half the height: "AB" at 16 is 8 + 8, and bold "A" plus a two-byte
  // character is 8 + 16 = 24, so bold does not widen the cell.
  const Case cases[] = {
      {16, false, "AB", 16}, {16, false, kHiraganaA, 16}, {16, true, std::string("A") + kHiraganaA, 24},
      {20, false, "AB", 20}, {20, true, kHiraganaA, 20},  {16, false, "", 0},
      {16, false, "\x82", 8},  // a lead byte without its trail byte counts as one byte
  };
  for (const Case& c : cases) {
    gfx::SetTextFont(&canvas, c.height, 0xFFFFFF);
    canvas.font.bold = c.bold;
    EXPECT_EQ(gfx::TextWidth(&canvas, c.text), c.width) << c.height << " " << c.text;
    EXPECT_EQ(gfx::TextHeight(&canvas, c.text), c.height);
  }
  EXPECT_EQ(gfx::TextWidth(nullptr, "AB"), 0);
}

TEST_F(Text, GlyphSitsInItsCellBelowTheGivenTop) {
  Bitmap page(40, 30);
  gfx::SetTextFont(&page.canvas(), 16, 0xFFFFFF);
  const uint64_t changes = page.change_count();
  gfx::DrawText(&page.canvas(), 10, 5, kBlackSquare);
  EXPECT_GT(page.change_count(), changes);
  // The square's outline at 16 pixels: 12 x 12, two columns in from the pen, its top 12 rows
  // above the baseline, which lies 14 rows below the cell top.
  const Rect box = InkBox(page, 0);
  // Traced from the pen at (10, 5): left is 10 + 2 = 12, the baseline is 5 + 14 = 19 and the top
  // is 19 - 12 = 7.
  EXPECT_EQ(box.left, 12);
  EXPECT_EQ(box.right, 24);
  EXPECT_EQ(box.top, 7);
  EXPECT_EQ(box.bottom, 19);
  EXPECT_EQ(page.pixel(17, 12), 0xFFFFFFu);

  // Bold widens the strokes but keeps the grid.
  Bitmap bold(40, 30);
  gfx::SetTextFont(&bold.canvas(), 16, 0xFFFFFF);
  bold.canvas().font.bold = true;
  gfx::DrawText(&bold.canvas(), 10, 5, std::string("A") + kBlackSquare);
  const Rect bold_box = InkBox(bold, 0);
  EXPECT_GE(bold_box.left, 10);
  // "A" plus the square fills 8 + 16 = 24 columns from 10; bold strokes may spill one column past
  // them.
  EXPECT_LE(bold_box.right, 10 + 24 + 1);
}

TEST_F(Text, BrushClipAndEdges) {
  Bitmap page = gfx_test::Filled(40, 20, 0x0000FF);
  gfx::SetTextFont(&page.canvas(), 16, 0xFFFFFF);
  page.canvas().brush.style = gfx::BrushStyle::Solid;
  page.canvas().brush.colour = 0x000000;
  gfx::DrawText(&page.canvas(), 2, 1, "AB");
  // A solid brush paints the whole 16 x 16 cell of "AB" from (2, 1), so the ink box is the cell.
  EXPECT_EQ(InkBox(page, 0x0000FF), (Rect{2, 1, 18, 17}));  // the cell, filled

  Bitmap clipped(32, 20);
  gfx::SetTextFont(&clipped.canvas(), 16, 0xFFFFFF);
  clipped.canvas().clip = std::make_shared<gfx::Region>(gfx::Region::Rectangle(Rect{0, 0, 16, 20}));
  gfx::DrawText(&clipped.canvas(), 0, 0, std::string(kBlackSquare) + kBlackSquare);
  // The second square starts at column 16, wholly outside the clip. The first square's ink ends at
  // 2 + 12 = 14.
  EXPECT_EQ(InkBox(clipped, 0).right, 14);

  // Text hanging over every edge draws what falls inside and nothing else.
  Bitmap tiny(6, 6);
  gfx::SetTextFont(&tiny.canvas(), 16, 0xFFFFFF);
  // These calls carry no expectation: the test passes if edge-hanging text, coordinates near the
  // int limits, a huge font height and a null canvas all return.
  for (int x : {-12, -3, 2}) gfx::DrawText(&tiny.canvas(), x, x, kBlackSquare);
  gfx::DrawText(&tiny.canvas(), 2147483600, -2147483600, kBlackSquare);
  gfx::SetTextFont(&tiny.canvas(), 100000, 0xFFFFFF);
  gfx::DrawText(&tiny.canvas(), 0, 0, kHiraganaA);
  gfx::DrawText(nullptr, 0, 0, kHiraganaA);
}

TEST(TextStartup, AMissingJapaneseFaceNamesThePackage) {
  const ScratchDir scratch;
  const auto dir = scratch.path();
  std::filesystem::create_directories(dir / "fonts");
  const auto config = dir / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig><dir>" << (dir / "fonts").string()
                        << "</dir><cachedir>" << dir.string() << "</cachedir></fontconfig>\n";
  // EXPECT_EXIT runs the block in a child process, so setting FONTCONFIG_FILE there leaves this
  // process alone. The config names only an empty fonts directory, so Startup must fail and its
  // error must mention the package.
  EXPECT_EXIT(
      {
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
        std::string error;
        const bool started = gfx::Startup(error);
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(started ? 0 : 1);
      },
      ::testing::ExitedWithCode(1), "fonts-ipafont-gothic");
}

}  // namespace
