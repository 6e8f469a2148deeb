/*
 * Advances chip characters tick by tick; each record's State selects how: an animation list played
 * in a loop or up to a hold, a scripted move list, or random wandering. Advance turns one action
 * code into one sub-step, splitting a cell into StepsPerCell parts and moving the cell coordinates
 * on the first of them. StartPass starts characters left pending, and TimeStep ticks every record
 * when the interval has passed. TestBlocking checks a target cell against other characters, an
 * area and the map's passable flag.
 */
#include "maps/character_motion.h"

#include <algorithm>

#include "host/random.h"
#include "host/state.h"
#include "host/timing.h"
#include "maps/character_roster.h"
#include "maps/map_drawing.h"
#include "maps/map_state.h"
#include "maps/state.h"

namespace maps {

namespace {
// Keypad key (mod 10) to direction index: 2 gives 0, 4 gives 1, 6 gives 2, 8 gives 3, and the
// diagonals 1, 3, 7 and 9 give 4 to 7; 0 and 5 give 0. kIndexSteps lists the cell steps in that
// index order, with +y down.
constexpr int kDirIndex[10] = {0, 4, 0, 5, 1, 0, 2, 6, 3, 7};
constexpr CellStep kIndexSteps[8] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
constexpr CellStep kKeySteps[10] = {{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
// A last-entry duration of kHoldMs ends the animation by taking the character off the map.
constexpr int kHoldMs = 9999;
constexpr int kJumpCode = 90, kFirstSpeedCode = 91, kLastSpeedCode = 98, kFirstStandCode = 20;
constexpr int kWanderGenerator = 2;

// Keeps the result in 0-9 for negatives too: -3 gives 7.
int Mod10(int value) { return ((value % 10) + 10) % 10; }

bool Animate(ChipCharacter& c, int elapsed) {
  const int length = std::min<int>(c.AnimLength, 16);
  if (length <= 0) return false;
  c.Timer = static_cast<int16_t>(c.Timer - elapsed);
  if (c.Timer > 0) return false;
  // For a list of length 3, AnimPos -1 shows entry 0; AnimPos 1 reaches entry 2, the last, and
  // resets AnimPos to -1 so the list loops, unless that entry's duration is kHoldMs, which frees
  // the character off-screen.
  const int i = std::clamp(c.AnimPos + 1, 0, length - 1);
  if (i < length - 1) {
    c.AnimPos = static_cast<int16_t>(i);
  } else {
    c.AnimPos = -1;
    if (c.AnimDuration[i] == kHoldMs) {
      c.CellX = -1;
      c.State = kStateFree;
      c.PixelX = -kCellSize;
      return true;
    }
  }
  c.FrameX = c.AnimFrameX[i];
  c.FrameY = c.AnimFrameY[i];
  c.Timer = c.AnimDuration[i];
  return true;
}

bool FollowsTheWalk(const ChipCharacter& c) {
  const CharacterTable& t = state.characters;
  const int index = t.IndexOf(&c);
  // Only in map mode do the step leader and group members stop silently at the end of their list,
  // instead of turning to a stand code.
  return state.map_state.MapModeActive && (index == t.StepLeader || t.InGroup(index, t.GroupCount));
}

// The next action code from the move list, or -1 when the character stops here.
int NextMoveCode(ChipCharacter& c) {
  const int length = std::min<int>(c.MoveLength, 64);
  int i = c.MovePos + 1;
  // The guard bounds how many codes are read, so a list that loops through jumps without a step
  // still ends.
  for (int guard = 0; guard < 4 * 64; ++guard) {
    if (i < 0 || i >= length) {
      c.State = kStateStanding;
      c.MoveOnce = 0;
      if (FollowsTheWalk(c)) return -1;
      // A character facing 4 at the end gets stand code 24.
      return kFirstStandCode + Mod10(c.Facing);
    }
    const int code = c.MoveCodes[i];
    if (code < 0) {
      // A negative code -n jumps to index n - 1; -1 goes back to the start.
      i = -code - 1;
    } else if (code == kJumpCode) {
      // A jump takes the column and row from the next two codes; when the list is too short for
      // them, only the skip happens.
      if (i + 2 < length) PlaceCharacter(c, c.MoveCodes[i + 1], c.MoveCodes[i + 2]);
      i += 3;
    } else if (code >= kFirstSpeedCode && code <= kLastSpeedCode) {
      // Codes 91-98 set 1 to 8 sub-steps per cell.
      c.StepsPerCell = static_cast<uint8_t>(code - 90);
      ++i;
    } else if (code < kJumpCode) {
      c.Facing = static_cast<int8_t>(code);
      c.MovePos = static_cast<int16_t>(i);
      return code;
    } else {
      ++i;  // 99 and above cannot be given; a damaged record skips them
    }
  }
  c.State = kStateStanding;  // a list without steps: stop rather than spin
  return -1;
}

bool Move(ChipCharacter& c, int elapsed) {
  if (c.MoveLength <= 0) return false;
  c.Timer = static_cast<int16_t>(c.Timer - elapsed);
  if (c.Timer > 0) return false;
  // In the middle of a cell, the current facing finishes the step before the next code is read.
  const int code = c.SubStepsLeft > 0 ? c.Facing : NextMoveCode(c);
  if (code < 0) return false;
  Advance(c, code);
  return true;
}

bool Wander(ChipCharacter& c, int elapsed) {
  c.Timer = static_cast<int16_t>(c.Timer - elapsed);
  if (c.Timer > 0) return false;
  if (c.SubStepsLeft > 0) {
    Advance(c, c.Facing);
    return true;
  }
  // Clearing the low bit keeps only even values, so only 2, 4, 6 and 8 can start a walk; any other
  // value keeps the character stepping in place.
  const int d = host::NextRandom(20, host::state.RandomStates[kWanderGenerator]) & ~1;
  int action = 10 + Mod10(c.Facing);
  // A new direction is tried only when the facing is a step-in-place code, so each walk is
  // followed by at least one step in place. Entries 0 and 1 of the animation frames serve here as
  // the wander area's corners.
  if (c.Facing >= 10 && (d == 2 || d == 4 || d == 6 || d == 8)) {
    const Area area{c.AnimFrameX[0], c.AnimFrameY[0], c.AnimFrameX[1], c.AnimFrameY[1]};
    // A free cell gives walk code d; a blocked one gives step-in-place code d + 10, facing that
    // way.
    action = TestBlocking(c, d, area, 0).kind == BlockResult::Free ? d : d + 10;
  }
  c.Facing = static_cast<int8_t>(action);
  Advance(c, action);
  return true;
}

// From `start`, whether reading codes reaches a step or the end before coming back.
bool ReachesStepFrom(const int8_t* codes, int length, int start) {
  // The seen flags catch loops; the caller caps length at 64.
  bool seen[64] = {};
  for (int i = start; i >= 0 && i < length;) {
    if (seen[i]) return false;
    seen[i] = true;
    const int code = codes[i];
    if (code < 0)
      i = -code - 1;
    else if (code == kJumpCode)
      i += 3;
    else if (code >= kFirstSpeedCode)
      ++i;
    else
      return true;
  }
  return true;
}
}  // namespace

CellStep KeyStep(int key) { return key >= 0 && key <= 9 ? kKeySteps[key] : CellStep{}; }
int DirIndex(int key) { return kDirIndex[Mod10(key)]; }

bool MoveListYieldsSteps(const int8_t* codes, int length) {
  length = std::min(length, 64);
  if (!ReachesStepFrom(codes, length, 0)) return false;
  for (int i = 0; i < length; ++i)
    if (codes[i] >= 0 && codes[i] < kJumpCode && !ReachesStepFrom(codes, length, i + 1)) return false;
  return true;
}

void Advance(ChipCharacter& c, int code) {
  const int steps = std::clamp<int>(c.StepsPerCell, 1, 8);
  // left is the number of sub-steps still to come after this one; a new cell starts at steps - 1.
  const int left = c.SubStepsLeft > 0 ? c.SubStepsLeft - 1 : steps - 1;
  int f = 0;
  if (code < 10) {
    // The cell is split into near-equal parts, with the remainder on the last sub-step: for a
    // 32-pixel cell and 3 steps, the moves are 10, 10 and 12.
    f = kCellSize / steps;
    if (left == 0 && steps > 1) f = kCellSize - (steps - 1) * f;
  }
  // Walk and step-in-place codes cycle WalkFrame through 1 to 4; stand codes show frame 0.
  if (code < kFirstStandCode)
    c.WalkFrame = static_cast<uint8_t>(c.WalkFrame >= 4 || c.WalkFrame == 0 ? 1 : c.WalkFrame + 1);
  else
    c.WalkFrame = 0;
  const int k = DirIndex(code);
  const CellStep step = kIndexSteps[k];
  c.PixelX = static_cast<int16_t>(c.PixelX + f * step.dx);
  c.PixelY = static_cast<int16_t>(c.PixelY + f * step.dy);
  // The cell coordinates change on a walk's first sub-step, so CellX runs ahead of PixelX during
  // the motion, and PrevCellX keeps the cell being left.
  if (c.SubStepsLeft == 0 && f != 0) {
    c.PrevCellX = c.CellX;
    c.PrevCellY = c.CellY;
    c.CellX = static_cast<int16_t>(c.CellX + step.dx);
    c.CellY = static_cast<int16_t>(c.CellY + step.dy);
  }
  c.FrameX = c.DirFrameX[k * 5 + c.WalkFrame];
  c.FrameY = c.DirFrameY[k * 5 + c.WalkFrame];
  c.Timer = kTickMs;
  c.SubStepsLeft = static_cast<uint8_t>(left);
}

bool CharacterTick(ChipCharacter& c, int elapsed_ms) {
  switch (c.State) {
    case kStateAnimating: return Animate(c, elapsed_ms);
    case kStateMoving: return Move(c, elapsed_ms);
    case kStateWandering: return Wander(c, elapsed_ms);
    default: return false;
  }
}

void StartPass() {
  CharacterTable& t = state.characters;
  if (!t.PendingStart) return;
  t.PendingStart = false;
  for (int i = 0; i < std::min(t.CharacterCount, kMaxCharacters); ++i) {
    ChipCharacter& c = t.records[i];
    if (c.State != kStatePending) continue;
    c.MovePos = c.AnimPos = -1;
    c.SubStepsLeft = 0;
    c.Timer = 0;
    c.StepsPerCell = 4;
    // Facing 22 is a stand code facing down (22 mod 10 is 2, index 0).
    c.Facing = 22;
    c.State = c.StartState;
    // A zero-length tick shows the first frame or step at once.
    CharacterTick(c, 0);
  }
}

int TimeStep(bool forced) {
  CharacterTable& t = state.characters;
  const uint32_t now = host::NowMs();
  // The equal-time check skips a second tick at the same millisecond even when TickInterval is
  // zero.
  if (!forced && (now == t.LastTickMs || now - t.LastTickMs < t.TickInterval)) return 0;
  t.LastTickMs = now;
  int changed = AnimationTick(kTickMs);
  for (int i = 0; i < std::min(t.CharacterCount, kMaxCharacters); ++i)
    if (CharacterTick(t.records[i], kTickMs)) ++changed;
  return changed;
}

BlockResult TestBlocking(const ChipCharacter& c, int key, const Area& area, int group_count) {
  const CharacterTable& t = state.characters;
  const CellStep step = KeyStep(key);
  const int x = c.CellX + step.dx, y = c.CellY + step.dy;
  // Cleared on every test, so a bump from an earlier test never carries over.
  state.map_state.BumpEventNumber = 0;
  const int exempt = std::min(group_count, kMaxGroup);
  for (int i = 0; i < std::min(t.CharacterCount, kMaxCharacters); ++i) {
    const ChipCharacter& other = t.records[i];
    // Records whose State is not positive never block.
    if (&other == &c || other.State <= 0 || other.CellX != x || other.CellY != y) continue;
    // The first `group_count` group members (at most kMaxGroup) pass through.
    if (t.InGroup(i, exempt)) continue;
    return {BlockResult::ByCharacter, i};
  }
  if (x < area.left || x > area.right || y < area.top || y > area.bottom || !state.map_state.Inside(x, y))
    return {BlockResult::ByMap};
  const uint32_t word = state.map_state.Cell(x, y);
  // A cell's event number is reported only when the passable flag is what blocks.
  if (!(word & kFlagPassable)) {
    state.map_state.BumpEventNumber = EventOfCell(word);
    return {BlockResult::ByMap};
  }
  return {};
}

}  // namespace maps
