/*
 * Plays the logo intro. It loads one picture and builds thirteen zoom frames, each drawing the
 * logo enlarged over a copy of itself. It fades the most magnified frame in from black, steps
 * through the rest at fixed intervals, holds the plain logo and fades it out. Every wait polls
 * OpeningStops, so a quit, a skipped effect or a held skip key ends the animation at once.
 */
#include "game/opening.h"

#include <memory>

#include "game/state.h"
#include "game/timed_waits.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/effects.h"
#include "gfx/fades.h"
#include "gfx/fills.h"
#include "gfx/state.h"
#include "host/joystick.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "media/pictures.h"
#include "scene/buffers.h"
#include "scene/state.h"

namespace game {

namespace {
constexpr uint32_t kBlack = 0x000000;
constexpr int kFadeShift = 4;
constexpr int kFadeStepMs = 100;
constexpr uint32_t kFirstStepAfterMs = 500;
constexpr uint32_t kZoomStepMs = 80;
constexpr uint32_t kHoldMs = 3000;

// The single stop test passed to every wait below.
bool OpeningStops() { return host::state.QuitRequested || gfx::state.EffectSkipped || host::SkipHeld(); }

gfx::Canvas* Window() { return &scene::state.WindowCanvas->canvas(); }

// Frame k: a copy of the logo with `source` drawn over it at `scale` thousandths, centred.
void MakeFrame(gfx::Bitmap& frame, const gfx::Bitmap& logo, const gfx::Bitmap& source, int scale) {
  frame = logo;
  gfx::DrawScaled(&source, scale, &frame.canvas(), gfx::kCentre, gfx::kCentre);
}

void Show(gfx::Bitmap& picture) {
  scene::state.ShownPicture = &picture;
  gfx::PutBitmap(&picture, Window(), 0, 0, gfx::SRCCOPY);
}

// The animation proper; false when it was cut short.
bool Animate(gfx::Bitmap& logo, OpeningFrames& frames) {
  // Taken before the frames are built, so build time counts toward the first 500 ms.
  const uint32_t start = host::NowMs();
  BuildOpeningFrames(logo, frames);
  gfx::FadeWithColour(1, kFadeShift, kFadeStepMs, kBlack, &frames[0], Window());
  if (!WaitUntil(start + kFirstStepAfterMs, OpeningStops)) return false;
  // Frames 1 to 12 each stay 80 ms from their own start, about 960 ms in all.
  for (int i = 1; i < kOpeningFrames; ++i) {
    const uint32_t step = host::NowMs();
    Show(frames[i]);
    if (!WaitUntil(step + kZoomStepMs, OpeningStops)) return false;
  }
  Show(logo);
  if (!WaitUntil(host::NowMs() + kHoldMs, OpeningStops)) return false;
  // Reached only when no wait was cut short, so a skipped opening never fades out.
  gfx::FadeWithColour(0, kFadeShift, kFadeStepMs, kBlack, &logo, Window());
  return true;
}
}  // namespace

void BuildOpeningFrames(const gfx::Bitmap& logo, OpeningFrames& frames) {
  MakeFrame(frames[10], logo, logo, 3000);
  MakeFrame(frames[11], logo, logo, 2000);
  // Runs downward because frame k is drawn from frame k+2, which must already exist. The centre
  // magnifications compound to 3, 4, 6, 8 and so on up to 96 for F0, with F11 at 2 and F12 at 1.5.
  for (int k = 9; k >= 0; --k) MakeFrame(frames[k], logo, frames[k + 2], 2000);
  MakeFrame(frames[12], logo, logo, 1500);
}

void RunOpening() {
  gfx::state.EffectSkipped = false;
  gfx::state.EffectNoSkip = false;
  gfx::Bitmap logo;
  auto frames = std::make_unique<OpeningFrames>();
  if (media::LoadPicture("DATA\\LOGO016", logo)) Animate(logo, *frames);
  // Only a skip blanks the window; a bare quit request leaves it as it was.
  if (gfx::state.EffectSkipped || host::SkipHeld())
    gfx::FillArea(Window(), kBlack, 0, 0, host::kWindowWidth, host::kWindowHeight);
  gfx::state.EffectNoSkip = true;
  // The logo and frames are locals, so the pointer Show stored must not outlive them.
  scene::state.ShownPicture = nullptr;
}

}  // namespace game
