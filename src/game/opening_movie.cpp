/*
 * Plays a timed slideshow set to BGM track 1. Play loads picture 1 into slot 0 and restarts the
 * music, recording the start time, then fades the picture in. It then performs each MovieTimeline
 * step in order against one of the Movie's slots. Steps load pictures, show or keep them, wipe,
 * fade or wait for a time counted from the music's start. The first step that returns false ends
 * the movie; MovieStops is polled by the waits and checked after each effect.
 */
#include "game/opening_movie.h"

#include <array>
#include <cstdio>
#include <memory>

#include "game/extras_music.h"
#include "game/extras_screen.h"
#include "game/movie_timeline.h"
#include "game/state.h"
#include "game/timed_waits.h"
#include "gfx/bitmap.h"
#include "gfx/bitmap_creation.h"
#include "gfx/copies.h"
#include "gfx/effects.h"
#include "gfx/fades.h"
#include "gfx/fills.h"
#include "gfx/state.h"
#include "host/joystick.h"
#include "host/state.h"
#include "host/timing.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "tip/state.h"

namespace game {

namespace {
constexpr uint32_t kBlack = 0x000000;
constexpr int kFadeOutSteps = 16;
constexpr int kFadeOutShift = 4;
constexpr int kWipeLines = 16;
constexpr int kColumnMs = 20, kRowMs = 26;

// A picture slot: the picture and the file image its colour table fades from.
struct Slot {
  // The decoded picture that shows, wipes and fades draw.
  gfx::Bitmap picture;
  // The undecoded file bytes, kept so FadeOut can rebuild faded copies from the original colour
  // table.
  gfx::MemoryStream image;
};

struct Movie {
  std::array<Slot, kMovieSlots> slots;
  uint32_t start = 0;  // when the BGM started
};

bool MovieStops() {
  return host::state.QuitRequested || tip::state.SceneAbort || gfx::state.EffectSkipped || host::SkipHeld();
}

bool Load(Slot& slot, int number) {
  host::PumpMessages();
  // Messages are pumped first so that a skip pressed between steps is seen before the next file is
  // read.
  if (MovieStops()) return false;
  char name[24];
  // For example, number 3 gives "GRPH\OP_03", read with the ".BMP" extension.
  std::snprintf(name, sizeof name, "GRPH\\OP_%02d", number);
  return media::ReadResource(name, ".BMP", slot.image, 0, true) &&
         media::DecodePicture(slot.image.data(), slot.image.size(), slot.picture);
}

// Waits until t1, then fades the slot's colour table to black in 16 steps of (t2 - t1) / 16
// ms, ending as soon as t2 has passed.
bool FadeOut(Movie& movie, Slot& slot, int32_t t1, int32_t t2) {
  if (!WaitUntil(movie.start + t1, MovieStops)) return false;
  // For example, t1 = 10000 and t2 = 11600 give 100 ms per step.
  const uint32_t step_ms = static_cast<uint32_t>(t2 - t1) / kFadeOutSteps;
  // Each step writes into this copy from slot.image, so the original colours stay intact for later
  // fades.
  gfx::MemoryStream working = slot.image;
  // The step goes from 15 down to 0. The loop also ends once t2 has passed, so a late start drops
  // steps rather than overrunning the timeline.
  for (int step = kFadeOutSteps - 1; step >= 0 && !Reached(movie.start + t2); --step) {
    const uint32_t step_start = host::NowMs();
    gfx::PaletteFadeStep(0, kFadeOutShift, step, working, slot.image, kBlack);
    gfx::Bitmap faded;
    // A step that fails to decode is skipped but still waited for.
    if (media::DecodePicture(working.data(), working.size(), faded)) ShowOnWindow(&faded);
    if (!WaitUntil(step_start + step_ms, MovieStops)) return false;
  }
  return true;
}

bool Wipe(int mode, int lines, int time, const Slot& slot) {
  gfx::LineWipe(mode, lines, time, &slot.picture, WindowDrawing());
  // The wipe reports nothing itself, so the stop test is checked after it.
  return !MovieStops();
}

bool Perform(Movie& movie, const MovieStep& step) {
  Slot& slot = movie.slots[step.slot];
  switch (step.action) {
    case MovieAction::Load: return Load(slot, step.a);
    case MovieAction::FadeOut: return FadeOut(movie, slot, step.a, step.b);
    case MovieAction::Show: ShowOnWindow(&slot.picture); return true;
    case MovieAction::Keep: gfx::CopyBitmap(&slot.picture, RepaintPicture()); return true;
    case MovieAction::ShowAndKeep:
      ShowOnWindow(&slot.picture);
      gfx::CopyBitmap(&slot.picture, RepaintPicture());
      return true;
    case MovieAction::Columns: return Wipe(gfx::kWipeColumns, kWipeLines, kColumnMs, slot);
    case MovieAction::RowsDown: return Wipe(gfx::kWipeRows, kWipeLines, kRowMs, slot);
    // A negative line count runs the row wipe the other way.
    case MovieAction::RowsUp: return Wipe(gfx::kWipeRows, -kWipeLines, kRowMs, slot);
    case MovieAction::FadeIn:
      gfx::FadeWithColour(1, step.a, step.b, kBlack, &slot.picture, WindowDrawing());
      return !MovieStops();
    case MovieAction::CrossFade:
      gfx::CrossFade(step.a, step.b, &slot.picture, WindowDrawing());
      return !MovieStops();
    // step.a is an absolute offset from the music's start, not a delay.
    case MovieAction::WaitUntil: return WaitUntil(movie.start + step.a, MovieStops);
    case MovieAction::WaitForMusic:
      // This polls every 10 ms until the track ends. An IdlePump result of true also ends the
      // movie.
      while (ExtrasBgmPlaying())
        if (host::IdlePump(host::NowMs() + 10) || MovieStops()) return false;
      return true;
  }
  // An action outside the switch ends the movie.
  return false;
}

void Blackout() {
  // Both the repaint picture and the window end up black, so a later repaint cannot bring back the
  // last slide.
  gfx::Bitmap* shown = RepaintPicture();
  gfx::FillBitmap(shown, kBlack);
  ShowOnWindow(shown);
}

void Play(Movie& movie) {
  Slot& first = movie.slots[0];
  // When the first picture cannot be loaded, the music is never started.
  if (!Load(first, 1)) return;
  // The timeline counts from the music's start: a BGM 1 already playing (looped, as a title's
  // music often is) would neither start with it nor end, so it starts again.
  StopExtrasBgm();
  PlayExtrasBgm(1, false);
  // Taken right after the music starts, so every timeline offset lines up with the track.
  movie.start = host::NowMs();
  gfx::FadeWithColour(1, 2, 105, kBlack, &first.picture, WindowDrawing());
  gfx::CopyBitmap(&first.picture, RepaintPicture());
  for (const MovieStep& step : MovieTimeline())
    if (!Perform(movie, step)) return;
}
}  // namespace

void RunOpeningMovie() {
  // Without a window to draw on, nothing is touched, not even the music.
  if (!WindowDrawing()) return;
  Blackout();
  gfx::state.EffectSkipped = false;
  gfx::state.EffectNoSkip = false;
  auto movie = std::make_unique<Movie>();
  Play(*movie);
  // The music is stopped however Play ended, whether finished, skipped or failed.
  StopExtrasBgm();
  gfx::state.EffectNoSkip = true;
  Blackout();
}

}  // namespace game
