#include "gfx/effects.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/blit.h"
#include "gfx/copies.h"
#include "gfx/effect_frames.h"
#include "gfx/state.h"
#include "host/joystick.h"
#include "host/state.h"

namespace gfx {

bool EffectCheckStop() {
  if (host::state.QuitRequested) return true;
  if (state.EffectNoSkip) return false;
  if (host::SkipHeld()) state.EffectSkipped = true;
  return state.EffectSkipped;
}

void ResetEffects() {
  state.EffectNoSkip = true;
  state.EffectSkipped = false;
}

Bitmap CaptureCanvas(Canvas& canvas, const Bitmap& picture) {
  Bitmap captured(picture.width(), picture.height(), picture.format());
  GrabCanvas(&canvas, &captured);
  return captured;
}

void ResolveCentre(const Bitmap& picture, int& x, int& y) {
  if (x != kCentre || y != kCentre) return;
  x = picture.width() / 2;
  y = picture.height() / 2;
}

namespace {
bool Usable(const Bitmap* picture, const Canvas* canvas) {
  return picture && canvas && canvas->bitmap;
}

// start + (end - start) * part / whole, truncating toward zero, clamped to int.
int Between(int64_t start, int64_t end, int64_t part, int64_t whole) {
  return static_cast<int>(std::clamp<int64_t>(start + (end - start) * part / whole, INT32_MIN, INT32_MAX));
}
}  // namespace

void SlideIn(int frames, int time, const Bitmap* picture, Canvas* canvas, int start_x, int start_y,
             int end_x, int end_y) {
  if (!Usable(picture, canvas)) return;
  const FrameRun run;
  frames = std::max(frames, 1);
  for (int n = frames - 1; n >= 0; --n) {
    if (EffectCheckStop()) return;
    FrameTimer frame(time);
    PutBitmap(picture, canvas, Between(end_x, start_x, n, frames), Between(end_y, start_y, n, frames),
              SRCCOPY);
    frame.Wait();
  }
}

// Frame k draws the lines base - j (n - 1), base = k n, j = 0 ... n - 1: line l comes exactly
// once, in frame l / n + l % n. Only the j whose line falls inside the picture are visited.
// The wipe runs until the trailing line passes the last line; with n up to L that is at most
// one frame after the last line is drawn, and a larger n ends once every line is drawn, so
// even a huge n costs at most L frames of O(L) work.
void LineWipe(int mode, int lines, int time, const Bitmap* picture, Canvas* canvas) {
  if (!Usable(picture, canvas)) return;
  const FrameRun run;
  const int width = picture->width(), height = picture->height();
  const int64_t length = mode & kWipeColumns ? width : height;
  const int64_t n = std::max<int64_t>(std::abs(int64_t{lines}), 1);
  const int64_t gap = n - 1;
  const Canvas* source = &picture->canvas();
  int64_t undrawn = length;
  const bool bounded_by_lines = n > length;
  for (int64_t base = 0, last = 0; length - 1 > last && (undrawn > 0 || !bounded_by_lines); base += n) {
    if (EffectCheckStop()) return;
    FrameTimer frame(time);
    // The j with 0 <= base - j * gap < length (all of them when gap is 0 and base is inside).
    const int64_t first_j = gap == 0 ? 0 : std::max<int64_t>(0, (base - length + gap) / gap);
    const int64_t last_j = gap == 0 ? (base < length ? n - 1 : -1) : std::min(n - 1, base / gap);
    for (int64_t j = first_j; j <= last_j; ++j) {
      const int64_t line = base - j * gap;
      const auto at = static_cast<int>(lines < 0 ? length - 1 - line : line);
      --undrawn;
      if (mode & kWipeColumns && at < width) CopyArea(source, at, 0, 1, height, canvas, at, 0, SRCCOPY);
      if (mode & kWipeRows && at < height) CopyArea(source, 0, at, width, 1, canvas, 0, at, SRCCOPY);
    }
    last = base - (n - 1) * gap;
    frame.Wait();
  }
}

void StretchArea(const Bitmap* picture, Canvas* canvas, int x, int y, int w, int h) {
  StretchDraw(canvas, Rect{x, y, static_cast<int>(std::clamp<int64_t>(int64_t{x} + w, INT32_MIN, INT32_MAX)),
                           static_cast<int>(std::clamp<int64_t>(int64_t{y} + h, INT32_MIN, INT32_MAX))},
              picture);
}

void DrawScaled(const Bitmap* picture, int scale, Canvas* canvas, int x, int y) {
  if (!Usable(picture, canvas)) return;
  ResolveCentre(*picture, x, y);
  const int64_t width = int64_t{picture->width()} * scale / 1000;
  const int64_t height = int64_t{picture->height()} * scale / 1000;
  const int64_t left = x - width / 2, top = y - height / 2;
  auto clamped = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  StretchDraw(canvas, Rect{clamped(left), clamped(top), clamped(left + width), clamped(top + height)},
              picture);
}

void ZoomIn(int frames, int time, Bitmap* picture, Canvas* canvas, int x, int y, int start_width,
            int start_height) {
  if (!Usable(picture, canvas) || frames == 0) return;
  const FrameRun run;
  const int64_t count = std::abs(int64_t{frames});
  const int64_t width = picture->width(), height = picture->height();
  ResolveCentre(*picture, x, y);
  Bitmap old = CaptureCanvas(*canvas, *picture);
  // Shrinking grows the old picture over the new one, with the two exchanged meanwhile.
  const bool shrinking = frames < 0;
  struct SwapBack {
    Bitmap* a;
    Bitmap* b;
    ~SwapBack() {
      if (a) SwapBitmaps(a, b);
    }
  } swap_back{shrinking ? picture : nullptr, &old};
  if (shrinking) SwapBitmaps(picture, &old);
  // Each frame is the old picture with the new one stretched over it, composed straight onto
  // the canvas in one pass.
  for (int64_t i = 1; i <= count; ++i) {
    if (EffectCheckStop()) return;
    FrameTimer frame(time);
    const int64_t f = shrinking ? count - i : i;
    const int64_t grown_width = start_width + f * (width - start_width) / count;
    const int64_t grown_height = start_height + f * (height - start_height) / count;
    const int64_t left = x * (count - f) / count, top = y * (count - f) / count;
    const int64_t drawn_width = grown_width != 0 && grown_height != 0 ? grown_width : 0;
    StretchOver(old, *picture, *canvas, left, top, drawn_width, grown_height);
    frame.Wait();
  }
}

}  // namespace gfx
