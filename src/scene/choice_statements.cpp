// The choice statements `select` and `menu`: they wait for the reader to pick one of the
// script's areas (or a menu line), then continue at the label of the outcome.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/state.h"
#include "gfx/text.h"
#include "host/state.h"
#include "host/timing.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/hide_mode.h"
#include "scene/menus.h"
#include "scene/message_window.h"
#include "scene/state.h"
#include "scene/statement_params.h"
#include "tip/errors.h"
#include "tip/message_lines.h"
#include "tip/parameters.h"
#include "tip/state.h"
#include "tip/statement_table.h"

namespace scene {

namespace {
constexpr int kInvertFrame = 6;
constexpr size_t kMaxMenuLabels = 41;

bool Leaving() { return host::state.QuitRequested || tip::state.SceneAbort; }

bool ReadLabels(std::vector<std::string>& labels) {
  for (std::string& label : labels)
    if (tip::OptionalName(label) == tip::kParamError) return false;
  return true;
}

// A time limit from the time parameter: positive values count, zero and below wait forever.
struct Deadline {
  uint32_t start = 0;
  int32_t time = 0;
  bool timed() const { return time > 0; }
  bool passed() const { return timed() && host::NowMs() - start >= static_cast<uint32_t>(time); }
  void Idle() const {
    if (timed())
      TickAndIdle(start + static_cast<uint32_t>(time));
    else
      TickAndIdle();
  }
};

void StartWaiting(bool keyboard) {
  player::state.Input.WaitCancel = player::state.Input.WaitDecide = 0;
  player::state.ScriptAreaChoice = 0;
  player::state.ScriptAreasActive = true;
  player::state.ScriptAreasKeyboard = keyboard;
}

void EndWaiting() { player::state.ScriptAreasKeyboard = player::state.ScriptAreasActive = false; }

// The outcome of a `select`: an area code, n + 1 for the time-out, n + 2 for cancel, or 0.
int32_t WaitForSelection(const Deadline& deadline, bool cancelable, int32_t n) {
  for (;;) {
    if (deadline.passed()) return n + 1;
    player::InputPump(player::kWaitHotKeys);
    if (Leaving()) return 0;
    if (player::state.ScriptAreaChoice != 0) return player::state.ScriptAreaChoice;
    if (cancelable && player::state.Input.WaitCancel) return n + 2;
    deadline.Idle();
  }
}

void StmtSelect() {
  const int32_t n = state.menus.AreaCount;
  int32_t time = 0, keyboard = 0, keep = 0;
  if (!ReadOptionalIn(time, -n, INT32_MAX) || !ReadOptionalIn(keyboard, 0, 2) || !ReadOptionalIn(keep, 0, 1))
    return;
  std::vector<std::string> labels(static_cast<size_t>(n) + 2);
  if (!ReadLabels(labels)) return;
  if (state.WindowCanvas && state.SceneView) gfx::PutBitmap(state.SceneView, &state.WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
  const Deadline deadline{host::NowMs(), time};
  StartWaiting(keyboard == 2);
  const int32_t first = StartingChoice(time, state.menus.SelectLastChoice, state.menus.select_chooser);
  if (keyboard == 2) gfx::BeginAreas(state.menus.areas, first);
  int32_t outcome = WaitForSelection(deadline, !labels[0].empty(), n);
  EndWaiting();
  if (outcome > 0 && !host::state.QuitRequested) {
    if (outcome <= n) {
      if (keyboard > 0) FlashChoice();
      state.menus.SelectLastChoice = outcome;
    }
    if (outcome == n + 2) outcome = 0;
    JumpToChoiceLabel(labels[static_cast<size_t>(outcome)]);
  }
  if (keep == 0) ClearAreas();
}

// One area per menu line, drawn white on SceneView; the highlight inverts the line.
void PutMenuItems() {
  gfx::Canvas& canvas = state.SceneView->canvas();
  canvas.font.colour = 0xFFFFFF;
  gfx::SetBrush(&canvas, nullptr, gfx::kClearBrush, gfx::BrushStyle::Clear);
  const size_t count = std::min(tip::state.MessageLines.size(), static_cast<size_t>(state.message_window.LinePositionCount));
  for (size_t k = 0; k < count; ++k) {
    const std::string& text = tip::state.MessageLines[k].text;
    const LinePosition& at = state.message_window.LinePositions[k];
    gfx::SelectableArea& area = state.menus.areas[k];
    area = gfx::SelectableArea{};
    area.normal_source = state.SceneView;
    area.normal_x = at.x;
    area.normal_y = at.y;
    area.highlight_x = kInvertFrame;
    area.target = state.WindowCanvas;
    area.x = at.x;
    area.y = at.y;
    area.width = gfx::TextWidth(&canvas, text);
    area.height = gfx::TextHeight(&canvas, text);
    area.code = static_cast<int32_t>(k) + 1;
    // An empty line has no width and would end the list: it becomes a gap that is never drawn
    // or hit, and the items after it keep their codes.
    if (area.width < 1) {
      area.target = nullptr;
      area.width = 1;
    }
    gfx::DrawText(&canvas, at.x, at.y, text);
  }
  state.menus.AreaCount = static_cast<int32_t>(count);
  TerminateAreas();
}

// The menu's hide mode; answers false when the menu ends (quitting or a scene abort).
bool HideMenu() {
  gfx::SelectableArea* kept = gfx::state.CurrentArea;
  if (!HideWindowUntilInput(false)) return false;
  player::state.ScriptAreasActive = true;
  gfx::state.CurrentArea = kept;
  gfx::DrawArea(kept, true);
  player::state.Input.WaitCancel = player::state.Input.WaitDecide = 0;
  return true;
}

// The outcome of a `menu`: an item, m + 1 for the time-out, or 0.
int32_t WaitForMenuChoice(const Deadline& deadline, int32_t m) {
  for (;;) {
    if (deadline.passed()) return m + 1;
    player::InputPump(player::kWaitHotKeys);
    if (Leaving()) return 0;
    if (player::state.ScriptAreaChoice != 0) return player::state.ScriptAreaChoice;
    if (player::state.Input.WaitDecide) {
      player::state.Input.WaitDecide = 0;  // a click that hit no item
    } else if (!deadline.timed() && player::state.Input.WaitCancel) {
      if (!HideMenu()) return 0;
      continue;
    }
    deadline.Idle();
  }
}

void StmtMenu() {
  ClearAreas();
  if (host::state.SkipMode > 0) host::state.SkipMode = 0;
  const int32_t m = static_cast<int32_t>(tip::state.MessageLines.size());
  int32_t time = 0;
  if (!ReadOptionalIn(time, -m, INT32_MAX)) return;
  std::vector<std::string> labels(std::min(static_cast<size_t>(m) + 1, kMaxMenuLabels));
  if (!ReadLabels(labels) || !CheckPageLines() || !state.SceneView) return;
  PutFrame();
  PutMenuItems();
  tip::state.MessageLines.clear();
  ShowPage();
  const Deadline deadline{host::NowMs(), time};
  StartWaiting(true);
  gfx::BeginAreas(state.menus.areas, StartingChoice(time, state.menus.MenuLastChoice, state.menus.menu_chooser));
  const int32_t outcome = WaitForMenuChoice(deadline, m);
  EndWaiting();
  if (outcome > 0 && !host::state.QuitRequested) {
    if (outcome <= m) {
      FlashChoice();
      state.menus.MenuLastChoice = outcome;
    }
    JumpToChoiceLabel(labels[static_cast<size_t>(outcome) - 1]);
  }
  ClearAreas();
  RestoreView();
  EnableAnimations(1);
}

using enum tip::Params;

constexpr tip::StatementRow kChoiceStatements[] = {
    {"select", kAfterKeyword, StmtSelect},
    {"menu", kAfterKeyword, StmtMenu},
};
}  // namespace

std::span<const tip::StatementRow> ChoiceStatements() { return kChoiceStatements; }

}  // namespace scene
