// The statement `video`: a video file in the panel over the window, played once, looped, or
// played once with a wait that a decide input or held skip may cut short.
#include <string>

#include "player/input.h"
#include "host/joystick.h"
#include "host/window.h"
#include "player/state.h"
#include "scene/animation.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "scene/statement_params.h"
#include "scene/statements.h"
#include "scene/video.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/state.h"

namespace scene {

namespace {
enum VideoMode : int32_t { kPlayOnce = 0, kLoop = 1, kPlayAndWait = 2 };
enum Interrupt : int32_t { kNoInterrupt = 0, kDecideEnds = 1, kDecideOrSkipEnds = 2 };

// These defaults hold when the optional parameters are absent: play and wait, ended by decide or a
// held skip.
struct VideoParameters {
  int32_t x = 0, y = 0;
  int32_t mode = kPlayAndWait;
  int32_t interrupt = kDecideOrSkipEnds;
};

bool ReadVideoParameters(VideoParameters& p) {
  // x and y run from -1 to one less than the window size; -1 asks PlacePanel for the full window.
  if (!ReadNumberIn(p.x, -1, host::kWindowWidth - 1) || !ReadNumberIn(p.y, -1, host::kWindowHeight - 1) ||
      !ReadOptionalIn(p.mode, kPlayOnce, kPlayAndWait))
    return false;
  // Outside the wait mode the interrupt is still read so that the parameter is consumed, but it is
  // not range-checked.
  if (p.mode != kPlayAndWait) return tip::OptionalNumber(p.interrupt) != tip::kParamError && !tip::state.TipError;
  return ReadOptionalIn(p.interrupt, kNoInterrupt, kDecideOrSkipEnds) && !tip::state.TipError;
}

void PlacePanel(const VideoParameters& p) {
  VideoStatementState& s = state.video_statement;
  // A negative coordinate fills the whole window. Otherwise the video is placed at (x, y) at its
  // own size, because a width and height of 0 mean the video's own.
  if (p.x < 0 || p.y < 0) {
    s.VideoLeft = s.VideoTop = 0;
    s.VideoWidth = host::kWindowWidth;
    s.VideoHeight = host::kWindowHeight;
  } else {
    s.VideoLeft = p.x;
    s.VideoTop = p.y;
    s.VideoWidth = s.VideoHeight = 0;
  }
}

void WaitForVideo(int32_t interrupt) {
  // The decide flag is cleared first, so only a press made during the video ends the wait.
  player::state.Input.WaitDecide = 0;
  while (VideoRunning()) {
    if (TickAndIdle() || tip::state.SceneAbort) return;
    if (interrupt > kNoInterrupt && player::state.Input.WaitDecide) return;
    if (interrupt == kDecideOrSkipEnds && host::SkipHeld()) return;
  }
}

void StmtVideo() {
  std::string name;
  if (tip::OptionalName(name, '.') == tip::kParamError || tip::state.TipError) return;
  // A bare `video` with no name only stops a video that the statement started.
  if (!name.empty()) {
    VideoParameters p;
    if (!ReadVideoParameters(p)) return;
    PlacePanel(p);
    if (PlayVideo(name, p.mode == kLoop)) {
      state.video_statement.VideoStarted = true;
    } else {
      tip::Raise(tip::kErrorUnreadableData);
    }
    // Modes 0 and 1 return with the video still running. After a wait, the video is stopped below,
    // which also ends one that was cut short.
    if (tip::state.TipError || p.mode != kPlayAndWait) return;
    WaitForVideo(p.interrupt);
  }
  if (state.video_statement.VideoStarted) StopVideo();
  state.video_statement.VideoStarted = false;
}

constexpr tip::StatementRow kVideoStatements[] = {{"video", tip::Params::kAfterKeyword, StmtVideo}};
}  // namespace

std::span<const tip::StatementRow> VideoStatements() { return kVideoStatements; }

}  // namespace scene
