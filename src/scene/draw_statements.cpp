// The statements that touch the window: draw, draw_back and draw_shake.
#include <cstdint>
#include <vector>

#include "host/joystick.h"
#include "host/timing.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/screen_update.h"
#include "tip/error_codes.h"
#include "scene/shake.h"
#include "scene/state.h"
#include "scene/statement_params.h"
#include "scene/statements.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/reader.h"
#include "tip/state.h"

namespace scene {

namespace {
// A frame time may be at most this many milliseconds.
constexpr int32_t kLongestFrame = 10000;
// Effects from this number up return right after RunEffect, without pumping messages, updating
// LastDrawnKind or starting animations.
constexpr int32_t kFirstWipe = 10;

// A negative effect runs even while skipping; a positive one becomes 0 while skip is held or
// the scene is ending.
int64_t EffectToRun(int32_t given) {
  // The result is 64-bit so that negating INT32_MIN does not overflow. For example -5 gives 5 in
  // every case, 5 gives 0 while skip is held or the scene aborts, and 0 gives 0.
  if (given <= 0) return -int64_t{given};
  return host::SkipHeld() || tip::state.SceneAbort ? 0 : given;
}

bool ReadDrawParameters(EffectRequest& r) {
  int32_t given = 0;
  if (tip::OptionalNumber(given) == tip::kParamError) return false;
  const int64_t effect = EffectToRun(given);
  if (effect > kHighestEffect) {
    tip::Raise(tip::kErrorOutOfRange);
    return false;
  }
  r = EffectDefaults(static_cast<int32_t>(effect));
  // x and y are checked against the 640x480 view only for effects above 1; otherwise any number is
  // taken.
  const bool uses_point_range = r.effect > 1;
  return ReadOptionalIn(r.time, 0, kLongestFrame) && ReadOptionalIn(r.step, 1, kLargestInt) &&
         tip::OptionalNumber(r.x) != tip::kParamError && (!uses_point_range || tip::InRange(r.x, 0, 639)) &&
         tip::OptionalNumber(r.y) != tip::kParamError && (!uses_point_range || tip::InRange(r.y, 0, 479)) &&
         !tip::state.TipError;
}

void StmtDraw() {
  EffectRequest request;
  if (!ReadDrawParameters(request)) return;
  // On the map screen, PrepareMapForDraw runs before the effect.
  if (state.ScreenKind == kScreenMap) PrepareMapForDraw();
  RunEffect(request);
  if (request.effect >= kFirstWipe) return;
  host::PumpMessages();
  state.LastDrawnKind = state.ScreenKind;
  if (state.ScreenKind == kScreenMap)
    FollowMapMoves();
  else
    StartPreparedAnimations();
  TickAndPump();
}

void StmtDrawBack() {
  int32_t mode = 3;
  if (ReadOptionalIn(mode, 1, 5) && !tip::state.TipError) CopyBack(mode);
}

// The offset triples after fill and mode: at least one, at most kMaxShakeSteps.
bool ReadShakeSteps(std::vector<ShakeStep>& steps) {
  while (!tip::AtLineEnd()) {
    // The limit is checked before each triple is read, so a triple that would exceed
    // kMaxShakeSteps raises a bad parameter.
    if (static_cast<int>(steps.size()) == kMaxShakeSteps) {
      tip::Raise(tip::kErrorBadParameter);
      return false;
    }
    int32_t dx = 0, dy = 0, ms = 0;
    if (!tip::RequiredNumber(dx) || !tip::InRange(dx, -640, 640) || !tip::RequiredNumber(dy) ||
        !tip::InRange(dy, -480, 480) || !tip::RequiredNumber(ms) || !tip::InRange(ms, 100, kShakeNoWait))
      return false;
    // The ranges for dx and dy above keep them within int16.
    steps.push_back({static_cast<int16_t>(dx), static_cast<int16_t>(dy), static_cast<int16_t>(ms)});
  }
  // A line with no triples raises a bad parameter.
  if (steps.empty()) tip::Raise(tip::kErrorBadParameter);
  return !steps.empty() && !tip::state.TipError;
}

void StmtDrawShake() {
  int32_t fill = kShakeFillWrapped, mode = kShakeClickOrSkipEnds;
  std::vector<ShakeStep> steps;
  if (!ReadOptionalIn(fill, kShakeFillWrapped, kLargestColour) || !ReadOptionalIn(mode, 0, 2) || !ReadShakeSteps(steps))
    return;
  ShakeWindow(fill, mode, steps);
}

using enum tip::Params;

constexpr tip::StatementRow kDrawStatements[] = {
    {"draw", kAfterKeyword, StmtDraw},
    {"draw_back", kAfterKeyword, StmtDrawBack},
    {"draw_shake", kAfterKeyword, StmtDrawShake},
};
}  // namespace

std::span<const tip::StatementRow> DrawStatements() { return kDrawStatements; }

}  // namespace scene
