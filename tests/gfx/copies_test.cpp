/*
 * Tests the copying routines on small bitmaps built by the picture helpers, checking results as
 * pixel lists or as '#'/'.' masks of one colour. It covers raster operations, clipping of source
 * and target rectangles, overlapping copies within one bitmap, the canvas clip region, and
 * key-colour drawing. It also covers swapping, grabbing and duplicating, and nearest-centre
 * stretching. The last test checks that StretchOver's single pass matches copying the background
 * and then stretch-drawing over it. gfx::state.KeyColourMask is global, so the test that sets it
 * clears it again.
 */
#include "gfx/copies.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/region.h"
#include "gfx/state.h"
#include "support/pictures.h"

namespace {

using gfx::Bitmap;
using gfx_test::Filled;
using gfx_test::Mask;
using gfx_test::Picture;
using gfx_test::Pixels;

// Source and target bytes are chosen so every raster operation below yields a different colour.
constexpr uint32_t S = 0x0F33CC, D = 0x5A5A96;

TEST(Copies, RasterOperationsCombineSourceAndTargetBytes) {
  struct Case {
    uint32_t rop;
    uint32_t expected;
  };
  // Results that involve a NOT are masked to 0xFFFFFF, since only the 24 colour bits are compared.
  const Case cases[] = {
      {gfx::SRCCOPY, S},
      {gfx::DSTINVERT, ~D & 0xFFFFFF},
      {gfx::SRCAND, S & D},
      {gfx::SRCERASE, S & ~D & 0xFFFFFF},
      {gfx::SRCPAINT, S | D},
      {gfx::SRCINVERT, S ^ D},
      {0x00330008 /* NOTSRCCOPY */, ~S & 0xFFFFFF},
  };
  for (const Case& c : cases) {
    Bitmap source = Filled(37, 2, S);  // wider than one vector block, with a tail
    Bitmap target = Filled(37, 2, D);
    gfx::CopyArea(&source.canvas(), 0, 0, 37, 2, &target.canvas(), 0, 0, c.rop);
    EXPECT_EQ(Pixels(target), std::vector<uint32_t>(74, c.expected)) << std::hex << c.rop;
  }
}

TEST(Copies, ClipToBothBitmapsAtEveryEdge) {
  struct Case {
    int sx, sy, tx, ty;
    const char* written;
  };
  const Case cases[] = {
      {0, 0, -2, 0, "##..\n##..\n##..\n"},   // target left edge
      {0, 0, 2, 0, "..##\n..##\n..##\n"},    // target right edge
      {0, 0, 0, -2, "####\n....\n....\n"},   // target top edge
      {0, 0, 0, 2, "....\n....\n####\n"},    // target bottom edge
      {-3, 0, 0, 0, "...#\n...#\n...#\n"},   // source left edge
      {0, 2, 0, 0, "####\n....\n....\n"},    // source bottom edge
      {9, 9, 0, 0, "....\n....\n....\n"},    // source entirely outside
      {0, 0, -99999, 2147483000, "....\n....\n....\n"},
  };
  // Each mask shows the 4x3 target row by row, with '#' where source pixels landed. Source offset
  // -3 leaves one source column, landing at target x 3. The case with huge offsets writes nothing.
  for (const Case& c : cases) {
    Bitmap source = Filled(4, 3, 0x111111);
    Bitmap target = Filled(4, 3, 0x999999);
    gfx::CopyArea(&source.canvas(), c.sx, c.sy, 4, 3, &target.canvas(), c.tx, c.ty, gfx::SRCCOPY);
    EXPECT_EQ(Mask(target, 0x111111), c.written) << c.sx << "," << c.sy << " " << c.tx << "," << c.ty;
  }
}

TEST(Copies, OverlappingCopyWithinOneBitmapReadsTheOldPicture) {
  Bitmap picture = Picture(5, {1, 2, 3, 4, 5});
  // The row shifts right by one within the same pixels. Because the old picture is read, the
  // result is 1,1,2,3,4, not 1 smeared along the row.
  gfx::CopyArea(&picture.canvas(), 0, 0, 4, 1, &picture.canvas(), 1, 0, gfx::SRCCOPY);
  EXPECT_EQ(Pixels(picture), (std::vector<uint32_t>{1, 1, 2, 3, 4}));
  // DSTINVERT on pixels 1 and 2 turns 1 into 0xFFFFFE and 2 into 0xFFFFFD.
  gfx::CopyAreaInPlace(&picture.canvas(), 1, 0, 2, 1, &picture.canvas(), gfx::DSTINVERT);
  EXPECT_EQ(Pixels(picture), (std::vector<uint32_t>{1, 0xFFFFFE, 0xFFFFFD, 3, 4}));
}

TEST(Copies, EmptySizesDoNothingAndTheClipRegionIsHonoured) {
  Bitmap source = Filled(4, 2, 0x111111);
  Bitmap target = Filled(4, 2, 0x999999);
  // An unchanged count proves that zero width, negative height and a null source draw nothing.
  const uint64_t changes = target.change_count();
  gfx::CopyArea(&source.canvas(), 0, 0, 0, 2, &target.canvas(), 0, 0, gfx::SRCCOPY);
  gfx::CopyArea(&source.canvas(), 0, 0, 4, -1, &target.canvas(), 0, 0, gfx::SRCCOPY);
  gfx::CopyArea(nullptr, 0, 0, 4, 2, &target.canvas(), 0, 0, gfx::SRCCOPY);
  EXPECT_EQ(target.change_count(), changes);

  // Rect holds left, top, right, bottom with right and bottom exclusive. On this 4x2 target it
  // lets through only x 1-2 of row 1.
  target.canvas().clip = std::make_shared<gfx::Region>(gfx::Region::Rectangle(gfx::Rect{1, 1, 3, 5}));
  gfx::PutBitmap(&source, &target.canvas(), 0, 0, gfx::SRCCOPY);
  EXPECT_EQ(Mask(target, 0x111111), "....\n.##.\n");
  EXPECT_GT(target.change_count(), changes);
}

TEST(Copies, DrawKeyedLeavesOutTheKeyUnderTheMaskAndRestoresState) {
  Bitmap sprite = Picture(3, {0x00FF00, 0x05FC02, 0x123456});
  Bitmap target = Filled(3, 1, 0x999999);
  target.canvas().copy_mode = gfx::SRCAND;
  // Bits set in the mask are ignored when matching the key. 0x05FC02 XOR 0x00FF00 is 0x050302,
  // which lies wholly inside 0x070307, so that pixel counts as the key.
  gfx::state.KeyColourMask = 0x070307;
  gfx::DrawKeyed(&sprite, &target.canvas(), 0x00FF00, 0, 0);
  // Cleared because the state is global and later drawing would still use it.
  gfx::state.KeyColourMask = 0;
  // 0x05FC02 differs from the key only in bits a 16-bit display drops.
  EXPECT_EQ(Pixels(target), (std::vector<uint32_t>{0x999999, 0x999999, 0x123456}));
  // The sprite's transparent flag and the target's SRCAND mode are as before. The drawn 0x123456
  // shows the copy ignored SRCAND, which would have given 0x101010.
  EXPECT_FALSE(sprite.transparent);
  EXPECT_EQ(target.canvas().copy_mode, gfx::SRCAND);

  // Drawn one pixel left. The key pixel falls off the edge, 0x05FC02 no longer matches with the
  // mask cleared, and x 2 keeps its earlier 0x123456.
  gfx::DrawKeyed(&sprite, &target.canvas(), 0x00FF00, -1, 0);
  EXPECT_EQ(Pixels(target), (std::vector<uint32_t>{0x05FC02, 0x123456, 0x123456}));
}

TEST(Copies, SwapGrabAndDuplicate) {
  Bitmap a = Picture(2, {1, 2}), b = Picture(2, {3, 4});
  gfx::SwapBitmaps(&a, &b);
  EXPECT_EQ(Pixels(a), (std::vector<uint32_t>{3, 4}));
  EXPECT_EQ(Pixels(b), (std::vector<uint32_t>{1, 2}));

  Bitmap screen = Picture(3, {1, 2, 3, 4, 5, 6});
  Bitmap part(2, 1);
  // GrabArea fills part's size from (1,1), the last two pixels of row two. GrabCanvas reads from
  // the canvas origin.
  gfx::GrabArea(&screen.canvas(), 1, 1, &part);
  EXPECT_EQ(Pixels(part), (std::vector<uint32_t>{5, 6}));
  gfx::GrabCanvas(&screen.canvas(), &part);
  EXPECT_EQ(Pixels(part), (std::vector<uint32_t>{1, 2}));

  Bitmap copy;
  screen.SetFormat(gfx::PixelFormat::Rgb565);
  // The copy takes the source's size and format as well as its pixels.
  gfx::DuplicateBitmap(&screen, &copy);
  EXPECT_EQ(copy.width(), 3);
  EXPECT_EQ(copy.format(), gfx::PixelFormat::Rgb565);
  EXPECT_EQ(Pixels(copy), Pixels(screen));
}

TEST(Copies, StretchDrawSamplesTheNearestPixelCentre) {
  const Bitmap three = Picture(3, {1, 2, 3});
  Bitmap target = Filled(5, 1, 0);
  // Target centre i+0.5 maps to source x (i+0.5)*3/5, giving 0.3, 0.9, 1.5, 2.1, 2.7. These floor
  // to 0, 0, 1, 2, 2, which yields 1,1,2,3,3.
  gfx::StretchDraw(&target.canvas(), gfx::Rect{0, 0, 5, 1}, &three);
  EXPECT_EQ(Pixels(target), (std::vector<uint32_t>{1, 1, 2, 3, 3}));

  const Bitmap four = Picture(4, {1, 2, 3, 4, 5, 6, 7, 8});
  Bitmap small = Filled(2, 1, 0);
  // Centres map to source (1,1) and (3,1), both in the second row: 6 and 8.
  gfx::StretchDraw(&small.canvas(), gfx::Rect{0, 0, 2, 1}, &four);
  EXPECT_EQ(Pixels(small), (std::vector<uint32_t>{6, 8}));

  // Cut at the target's edges, the mapping stays that of the whole rectangle.
  Bitmap edge = Filled(2, 1, 0);
  // The rectangle is 5 wide. Visible x 0 and 1 are its positions 3 and 4, which both sample source
  // x 2.
  gfx::StretchDraw(&edge.canvas(), gfx::Rect{-3, 0, 2, 1}, &three);
  EXPECT_EQ(Pixels(edge), (std::vector<uint32_t>{3, 3}));
  // A zero-width rectangle leaves the earlier pixels.
  gfx::StretchDraw(&edge.canvas(), gfx::Rect{0, 0, 0, 1}, &three);
  EXPECT_EQ(Pixels(edge), (std::vector<uint32_t>{3, 3}));
}

}  // namespace

#include "gfx/blit.h"

namespace {

// The zoom's one-pass compose leaves what a copy of the background followed by a stretched draw
// would: at every size and place, keyed or not, through a clip region, on a target of another size.
TEST(Copies, StretchOverEqualsCopyThenStretch) {
  // Each background pixel is distinct, x in the high bits and y in the low, so any misplaced copy
  // changes the result.
  const gfx::Bitmap background =
      gfx_test::Painted(9, 7, [](int x, int y) { return 0x100000u * static_cast<uint32_t>(x) + static_cast<uint32_t>(y); });
  // Wherever x+y is a multiple of 3 the pixel is the key colour, so keyed runs have holes in them.
  gfx::Bitmap source = gfx_test::Painted(5, 4, [](int x, int y) {
    return (x + y) % 3 == 0 ? 0x00FF00u : 0x000101u * static_cast<uint32_t>(x * 4 + y + 1);
  });
  struct Case {
    int64_t left, top, width, height;
  };
  // The cases are the whole background, an inner rectangle, one hanging off the top-left, one
  // running far past the bottom-right, a zero width, and a single pixel.
  const Case cases[] = {{0, 0, 9, 7}, {2, 1, 3, 2}, {-3, -2, 8, 20}, {7, 5, 40, 40}, {1, 1, 0, 5}, {4, 3, 1, 1}};
  for (bool keyed : {false, true})
    for (bool clipped : {false, true})
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " " << c.width << "x" << c.height
                                        << (keyed ? " keyed" : "") << (clipped ? " clipped" : ""));
        source.transparent = keyed;
        source.transparent_colour = 0x00FF00;
        // The 8x8 targets differ in size from the 9x7 background. When clipped, they are limited
        // to an inscribed ellipse.
        gfx::Bitmap expected(8, 8), actual(8, 8);
        for (gfx::Bitmap* target : {&expected, &actual}) {
          for (int i = 0; i < 64; ++i) target->set_pixel(i % 8, i / 8, 0xABCDEF);
          if (clipped)
            target->canvas().clip = std::make_shared<gfx::Region>(gfx::Region::Ellipse(gfx::Rect{0, 0, 8, 8}, gfx::Rect{0, 0, 8, 8}));
        }
        // Reference path: copy the background, stretch the source over it, then put the result
        // through the target's clip.
        gfx::Bitmap compose(9, 7);
        gfx::CopyBitmap(&background, &compose);
        gfx::StretchDraw(&compose.canvas(), gfx::Rect{static_cast<int>(c.left), static_cast<int>(c.top),
                                                       static_cast<int>(c.left + c.width), static_cast<int>(c.top + c.height)},
                         &source);
        gfx::PutBitmap(&compose, &expected.canvas(), 0, 0, gfx::SRCCOPY);
        // StretchOver takes 64-bit extents, whereas the reference rectangle needed them as int.
        gfx::StretchOver(background, source, actual.canvas(), c.left, c.top, c.width, c.height);
        EXPECT_EQ(gfx_test::Pixels(actual), gfx_test::Pixels(expected));
      }
}

}  // namespace
