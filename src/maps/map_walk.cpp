#include "maps/map_walk.h"

#include <cstdlib>
#include <string>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "host/port.h"
#include "host/state.h"
#include "host/timing.h"
#include "maps/character_motion.h"
#include "maps/map_screen.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "player/input.h"
#include "scene/buffers.h"
#include "scene/overlay.h"
#include "scene/screen_update.h"
#include "scene/state.h"
#include "tip/script_buffers.h"
#include "tip/state.h"

namespace maps {

namespace {
constexpr int8_t kDashSpeed = 91, kFollowingSpeed = 92, kStartingSpeed = 94;
constexpr int kStandCode = 20, kStepInPlace = 10;

ChipCharacter& Player() { return state.characters.records[0]; }

bool WalkAbandoned() { return host::state.QuitRequested || tip::state.SceneAbort; }

// Sleeps until the next tick is due or input arrives.
void IdleUntilNextTick() {
  const CharacterTable& t = state.characters;
  host::IdlePump(t.LastTickMs + t.TickInterval);
}

bool EndWithLabel(const std::string& label) {
  tip::state.NextLabel = label;
  return true;
}

std::string EventLabel(int number) { return "map_event" + std::to_string(number); }

void GiveMoves(ChipCharacter& c, int8_t speed, int8_t direction) {
  c.MoveCodes[0] = speed;
  c.MoveCodes[1] = direction;
  c.MoveLength = 2;
  c.StartState = kStateMoving;
  c.State = kStatePending;
}

int8_t DirectionToward(const ChipCharacter& c, const ChipCharacter& ahead) {
  const int dx = ahead.CellX - c.CellX, dy = ahead.CellY - c.CellY;
  if (dx == 0 && dy == 0) return static_cast<int8_t>(kStepInPlace + c.Facing % 10);
  if (std::abs(dx) > std::abs(dy)) return dx < 0 ? 4 : 6;
  return dy < 0 ? 8 : 2;
}

void ShowStanding(ChipCharacter& c) { Advance(c, kStandCode + c.Facing % 10); }

void StandStill() {
  CharacterTable& t = state.characters;
  player::HoldPadDirection(0);
  if (t.StepLeader < 0) {
    scene::PresentMap(TimeStep(false));
  } else {
    ShowStanding(Player());
    for (int i = 0; i < t.GroupCount; ++i) ShowStanding(t.records[t.Group[i]]);
    t.StepLeader = -1;
    scene::PresentMap(1);
  }
  maps::state.SaveAllowed = true;
  IdleUntilNextTick();
}

// The player turns toward an obstacle; answers whether the bump is an event.
bool Bump(int direction, const BlockResult& block) {
  // The time step below lets wanderers run their own blocking tests, which overwrite the
  // bumped-cell event number: keep the player's.
  const int bumped_event = state.map_state.BumpEventNumber;
  ChipCharacter& p = Player();
  p.Facing = static_cast<int8_t>(direction + kStandCode);
  const int k = DirIndex(direction);
  p.FrameX = p.DirFrameX[k * 5];
  p.FrameY = p.DirFrameY[k * 5];
  TimeStep(false);
  scene::PresentMap(1);
  // The turn shows until the next tick, so that a key held against an event repeats it at the
  // tick rate at most.
  IdleUntilNextTick();
  if (block.kind == BlockResult::ByCharacter && state.characters.records[block.blocker].EventLabel[0] != '\0')
    return EndWithLabel(state.characters.records[block.blocker].EventLabel);
  if (bumped_event != 0) return EndWithLabel(EventLabel(bumped_event));
  return false;
}

// Starts the player's step and the followers' chain behind it.
void StartStep(int8_t speed, int8_t direction) {
  CharacterTable& t = state.characters;
  t.StepLeader = 0;
  GiveMoves(Player(), speed, direction);
  const ChipCharacter* ahead = &Player();
  for (int i = 0; i < t.GroupCount; ++i) {
    ChipCharacter& member = t.records[t.Group[i]];
    GiveMoves(member, speed, DirectionToward(member, *ahead));
    ahead = &member;
  }
  t.PendingStart = true;
  StartPass();
  scene::PresentMap(1);
}

// Runs the step to its end; false when the program is closing.
bool FinishStep() {
  while (Player().State != kStateStanding) {
    if (host::PumpMessages()) return false;
    scene::PresentMap(TimeStep(false));
    if (Player().State == kStateStanding) break;
    IdleUntilNextTick();
  }
  return !host::state.QuitRequested;
}
}  // namespace

int Walk() {
  MapState& m = state.map_state;
  m.MapModeActive = true;
  // Keys go to the game window, unless the pad of full screen mode takes them; a click into the
  // pad or another window of the shell may have taken the focus before the walk.
  if (player::PadIsOn() && host::state.DisplayMode != 0)
    player::FocusPad();
  else
    host::port().FocusMainWindow();
  int8_t speed = kStartingSpeed;
  state.characters.StepLeader = -1;
  player::EnablePad(true);
  while (true) {
    host::PumpMessages();
    if (WalkAbandoned()) return 0;
    const int d = player::DirectionPoll();
    const int a = std::abs(d);
    if (a == 0 || a % 2 == 1) {
      StandStill();
      speed = kStartingSpeed;
      continue;
    }
    maps::state.SaveAllowed = false;
    player::HoldPadDirection(a);
    const Area whole{0, 0, m.MapWidth - 1, m.MapHeight - 1};
    const BlockResult block = TestBlocking(Player(), a, whole, state.characters.GroupCount);
    if (block.kind != BlockResult::Free) {
      if (Bump(a, block)) return 1;
      continue;
    }
    StartStep(d < 0 ? kDashSpeed : speed, static_cast<int8_t>(a));
    if (!FinishStep()) return 0;
    m.MapEventNumber = EventOfCell(m.Cell(Player().CellX, Player().CellY));
    if (m.MapEventNumber != 0) {
      scene::PresentMap(1);
      return EndWithLabel(EventLabel(m.MapEventNumber)) ? 1 : 0;
    }
    speed = kFollowingSpeed;
  }
}

bool RunMapMode() {
  if (state.map_state.Loaded() && scene::state.ScreenKind != scene::kScreenMap) {
    if (!ShowMap()) return false;
    scene::state.ScreenKind = scene::kScreenMap;
  }
  const ChipCharacter& p = Player();
  const bool player_on_map = state.characters.CharacterCount > 0 && p.Id == 0 && state.map_state.Inside(p.CellX, p.CellY);
  if (scene::state.ScreenKind != scene::kScreenMap || !player_on_map) return false;
  if (scene::state.LastDrawnKind != scene::kScreenMap) {
    if (scene::state.SceneView && scene::state.WindowCanvas)
      gfx::PutBitmap(scene::state.SceneView, &scene::state.WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
    scene::state.LastDrawnKind = scene::kScreenMap;
  }
  StartPass();
  scene::OverlayFromMap();
  if (Walk() == 1) {
    // The event's scene returns to the scene script it was entered from; before any scene file
    // was loaded there is none, and it returns to the resident script instead.
    tip::state.InSceneScript = !tip::state.SceneFileName.empty();
    tip::state.NextScript = state.map_state.MapName;
  }
  state.map_state.MapModeActive = false;
  state.SaveAllowed = false;
  state.characters.TickInterval = kTickMs;
  player::EnablePad(false);
  // The walk gave the keys to the pad of full screen mode: the scene that follows takes them.
  if (player::PadIsOn() && host::state.DisplayMode != 0) host::port().FocusMainWindow();
  player::HoldPadDirection(0);
  state.characters.StepLeader = -1;
  FullRedraw();
  return tip::state.SceneAbort;
}

}  // namespace maps
