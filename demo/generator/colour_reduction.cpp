/*
 * Reduces a 24-bit picture to at most 256 palette colours. ReduceColours first counts every pixel
 * into one of 32768 bins at 5 bits per channel, keeping exact channel sums. MedianCut then splits
 * the set of used bins into boxes, using Measure to keep each box's pixel count and widest channel
 * current after every Split. Each box's pixel-weighted mean colour becomes one palette entry. Each
 * pixel then gets a small ordered dither offset and takes the nearest entry, found once per bin.
 * Expand turns the indices back into a 24-bit bitmap.
 */
#include "colour_reduction.h"

#include <algorithm>
#include <array>
#include <limits>

#include "colour.h"
#include "gfx/bitmap.h"

namespace demo {

namespace {

constexpr int kPaletteSize = 256;
// Bin index is r5 << 10 | g5 << 5 | b5; for example (200, 100, 50) gives 25 << 10 | 12 << 5 | 6 =
// 25990.
constexpr int kBins = 1 << 15;  // colours at 5 bits per channel

int BinOf(int r, int g, int b) { return (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3); }
// Inverse of BinOf: channel 0 is red (shift 10), 1 green (shift 5), 2 blue (shift 0), each 0..31.
int ChannelOfBin(int bin, int channel) { return bin >> (10 - 5 * channel) & 31; }

// Sums are kept at full 8-bit precision, so a palette entry is the true mean of its pixels rather
// than a bin centre.
struct BinTotal {
  int64_t count = 0, r = 0, g = 0, b = 0;
};

// A box of bins, split until there are enough boxes.
struct ColourBox {
  std::vector<int> bins;
  int64_t count = 0;
  // width is high minus low of the widest channel in 5-bit steps: 0 for a single bin, -1 for a box
  // with no bins.
  int widest_channel = 0, width = 0;
};

void Measure(ColourBox& box, const std::vector<BinTotal>& totals) {
  box.count = 0;
  // Starting low at 31 and high at 0 lets the first bin set both.
  int low[3] = {31, 31, 31}, high[3] = {0, 0, 0};
  for (int bin : box.bins) {
    box.count += totals[bin].count;
    for (int c = 0; c < 3; ++c) {
      low[c] = std::min(low[c], ChannelOfBin(bin, c));
      high[c] = std::max(high[c], ChannelOfBin(bin, c));
    }
  }
  // Strict > keeps the first channel on a tie, so red wins over green and blue.
  box.width = -1;
  for (int c = 0; c < 3; ++c)
    if (high[c] - low[c] > box.width) {
      box.width = high[c] - low[c];
      box.widest_channel = c;
    }
}

// Splits the box at the weighted median of its widest channel.
ColourBox Split(ColourBox& box, const std::vector<BinTotal>& totals) {
  const int c = box.widest_channel;
  // Only the widest channel orders the bins; the order among bins with equal values in that
  // channel is unspecified.
  std::sort(box.bins.begin(), box.bins.end(),
            [c](int a, int b) { return ChannelOfBin(a, c) < ChannelOfBin(b, c); });
  int64_t seen = 0;
  // cut starts at 1 and is capped at size - 1, so both halves keep at least one bin; MedianCut
  // only splits boxes of two or more bins. For counts 10, 1, 1, 10 (total 22), seen reaches 11 at
  // cut 2, and 22 >= 22 stops there, giving halves {10, 1} and {1, 10}.
  size_t cut = 1;
  for (; cut < box.bins.size(); ++cut) {
    seen += totals[box.bins[cut - 1]].count;
    if (seen * 2 >= box.count) break;
  }
  cut = std::min(cut, box.bins.size() - 1);
  ColourBox upper;
  upper.bins.assign(box.bins.begin() + static_cast<std::ptrdiff_t>(cut), box.bins.end());
  box.bins.resize(cut);
  Measure(box, totals);
  Measure(upper, totals);
  return upper;
}

std::vector<uint32_t> MedianCut(const std::vector<BinTotal>& totals) {
  std::vector<ColourBox> boxes(1);
  for (int bin = 0; bin < kBins; ++bin)
    if (totals[bin].count > 0) boxes[0].bins.push_back(bin);
  Measure(boxes[0], totals);
  while (boxes.size() < kPaletteSize) {
    // The box to split is the one with the largest width times pixel count, so a narrow but
    // crowded box can be split before a wide, rarely used one.
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) {
      return a.width * a.count < b.width * b.count;
    });
    // Counts are positive and two distinct bins always differ in some channel, so a best product
    // of 0 or less means no box can split. A picture with no pixels has no bins, width -1, and
    // ends with an empty palette.
    if (widest->width <= 0 || widest->bins.size() < 2) break;
    ColourBox upper = Split(*widest, totals);
    boxes.push_back(std::move(upper));
  }
  std::vector<uint32_t> palette;
  for (const ColourBox& box : boxes) {
    BinTotal sum;
    for (int bin : box.bins) {
      sum.count += totals[bin].count;
      sum.r += totals[bin].r;
      sum.g += totals[bin].g;
      sum.b += totals[bin].b;
    }
    if (sum.count > 0)
      palette.push_back(Rgb(static_cast<int>(sum.r / sum.count),
                            static_cast<int>(sum.g / sum.count),
                            static_cast<int>(sum.b / sum.count)));
  }
  return palette;
}

uint8_t Nearest(const std::vector<uint32_t>& palette, int r, int g, int b) {
  int best = 0, best_distance = std::numeric_limits<int>::max();
  for (size_t i = 0; i < palette.size(); ++i) {
    const int dr = RedOf(palette[i]) - r, dg = GreenOf(palette[i]) - g, db = BlueOf(palette[i]) - b;
    // Channel differences are weighted 3, 4 and 2, so green differences count most. The largest
    // possible value, 9 x 255², fits in an int.
    const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    // Strict < keeps the lower index when two entries are equally near.
    if (distance < best_distance) {
      best_distance = distance;
      best = static_cast<int>(i);
    }
  }
  return static_cast<uint8_t>(best);
}

// Offsets of a 4x4 ordered dither, -4..3.5: half a step of the 5-bit bins.
constexpr std::array<int, 16> kBayer = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
// kBayer holds 0..15; integer halving then subtracting 4 gives offsets -4..3. For example, (1, 0)
// reads 8 and gives 0.
int DitherAt(int x, int y) { return kBayer[(y & 3) * 4 + (x & 3)] / 2 - 4; }

}  // namespace

PalettePicture ReduceColours(const gfx::Bitmap& picture) {
  PalettePicture reduced;
  reduced.width = picture.width();
  reduced.height = picture.height();
  // One total per 15-bit bin; most stay zero.
  std::vector<BinTotal> totals(kBins);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const uint32_t c = picture.pixel(x, y);
      BinTotal& t = totals[BinOf(RedOf(c), GreenOf(c), BlueOf(c))];
      ++t.count;
      t.r += RedOf(c);
      t.g += GreenOf(c);
      t.b += BlueOf(c);
    }
  reduced.palette = MedianCut(totals);
  // -1 means the bin's nearest entry has not been looked up yet.
  std::vector<int> nearest_of_bin(kBins, -1);
  reduced.indices.resize(static_cast<size_t>(reduced.width) * reduced.height);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const uint32_t c = picture.pixel(x, y);
      // The same offset goes on all three channels, so the dither moves brightness rather than
      // hue; the clamp keeps each channel in 0..255.
      const int d = DitherAt(x, y);
      const int r = std::clamp(RedOf(c) + d, 0, 255), g = std::clamp(GreenOf(c) + d, 0, 255),
                b = std::clamp(BlueOf(c) + d, 0, 255);
      int& nearest = nearest_of_bin[BinOf(r, g, b)];
      // The search uses the bin's centre, not the pixel ((v & ~7) | 4; for example 203 gives 204).
      // Every pixel in a bin therefore maps to the same entry, and the cache gives the same answer
      // as a fresh search.
      if (nearest < 0) nearest = Nearest(reduced.palette, (r & ~7) | 4, (g & ~7) | 4, (b & ~7) | 4);
      // Indices are row-major, top row first, matching PalettePicture.
      reduced.indices[static_cast<size_t>(y) * reduced.width + x] = static_cast<uint8_t>(nearest);
    }
  return reduced;
}

gfx::Bitmap Expand(const PalettePicture& picture) {
  // The output has the same size, and each pixel is its palette entry's colour.
  gfx::Bitmap expanded(picture.width, picture.height, gfx::PixelFormat::Rgb24);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      expanded.set_pixel(
          x, y, picture.palette[picture.indices[static_cast<size_t>(y) * picture.width + x]]);
  return expanded;
}

}  // namespace demo
