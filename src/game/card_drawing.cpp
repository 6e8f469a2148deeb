/*
 * Draws the card table on the window canvas. Each place keeps the window area under its card in
 * its `under` bitmap. A card is put down by grabbing that area and copying its face from the card
 * picture, and taken away by putting the area back. Flying repeats take-away and put-down along
 * eight interpolated steps. Turning redraws the saved area and a narrowed face in each frame.
 */
#include "game/card_drawing.h"

#include <algorithm>

#include "game/card_table.h"
#include "game/state.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/effect_frames.h"
#include "gfx/geometry.h"
#include "host/state.h"
#include "host/timing.h"
#include "scene/buffers.h"
#include "scene/state.h"

namespace game {

namespace {
constexpr int kStepMs = 60;
constexpr int kFlySteps = 8;
constexpr int kFlipFrames = 4;
// The deck's top-left corner, where every flight starts.
constexpr gfx::Point kDeckPosition{205, 185};
// Places 0-2 (hand 0) run right to left along the top; places 3-5 (hand 1) run left to right along
// the bottom.
constexpr gfx::Point kPlacePositions[kTablePlaces] = {{400, 10}, {205, 10},  {10, 10},
                                                       {10, 360}, {205, 360}, {400, 360}};
constexpr int kBackColumn = 910;  // the back at the top, the jokers below it
// Far enough beyond any picture or window that nothing is drawn there, small enough that no
// coordinate arithmetic overflows.
constexpr int32_t kFarOff = 1 << 20;

int32_t Bounded(int32_t value) { return std::clamp(value, -kFarOff, kFarOff); }

// Null when the scene has no window canvas; the drawing calls then get a null target.
gfx::Canvas* Window() { return scene::state.WindowCanvas ? &scene::state.WindowCanvas->canvas() : nullptr; }

// Where a card's picture lies in "CARDPICT".
gfx::Point FaceOf(int32_t code) {
  if (code < 0) return {kBackColumn, 0};
  // Jokers lie below the back in the back column, so code 52 gives row 1 and 53 gives row 2. The
  // min keeps huge codes from overflowing the multiplication.
  if (code >= 52) return {kBackColumn, std::min(code - 51, kFarOff) * kCardHeight};
  // Faces sit in a grid of 13 columns by suit row. Code 27 gives column 1, row 2, which is (70,
  // 220).
  return {code % 13 * kCardWidth, code / 13 * kCardHeight};
}

gfx::Point PlaceFace(const CardPlace& place) {
  // An empty or face-down place shows the back.
  if (place.state <= 0) return {kBackColumn, 0};
  return {place.number * kCardWidth, place.suit * kCardHeight};
}

void CopyFace(gfx::Point face, gfx::Canvas* target, int x, int y) {
  const gfx::Bitmap* pictures = state.card_table.pictures.get();
  if (!pictures || pictures->empty()) return;
  gfx::CopyArea(&pictures->canvas(), face.x, face.y, kCardWidth, kCardHeight, target, x, y, gfx::SRCCOPY);
}

// One frame of a turn: the saved background, then the face squeezed to `quarters` / 4 of its
// width around the card's middle.
void FlipFrame(const CardPlace& place, int quarters) {
  gfx::FrameTimer frame(kStepMs);
  gfx::PutBitmap(place.under.get(), Window(), place.x, place.y, gfx::SRCCOPY);
  // With 3 quarters the width is 3 * 70 / 4 = 52 pixels. With 0 quarters the width is 0 and only
  // the background is drawn.
  const int width = quarters * kCardWidth / kFlipFrames;
  const gfx::Bitmap* pictures = state.card_table.pictures.get();
  if (width > 0 && pictures && !pictures->empty()) {
    gfx::Bitmap face(kCardWidth, kCardHeight, gfx::PixelFormat::Rgb24);
    CopyFace(PlaceFace(place), &face.canvas(), 0, 0);
    // Centres the narrowed face: at width 52 it starts 9 pixels right of place.x.
    const int left = place.x + (kCardWidth - width) / 2;
    gfx::StretchDraw(Window(), gfx::Rect{left, place.y, left + width, place.y + kCardHeight}, &face);
  }
  frame.Wait();
}
}  // namespace

void PutCard(int q, int x, int y) {
  CardPlace& place = state.card_table.places[q];
  // The area is grabbed before the face is drawn, so it holds the window without this card. The
  // stored position is what TakeCardAway restores later.
  gfx::GrabArea(Window(), x, y, place.under.get());
  CopyFace(PlaceFace(place), Window(), x, y);
  place.x = static_cast<int16_t>(x);
  place.y = static_cast<int16_t>(y);
}

void TakeCardAway(int q) {
  const CardPlace& place = state.card_table.places[q];
  gfx::PutBitmap(place.under.get(), Window(), place.x, place.y, gfx::SRCCOPY);
}

void FlyCard(int q) {
  const gfx::Point from = kDeckPosition, to = kPlacePositions[q];
  PutCard(q, from.x, from.y);
  for (int i = 1; i <= kFlySteps; ++i) {
    // When WaitMs answers true the flight ends, leaving the card at its last drawn step.
    if (host::WaitMs(kStepMs)) return;
    TakeCardAway(q);
    // Linear steps with rounding. Flying to place 0, x goes from 205 to 400: step 1 gives (1640 +
    // 195 + 4) / 8 = 229, and step 8 lands exactly on 400.
    PutCard(q, (8 * from.x + i * (to.x - from.x) + 4) / 8, (8 * from.y + i * (to.y - from.y) + 4) / 8);
  }
}

void FlipCard(int q) {
  CardPlace& place = state.card_table.places[q];
  // An empty place has nothing to turn.
  if (place.state < 0) return;
  const gfx::FrameRun run;
  // Narrowing frames at 3, 2, 1 and 0 quarters. A quit request skips the remaining frames, but the
  // card still changes side.
  for (int quarters = kFlipFrames - 1; quarters >= 0 && !host::state.QuitRequested; --quarters) FlipFrame(place, quarters);
  // Only the state toggles; the widening frames then draw the new side through PlaceFace.
  place.state = place.state == 0 ? 1 : 0;
  for (int quarters = 1; quarters <= kFlipFrames && !host::state.QuitRequested; ++quarters) FlipFrame(place, quarters);
}

// Draws straight onto the window without saving the area below. Bounded clamps the coordinates the
// script gives to within ±2^20.
void DrawCardFace(int32_t x, int32_t y, int32_t c) { CopyFace(FaceOf(c), Window(), Bounded(x), Bounded(y)); }

}  // namespace game
