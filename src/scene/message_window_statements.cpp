// The message window statements: `cg_frame` composes the frame, `color` sets the text colours
// and `write` shows the collected lines as a page and waits for the reader.
#include "scene/message_window.h"

#include <algorithm>
#include <string>

#include "gfx/bitmap.h"
#include "gfx/bitmap_creation.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "gfx/shading.h"
#include "gfx/text.h"
#include "host/timing.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "scene/menus.h"
#include "scene/named_pictures.h"
#include "scene/overlay.h"
#include "scene/reader_wait.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "scene/statement_params.h"
#include "scene/talking.h"
#include "tip/errors.h"
#include "tip/message_lines.h"
#include "tip/parameters.h"
#include "tip/reader.h"
#include "tip/resource_path.h"
#include "tip/state.h"
#include "tip/statement_table.h"

namespace scene {

namespace {
// The font height restored after the lines are drawn, and so the height at which the page marker's
// position is measured.
constexpr int kStandardTextHeight = 16;

// Values of `write`'s first parameter, checked to 0–3; the second parameter takes AfterPage values
// 0–2.
enum WriteMode { kWaitPlain = 0, kWaitWithMarker = 1, kNoWait = 2, kViewOnly = 3 };
enum AfterPage { kTakeDown = 0, kKeepFrame = 1, kKeepText = 2 };

// Accepted talk times: 0, 1, or 100 to 30000; for example, 50 and 30001 are rejected.
bool ValidTalkTime(int32_t time) { return time == 0 || time == 1 || (time >= 100 && time <= 30000); }

void ClearBrush(gfx::Bitmap* bitmap) {
  if (bitmap) gfx::SetBrush(&bitmap->canvas(), nullptr, gfx::kClearBrush, gfx::BrushStyle::Clear);
}

// 1 << 20 is 1048576, far beyond a 640×480 scene.
constexpr int32_t kFarOffWindow = 1 << 20;

// The line positions of `cg_frame`, stored as they are read (far-off ones brought nearer).
bool ReadLinePositions() {
  MessageWindowState& w = state.message_window;
  w.LinePositionCount = 0;
  while (!tip::state.TipError && !tip::AtLineEnd()) {
    // A 40th pair raises the error, because only kMaxLinePositions slots exist.
    if (w.LinePositionCount == kMaxLinePositions) {
      tip::Raise(tip::kErrorBadParameter);
      return false;
    }
    LinePosition& position = w.LinePositions[w.LinePositionCount];
    // If either coordinate is missing, reading stops; the count is not advanced, so a half-read
    // position is not kept.
    if (!tip::RequiredNumber(position.x) || !tip::RequiredNumber(position.y)) return false;
    // Text placed this far off the window shows nothing either way; kept within this range, a
    // position plus the width of a line (or the shadow's offset) stays inside the int range.
    position.x = std::clamp(position.x, -kFarOffWindow, kFarOffWindow);
    position.y = std::clamp(position.y, -kFarOffWindow, kFarOffWindow);
    ++w.LinePositionCount;
  }
  if (tip::state.TipError) return false;
  // At least one position is required; an empty list is an error.
  if (w.LinePositionCount == 0) {
    tip::Raise(tip::kErrorBadParameter);
    return false;
  }
  return true;
}

// The frame picture composited over the part of SceneView that it covers.
void ComposeFrame(gfx::Bitmap& picture, int32_t key, int32_t shadow, int32_t percent) {
  MessageWindowState& w = state.message_window;
  gfx::MatchBitmap(&picture, &w.MessageFrame, -1);
  // MessageFrame starts as a copy of the scene under the frame's place, so the keyed or shaded
  // draw below blends the picture onto what it covers.
  gfx::GrabArea(&state.SceneView->canvas(), w.MessageFrameX, w.MessageFrameY, &w.MessageFrame);
  // A shadow colour with a percent of 0–200 selects the shaded blend; with no key the picture is
  // copied whole; otherwise it is drawn keyed.
  if (shadow != gfx::kNoColour && percent >= 0 && percent <= 200) {
    gfx::BlitKeyShade(&picture, &w.MessageFrame, 0, 0, key, shadow, percent);
  } else if (key == gfx::kNoColour) {
    gfx::CopyBitmap(&picture, &w.MessageFrame);
  } else {
    // The top-left marker is replaced by the actual colour of the picture's pixel (0, 0).
    if (key == gfx::kTopLeftColour) key = gfx::BitmapPixelAt(&picture, 0, 0);
    gfx::DrawKeyed(&picture, &w.MessageFrame.canvas(), static_cast<uint32_t>(key), 0, 0);
  }
}

void StmtCgFrame() {
  MessageWindowState& w = state.message_window;
  std::string frame;
  // Defaults: the key is the top-left colour, there is no shadow, and percent is 100.
  int32_t key = gfx::kTopLeftColour, shadow = gfx::kNoColour, percent = 100;
  if (tip::OptionalName(frame, '.') == tip::kParamError || !ReadOptionalIn(key, -2, 0xFFFFFF) ||
      !ReadOptionalIn(shadow, -2, 0xFFFFFF))
    return;
  // Equal key and shadow colours are rejected unless both are none.
  if (key == shadow && key != gfx::kNoColour) {
    tip::Raise(tip::kErrorOutOfRange);
    return;
  }
  if (tip::OptionalNumber(percent) == tip::kParamError) return;
  // Percent is range-checked only when a shadow is given.
  if (shadow != gfx::kNoColour && !tip::InRange(percent, 0, 200)) return;
  if (!ReadNumberIn(w.MessageFrameX, 0, 639) || !ReadNumberIn(w.MessageFrameY, 0, 479) || !ReadLinePositions())
    return;
  // The frame position and line positions read above stay stored even when there is no frame
  // picture; only MessageFrameX is set to -1.
  if (frame.empty() || !state.SceneView) {
    w.MessageFrameX = -1;
    return;
  }
  gfx::Bitmap picture;
  if (!LoadPicture24(tip::ResourcePath(tip::kSystemPictureResource, frame), picture)) {
    tip::Raise(tip::kErrorUnreadableData);
    return;
  }
  ComposeFrame(picture, key, shadow, percent);
}

void StmtColor() {
  int32_t colour = gfx::kNoColour, shadow = gfx::kNoColour, size = tip::kDefaultTextSize;
  if (!ReadOptionalIn(colour, -1, 0xFFFFFF) || !ReadOptionalIn(shadow, -1, 0xFFFFFF) || !ReadOptionalIn(size, 8, 100))
    return;
  // An omitted colour brings back both default colours, and any shadow given is ignored.
  if (colour == gfx::kNoColour) {
    tip::state.TextColour = tip::kDefaultTextColour;
    tip::state.ShadowColour = tip::kDefaultShadowColour;
  } else {
    tip::state.TextColour = colour;
    tip::state.ShadowColour = shadow;
  }
  // The size applies in both cases; when it is omitted it is kDefaultTextSize.
  tip::state.TextSize = size;
}

// Draws the collected lines at their positions; answers where the page marker goes (just
// after the last line, measured at the standard height).
LinePosition DrawLines() {
  const MessageWindowState& w = state.message_window;
  gfx::Canvas& canvas = state.SceneView->canvas();
  // No more lines than positions are drawn; CheckPageLines has already raised an error for more.
  const size_t count = std::min(tip::state.MessageLines.size(), static_cast<size_t>(w.LinePositionCount));
  for (size_t k = 0; k < count; ++k) {
    const tip::MessageLine& line = tip::state.MessageLines[k];
    const LinePosition& at = w.LinePositions[k];
    canvas.font.height = line.size;
    // A negative shadow means none; the shadow is drawn 2 right and 1 down first, so the text
    // covers it.
    if (line.shadow >= 0) {
      canvas.font.colour = static_cast<uint32_t>(line.shadow);
      gfx::DrawText(&canvas, at.x + 2, at.y + 1, line.text);
    }
    canvas.font.colour = static_cast<uint32_t>(line.colour);
    gfx::DrawText(&canvas, at.x, at.y, line.text);
  }
  canvas.font.height = kStandardTextHeight;
  // With no lines, the marker answer is (0, 0).
  if (count == 0) return {};
  const LinePosition& last = w.LinePositions[count - 1];
  // Example: a last line at x 100 that is 240 pixels wide puts the marker at (340, its y).
  return {last.x + gfx::TextWidth(&canvas, tip::state.MessageLines[count - 1].text), last.y};
}

void TakePageDown(int32_t after) {
  MessageWindowState& w = state.message_window;
  // Keeping a frame that does not exist is treated as taking the page down.
  if (w.MessageFrameX < 0 && after == kKeepFrame) after = kTakeDown;
  // kKeepText touches nothing, leaving the page as it was drawn.
  if (after == kTakeDown) {
    ClearAreas();
    RestoreView();
  } else if (after == kKeepFrame) {
    PutFrame();
    if (state.WindowCanvas) gfx::PutBitmap(state.SceneView, &state.WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
  }
}

void StmtWrite() {
  int32_t mode = kWaitPlain, after = kKeepFrame, time = 0;
  if (!ReadOptionalIn(mode, 0, 3) || !ReadOptionalIn(after, 0, 2) || tip::OptionalNumber(time) == tip::kParamError)
    return;
  if (!ValidTalkTime(time)) {
    tip::Raise(tip::kErrorOutOfRange);
    return;
  }
  if (!CheckPageLines() || !state.SceneView) return;
  // View-only pages are never timed and always keep their text.
  if (mode == kViewOnly) {
    after = kKeepText;
    time = 0;
  }
  PutFrame();
  ClearBrush(state.SceneView);
  ClearBrush(state.WindowCanvas);
  const LinePosition marker = DrawLines();
  state.TalkTime = time;
  // TalkStart is stamped only for timed pages, for times of 100 ms or more.
  if (time >= 100) state.TalkStart = host::NowMs();
  const bool waits = mode == kWaitPlain || mode == kWaitWithMarker;
  // Pages that do not wait drop a talk time of 1 to 0; times of 100 ms or more are kept.
  if (!waits && state.TalkTime < 100) state.TalkTime = 0;
  // The collected lines are cleared once they are drawn, so the next page starts empty.
  tip::state.MessageLines.clear();
  // A view-only page is drawn into SceneView but not copied to the window.
  if (mode != kViewOnly) ShowPage();
  if (waits) {
    WaitForReader(mode == kWaitWithMarker, marker.x, marker.y);
    state.TalkTime = 0;
    EndPageVoice();
  }
  // Script areas are switched off before the page is taken down, for every mode.
  player::state.ScriptAreasHoverNeedsNoSkip = player::state.ScriptAreasActive = false;
  TakePageDown(after);
}

using enum tip::Params;

constexpr tip::StatementRow kMessageWindowStatements[] = {
    {"cg_frame", kAfterKeyword, StmtCgFrame},
    {"color", kAfterKeyword, StmtColor},
    {"write", kAfterKeyword, StmtWrite},
};
}  // namespace

std::span<const tip::StatementRow> MessageWindowStatements() { return kMessageWindowStatements; }

}  // namespace scene
