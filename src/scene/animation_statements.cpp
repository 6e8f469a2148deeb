// The statements `cg_anime` and `cg_anime_enable`.
#include <string>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "scene/statement_params.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/reader.h"
#include "tip/state.h"
#include "tip/statement_table.h"

namespace scene {

namespace {
constexpr int32_t kMaxCoordinate = 32767;

// Accepted modes are -1 (removal), 0, 1 and 100 to 32767; for example 2 or 99 makes StmtCgAnime
// raise out of range.
bool ValidMode(int32_t mode) { return mode == -1 || mode == 0 || mode == 1 || (mode >= 100 && mode <= 32767); }

void RemovalForm() {
  int32_t x = -1, y = -1;
  // Both coordinates are optional and default to -1, so a bare removal passes (-1, -1), the same
  // call RemoveAllAnimations makes. A read error removes nothing.
  if (!ReadOptionalIn(x, -1, kMaxCoordinate) || !ReadOptionalIn(y, -1, kMaxCoordinate)) return;
  RemoveAnimation(x, y);
}

// Bakes one frame of the strip against what lies under the animation in SceneBase, so that
// the tick copies frames without a key.
void BakeFrame(gfx::Bitmap& strip, const AnimationSlot& slot, int frame, uint32_t key,
               gfx::Bitmap& under, gfx::Bitmap& piece) {
  // Without SceneBase the frame is left as it is. Otherwise the background under the slot is
  // grabbed, the frame is drawn over it with `key` transparent, and the result is written back
  // into the strip at the frame's origin, so the strip itself is changed once per frame.
  if (!state.SceneBase) return;
  gfx::GrabArea(&state.SceneBase->canvas(), slot.x, slot.y, &under);
  gfx::GrabArea(&strip.canvas(), slot.frame_x[frame], slot.frame_y[frame], &piece);
  gfx::DrawKeyed(&piece, &under.canvas(), key, 0, 0);
  gfx::PutBitmap(&under, &strip.canvas(), slot.frame_x[frame], slot.frame_y[frame], gfx::SRCCOPY);
}

// The frame triples; answers how many were read, or -1 after an error.
int ReadFrames(AnimationSlot& slot, int32_t key) {
  gfx::Bitmap& strip = *state.animation.strips[slot.strip].picture;
  // The two work bitmaps of slot size are allocated only when a key is in use and are reused for
  // every frame.
  std::unique_ptr<gfx::Bitmap> under, piece;
  if (key >= 0) {
    under = std::make_unique<gfx::Bitmap>(slot.w, slot.h, gfx::PixelFormat::Rgb24);
    piece = std::make_unique<gfx::Bitmap>(slot.w, slot.h, gfx::PixelFormat::Rgb24);
  }
  int count = 0;
  // Reading stops at kMaxAnimationFrames, an error or the line end. Triples beyond the limit stay
  // unread and fail the line-end check below.
  while (count < kMaxAnimationFrames && !tip::state.TipError && !tip::AtLineEnd()) {
    int32_t fx = 0, fy = 0, time = 0;
    if (!ReadNumberIn(fx, 0, kMaxCoordinate) || !ReadNumberIn(fy, 0, kMaxCoordinate) ||
        !ReadNumberIn(time, 100, 9999))
      return -1;
    slot.frame_x[count] = fx;
    slot.frame_y[count] = fy;
    slot.frame_time[count] = time;
    if (key >= 0) BakeFrame(strip, slot, count, static_cast<uint32_t>(key), *under, *piece);
    ++count;
  }
  if (tip::state.TipError) return -1;
  // A line with no triples, or with text left after the last allowed frame, is a bad parameter.
  if (count == 0 || !tip::AtLineEnd()) {
    tip::Raise(tip::kErrorBadParameter);
    return -1;
  }
  return count;
}

void AddingForm(int32_t mode) {
  std::string picture;
  int32_t x = 0, y = 0, w = 0, h = 0, key = gfx::kTopLeftColour;
  if (!tip::RequiredName(picture) || !ReadNumberIn(x, 0, kMaxCoordinate) ||
      !ReadNumberIn(y, 0, kMaxCoordinate) || !ReadNumberIn(w, 1, kMaxCoordinate) ||
      !ReadNumberIn(h, 1, kMaxCoordinate) || !ReadOptionalIn(key, -2, 0xFFFFFF))
    return;
  // PrepareSlot answers a negative index on failure. The slot fields are written before the frames
  // are read, so a failed frame read leaves the slot filled but not marked prepared.
  const int index = PrepareSlot(picture, x, y);
  if (index < 0) return;
  AnimationSlot& slot = state.animation.slots[index];
  slot.mode = mode;
  slot.x = x;
  slot.y = y;
  slot.w = w;
  slot.h = h;
  // The default key is replaced by the strip's top-left pixel; any other negative key disables
  // baking in ReadFrames.
  if (key == gfx::kTopLeftColour) key = gfx::BitmapPixelAt(state.animation.strips[slot.strip].picture.get(), 0, 0);
  const int frames = ReadFrames(slot, key);
  if (frames < 0) return;
  slot.frame_count = frames;
  // Prepared slots are started by `draw` through StartPreparedAnimations, and only after an effect
  // below the first wipe.
  slot.state = kSlotPrepared;
  state.animation.AnimationsPrepared = true;
}

void StmtCgAnime() {
  if (state.ScreenKind == kScreenMap) {
    tip::Raise(tip::kErrorWrongScreen);
    return;
  }
  // With no mode given, the statement takes the removal form.
  int32_t mode = -1;
  if (tip::OptionalNumber(mode) == tip::kParamError) return;
  if (!ValidMode(mode)) {
    tip::Raise(tip::kErrorOutOfRange);
    return;
  }
  if (mode == -1)
    RemovalForm();
  else
    AddingForm(mode);
}

void StmtCgAnimeEnable() {
  int32_t n = 0;
  // Only -1, 0 and 1 reach EnableAnimations.
  if (!ReadNumberIn(n, -1, 1)) return;
  EnableAnimations(n);
}

using enum tip::Params;

constexpr tip::StatementRow kAnimationStatements[] = {
    {"cg_anime", kAfterKeyword, StmtCgAnime},
    {"cg_anime_enable", kAfterKeyword, StmtCgAnimeEnable},
};
}  // namespace

std::span<const tip::StatementRow> AnimationStatements() { return kAnimationStatements; }

}  // namespace scene
