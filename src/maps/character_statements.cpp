// The chip-character statements: chr_parts, chr_stand, chr_anime, chr_walk, chr_move,
// chr_wander, chr_group and chr_delete.
#include <climits>
#include <cstring>
#include <string>

#include "maps/character_motion.h"
#include "maps/character_roster.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "maps/statements.h"
#include "scene/statement_params.h"
#include "tip/error_codes.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/reader.h"
#include "tip/state.h"

namespace maps {

namespace {
// Script frame numbers count from 1, and each is stored on the sheet as number minus 1.
constexpr int32_t kLargestFrame = 32767;
constexpr int kMaxAnimPairs = 15;
constexpr int kMaxMoveCodes = 63;
// ReadCell presets both coordinates to this value and treats one still equal to it as not given.
constexpr int32_t kAbsent = INT32_MIN;

// Returning false lets callers raise and fail in one expression.
bool Fail(int code) {
  tip::Raise(code);
  return false;
}

// A required id of an existing character (error 192 when none has it).
bool ReadCharacter(ChipCharacter*& c) {
  int32_t id = 0;
  if (!tip::RequiredNumber(id)) return false;
  c = FindCharacter(id);
  return c ? true : Fail(tip::kErrorBadCharacterId);
}

// Optional column and row: the current cell by default, -1 the previous one; inside the map.
bool ReadCell(const ChipCharacter& c, int32_t& column, int32_t& row) {
  column = row = kAbsent;
  if (tip::OptionalNumber(column) == tip::kParamError || tip::OptionalNumber(row) == tip::kParamError) return false;
  // For example, -1 picks the cell the character came from: a character now at column 5 that came
  // from column 4 gets 4.
  column = column == kAbsent ? c.CellX : column == -1 ? c.PrevCellX : column;
  row = row == kAbsent ? c.CellY : row == -1 ? c.PrevCellY : row;
  return state.map_state.Inside(column, row) ? true : Fail(tip::kErrorOutOfRange);
}

// The record waits in the pending state, and the table flag marks that the start pass has work to
// do before StartState applies.
void Queue(ChipCharacter& c, int start_state) {
  c.StartState = static_cast<int16_t>(start_state);
  c.State = kStatePending;
  state.characters.PendingStart = true;
}

void StmtChrParts() {
  std::string sheet, label;
  int32_t id = 0, offset_x = 0, offset_y = 0, column = -1, row = -1, frame = -1;
  const MapState& m = state.map_state;
  if (!tip::RequiredName(sheet, '.') || !scene::ReadNumberIn(id, 0, kMaxCharacterId) ||
      tip::OptionalName(label, '#') == tip::kParamError || !scene::ReadOptionalIn(offset_x, -32768, 32767) ||
      !scene::ReadOptionalIn(offset_y, -32768, 32767) || !scene::ReadOptionalIn(column, -1, m.MapWidth - 1) ||
      !scene::ReadOptionalIn(row, -1, m.MapHeight - 1) || !scene::ReadOptionalIn(frame, -1, kLargestFrame - 1) ||
      tip::state.TipError)
    return;
  // A placement needs column, row and frame together, so any partial set is rejected before a
  // record is defined.
  const bool placed = column >= 0 && row >= 0 && frame >= 0;
  if (!placed && (column >= 0 || row >= 0 || frame >= 0)) {
    Fail(tip::kErrorBadParameter);
    return;
  }
  ChipCharacter* c = DefineCharacter(sheet, id);
  if (!c) return;
  c->Facing = 0;
  c->DrawOffsetX = static_cast<int16_t>(offset_x);
  c->DrawOffsetY = static_cast<int16_t>(offset_y);
  // At most 32 bytes are copied, so a longer label is cut short.
  std::strncpy(c->EventLabel, label.c_str(), sizeof c->EventLabel - 1);
  if (placed) {
    PlaceCharacter(*c, column, row);
    SetFrame(*c, frame - 1, c->FrameX, c->FrameY);
  } else {
    // An unplaced character has no cell and is drawn one cell left of the map's edge.
    c->CellX = -1;
    c->PixelX = -kCellSize;
  }
  Queue(*c, placed ? kStateStanding : kStateIdle);
}

void StmtChrStand() {
  ChipCharacter* c = nullptr;
  if (!ReadCharacter(c)) return;
  // A column or row of -2 keeps the current cell and -1 takes the previous one. The facing
  // defaults to the last action code mod 10, so 23 gives direction 3.
  int32_t column = -2, row = -2, facing = c->Facing % 10;
  if (!scene::ReadOptionalIn(column, -2, state.map_state.MapWidth - 1) ||
      !scene::ReadOptionalIn(row, -2, state.map_state.MapHeight - 1) || tip::OptionalNumber(facing) == tip::kParamError ||
      !tip::InRange(facing, 1, 9) || tip::state.TipError)
    return;
  if (column == -1) column = c->PrevCellX;
  if (row == -1) row = c->PrevCellY;
  // The character moves only when both values resolve to a cell. A column of -2 with row 3 leaves
  // it where it is.
  if (column >= 0 && row >= 0) PlaceCharacter(*c, column, row);
  const int k = DirIndex(facing);
  // Each direction has five frames, and index k × 5 is its standing frame.
  c->FrameX = c->DirFrameX[k * 5];
  c->FrameY = c->DirFrameY[k * 5];
}

void StmtChrAnime() {
  ChipCharacter* c = nullptr;
  int32_t column = 0, row = 0;
  if (!ReadCharacter(c) || !ReadCell(*c, column, row)) return;
  int32_t frames[kMaxAnimPairs + 1] = {}, times[kMaxAnimPairs + 1] = {};
  int count = 0;
  while (!tip::AtLineEnd()) {
    if (count == kMaxAnimPairs) {
      Fail(tip::kErrorBadParameter);
      return;
    }
    int32_t frame = 0, time = 100;
    if (!tip::RequiredNumber(frame)) return;
    if (frame < 0 || frame > kLargestFrame) {
      Fail(tip::kErrorBadParameter);
      return;
    }
    if (!scene::ReadOptionalIn(time, 100, 9999) || tip::state.TipError) return;
    frames[count] = frame;
    times[count++] = time;
  }
  if (count == 0) {
    Fail(tip::kErrorBadParameter);
    return;
  }
  // Nothing is changed until every pair has been read and checked, so an error leaves the
  // character as it was.
  PlaceCharacter(*c, column, row);
  for (int i = 0; i < count; ++i) {
    SetFrame(*c, frames[i] - 1, c->AnimFrameX[i], c->AnimFrameY[i]);
    c->AnimDuration[i] = static_cast<int16_t>(times[i]);
  }
  c->AnimLength = static_cast<int16_t>(count);
  Queue(*c, kStateAnimating);
}

void StmtChrWalk() {
  ChipCharacter* c = nullptr;
  // The five frames are the standing frame, then the walking cycle, for one direction.
  int32_t direction = 0, frames[5] = {};
  if (!ReadCharacter(c) || !scene::ReadNumberIn(direction, 1, 9)) return;
  for (int32_t& frame : frames) {
    if (!tip::RequiredNumber(frame)) return;
    if (frame < 0 || frame > kLargestFrame) {
      Fail(tip::kErrorBadParameter);
      return;
    }
  }
  const int k = DirIndex(direction);
  // Direction index k fills DirFrameX/Y[k × 5] to [k × 5 + 4].
  for (int f = 0; f < 5; ++f) SetFrame(*c, frames[f] - 1, c->DirFrameX[k * 5 + f], c->DirFrameY[k * 5 + f]);
}

// Up to 63 codes; the code at index i lies in -i .. 98 and a negative one ends the list (what
// follows it on the line is not read).
int ReadMoveCodes(int8_t* codes) {
  int count = 0;
  // Reading stops after the first negative code. For example, "5 6 -2 7" gives three codes and
  // leaves 7 unread.
  while (!tip::AtLineEnd() && (count == 0 || codes[count - 1] >= 0)) {
    int32_t code = 0;
    if (count == kMaxMoveCodes) return Fail(tip::kErrorBadParameter), -1;
    if (!tip::RequiredNumber(code)) return -1;
    // A negative code may be at most as large as its own index, so index 2 accepts -2 but not -3.
    if (code < -count || code > 98) return Fail(tip::kErrorBadParameter), -1;
    codes[count++] = static_cast<int8_t>(code);
  }
  return count;
}

void StmtChrMove() {
  ChipCharacter* c = nullptr;
  int32_t column = 0, row = 0, mode = 1;
  if (!ReadCharacter(c) || !ReadCell(*c, column, row) || tip::OptionalNumber(mode) == tip::kParamError) return;
  if (mode != 0 && mode != 1) {
    Fail(tip::kErrorBadParameter);
    return;
  }
  if (c == &state.characters.records[0]) mode = 1;
  int8_t codes[64] = {};
  const int count = ReadMoveCodes(codes);
  if (count < 0 || tip::state.TipError) return;
  const bool loops = count > 0 && codes[count - 1] < 0;
  // An empty list skips both checks, while a looping list in mode 1 or one MoveListYieldsSteps
  // rejects raises bad combination.
  if (count > 0 && ((loops && mode == 1) || !MoveListYieldsSteps(codes, count))) {
    Fail(tip::kErrorBadCombination);
    return;
  }
  PlaceCharacter(*c, column, row);
  // All 64 bytes are copied, so zeros overwrite any codes left from an earlier, longer list.
  std::memcpy(c->MoveCodes, codes, sizeof codes);
  c->MoveLength = static_cast<int16_t>(count);
  // MoveOnce is meaningful only when there is a list, and an empty one leaves the character
  // standing.
  c->MoveOnce = count == 0 ? 0 : static_cast<uint8_t>(mode);
  Queue(*c, count == 0 ? kStateStanding : kStateMoving);
}

void StmtChrWander() {
  ChipCharacter* c = nullptr;
  int32_t column = 0, row = 0, left = 0, top = 0, right = 0, bottom = 0;
  const int32_t last_x = state.map_state.MapWidth - 1, last_y = state.map_state.MapHeight - 1;
  if (!ReadCharacter(c) || !scene::ReadNumberIn(column, 0, last_x) || !scene::ReadNumberIn(row, 0, last_y) ||
      !scene::ReadNumberIn(left, 0, last_x) || !scene::ReadNumberIn(top, 0, last_y) ||
      !scene::ReadNumberIn(right, 0, last_x) || !scene::ReadNumberIn(bottom, 0, last_y))
    return;
  // The area must be well ordered and cover more than one cell. Left = right = 3 with top = bottom
  // = 5 fails, while top 5 and bottom 6 passes.
  if (right < left || bottom < top || (right == left && bottom == top)) {
    Fail(tip::kErrorBadParameter);
    return;
  }
  PlaceCharacter(*c, column, row);
  // The area bounds replace the animation frames, so the animation length is set to zero.
  c->AnimLength = 0;
  c->AnimFrameX[0] = static_cast<int16_t>(left);
  c->AnimFrameX[1] = static_cast<int16_t>(right);
  c->AnimFrameY[0] = static_cast<int16_t>(top);
  c->AnimFrameY[1] = static_cast<int16_t>(bottom);
  Queue(*c, kStateWandering);
}

void StmtChrGroup() {
  CharacterTable& t = state.characters;
  // The group is emptied first, so an error anywhere in the list leaves the player with no group.
  t.GroupCount = 0;
  int32_t members[kMaxGroup] = {};
  int count = 0;
  while (!tip::AtLineEnd()) {
    ChipCharacter* c = nullptr;
    if (!ReadCharacter(c)) return;
    // The player cannot follow itself.
    if (c == &t.records[0]) {
      Fail(tip::kErrorBadCharacterId);
      return;
    }
    if (count == kMaxGroup) {
      Fail(tip::kErrorTooManyCharacters);
      return;
    }
    // The group stores record indices, not ids.
    members[count++] = t.IndexOf(c);
  }
  std::copy(members, members + count, t.Group);
  t.GroupCount = count;
}

void StmtChrDelete() {
  state.characters.PendingStart = true;
  if (tip::AtLineEnd()) {
    ResetCharacters();
    // The flag is set again after the reset, so it is true whatever the reset leaves in the table.
    state.characters.PendingStart = true;
    return;
  }
  while (!tip::AtLineEnd()) {
    int32_t id = 0;
    // Ids are removed one at a time, and an error stops the rest while earlier removals stand.
    if (!scene::ReadNumberIn(id, 0, kMaxCharacterId) || !RemoveCharacter(id, false)) return;
  }
}

using enum tip::Params;

constexpr tip::StatementRow kCharacterStatements[] = {
    {"chr_parts", kAfterKeyword, StmtChrParts},
    {"chr_stand", kAfterKeyword, StmtChrStand},
    {"chr_anime", kAfterKeyword, StmtChrAnime},
    {"chr_walk", kAfterKeyword, StmtChrWalk},
    {"chr_move", kAfterKeyword, StmtChrMove},
    {"chr_wander", kAfterKeyword, StmtChrWander},
    {"chr_group", kAfterKeyword, StmtChrGroup},
    {"chr_delete", kAfterKeyword, StmtChrDelete},
};
}  // namespace

// Gives out the dispatch rows, each holding a keyword, how its parameters start and its handler.
std::span<const tip::StatementRow> CharacterStatements() { return kCharacterStatements; }

}  // namespace maps
