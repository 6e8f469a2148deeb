#include "gfx/fades.h"

#include <algorithm>
#include <array>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/copies.h"
#include "gfx/effect_frames.h"
#include "gfx/effects.h"
#include "gfx/clipping.h"
#include "gfx/row_kernels.h"
#include "host/byte_reader.h"

namespace gfx {

namespace {

bool Usable(const Bitmap* picture, const Canvas* canvas) {
  return picture && canvas && canvas->bitmap && !picture->empty();
}

int ClampShift(int shift) { return std::clamp(shift, 1, 7); }

// Per-frame and per-row column offset increments of the dissolve levels 1..6.
struct DissolvePattern {
  int per_frame, per_row;
};
constexpr std::array<DissolvePattern, 6> kDissolvePatterns{
    {{1, 1}, {1, 2}, {3, 5}, {3, 5}, {7, 5}, {11, 7}}};

// Where fade frames go: straight into the canvas's rows when the canvas draws the picture's
// area unclipped (and is not the picture itself), else into a frame bitmap copied onto it.
class FadeOutput {
 public:
  FadeOutput(Canvas& canvas, const Bitmap& picture)
      : canvas_(canvas),
        direct_(!canvas.clip && canvas.bitmap != &picture && canvas.bitmap->width() >= picture.width() &&
                canvas.bitmap->height() >= picture.height()),
        frame_(direct_ ? 0 : picture.width(), direct_ ? 0 : picture.height()),
        area_(picture.bounds()) {}

  uint8_t* row(int y) { return direct_ ? canvas_.bitmap->row(y) : frame_.row(y); }

  void Show() {
    if (direct_) {
      FinishDrawing(*canvas_.bitmap, area_);
    } else {
      frame_.MarkChanged();
      PutBitmap(&frame_, &canvas_, 0, 0, SRCCOPY);
    }
  }

 private:
  Canvas& canvas_;
  bool direct_;
  Bitmap frame_;
  Rect area_;
};

// Frames that show ending - (((ending - other) * n) >> shift) for n = 2^shift - 1 down to 0, so
// that the last frame is exactly `ending`. `ending_row` and `other_row` give the rows of the
// two pictures, each the size of `picture`.
template <typename EndingRow, typename OtherRow>
void FadeFrames(int shift, int time, const Bitmap& picture, EndingRow ending_row, OtherRow other_row,
                Canvas& canvas) {
  const FrameRun run;
  FadeOutput out(canvas, picture);
  const size_t row_bytes = static_cast<size_t>(picture.width()) * 3;
  for (int n = (1 << shift) - 1; n >= 0; --n) {
    if (EffectCheckStop()) return;
    FrameTimer frame(time);
    for (int y = 0; y < picture.height(); ++y)
      FadeRun(out.row(y), ending_row(y), other_row(y), row_bytes, n, shift);
    out.Show();
    frame.Wait();
  }
}

// Direction 1 moves from the colour k toward the picture byte p as n falls, direction 0 the
// other way.
uint8_t FadeByte(int direction, int shift, int n, uint8_t p, uint8_t k) {
  uint8_t out = 0;
  if (direction == 1)
    FadeRun(&out, &p, &k, 1, n, shift);
  else
    FadeRun(&out, &k, &p, 1, n, shift);
  return out;
}

}  // namespace

void Dissolve(int level, int time, const Bitmap* picture, Canvas* canvas) {
  if (!Usable(picture, canvas)) return;
  const FrameRun run;
  if (level > 6) time *= 2;
  level = std::clamp(level, 1, 6);
  const int count = 1 << level;
  const DissolvePattern pattern = kDissolvePatterns[static_cast<size_t>(level - 1)];
  Bitmap compose = CaptureCanvas(*canvas, *picture);
  for (int frame_index = 0, offset = 0; frame_index < count; ++frame_index) {
    if (EffectCheckStop()) return;
    FrameTimer frame(time);
    offset = (offset + pattern.per_frame) % count;
    for (int y = 0, column = offset; y < picture->height(); ++y) {
      column = (column + pattern.per_row) % count;
      const uint8_t* from = picture->row(y);
      uint8_t* to = compose.row(y);
      for (int x = column; x < picture->width(); x += count) {
        to[x * 3] = from[x * 3];
        to[x * 3 + 1] = from[x * 3 + 1];
        to[x * 3 + 2] = from[x * 3 + 2];
      }
    }
    compose.MarkChanged();
    PutBitmap(&compose, canvas, 0, 0, SRCCOPY);
    frame.Wait();
  }
}

void CrossFade(int shift, int time, const Bitmap* picture, Canvas* canvas) {
  if (!Usable(picture, canvas)) return;
  const Bitmap old = CaptureCanvas(*canvas, *picture);
  FadeFrames(
      ClampShift(shift), time, *picture, [picture](int y) { return picture->row(y); },
      [&old](int y) { return old.row(y); }, *canvas);
}

void FadeWithColour(int direction, int shift, int time, uint32_t colour, const Bitmap* picture,
                    Canvas* canvas) {
  if (!Usable(picture, canvas)) return;
  // A palette picture fades its colour table; its pixels are the table's colours, so fading
  // every pixel gives the same frames.
  std::vector<uint8_t> solid_row(static_cast<size_t>(picture->width()) * 3);
  FillRun(solid_row.data(), static_cast<size_t>(picture->width()), colour & 0xFFFFFF);
  auto picture_row = [picture](int y) { return picture->row(y); };
  auto solid = [&solid_row](int) { return static_cast<const uint8_t*>(solid_row.data()); };
  if (direction == 1)
    FadeFrames(ClampShift(shift), time, *picture, picture_row, solid, *canvas);
  else
    FadeFrames(ClampShift(shift), time, *picture, solid, picture_row, *canvas);
}

PaletteLocation FindPalette(const MemoryStream& image) {
  constexpr size_t kFileHeader = 14, kInfoHeader = 40;
  host::ByteReader file(image.data(), image.size());
  const bool bmp = file.Expect("BM", 2);
  file.Seek(kFileHeader);
  const uint32_t header_size = file.U32();
  file.Skip(10);  // width, height and planes
  const uint32_t bit_count = file.U16();
  file.Skip(16);  // compression, image size and resolution
  const uint32_t colours_used = file.U32();
  file.Skip(4);  // important colours: the whole 40-byte header must be there
  if (!file.ok() || !bmp) return {};
  if (header_size < kInfoHeader || header_size > image.size()) return {};
  if (bit_count > 8 && colours_used == 0) return {};
  const size_t offset = kFileHeader + header_size;
  if (offset > image.size()) return {};
  const uint64_t wanted = colours_used != 0 ? colours_used : uint64_t{1} << bit_count;
  const uint64_t fits = (image.size() - offset) / 4;
  return PaletteLocation{offset, static_cast<int>(std::min<uint64_t>({wanted, fits, 256}))};
}

void PaletteFadeStep(int direction, int shift, int step, MemoryStream& target,
                     const MemoryStream& source, uint32_t colour) {
  shift = ClampShift(shift);
  step = std::clamp(step, 0, (1 << shift) - 1);
  const PaletteLocation table = FindPalette(source);
  const PaletteLocation target_table = FindPalette(target);
  if (table.count == 0 || table.offset != target_table.offset || table.count != target_table.count)
    return;
  const ColourBytes k = BytesOf(colour);
  const uint8_t key_bytes[3] = {k.b, k.g, k.r};
  for (int entry = 0; entry < table.count; ++entry)
    for (size_t byte = 0; byte < 3; ++byte) {
      const size_t at = table.offset + static_cast<size_t>(entry) * 4 + byte;
      target[at] = FadeByte(direction, shift, step, source[at], key_bytes[byte]);
    }
}

}  // namespace gfx
