/*
 * Creates and removes chip characters and shares their sheets: sheets sit in fixed slots with a
 * use count, one use per character. Record 0 is kept for id 0, the player; other ids take the
 * first free record from 1, or a new one at the end. When no sheet is in use any more and the
 * player is not on the map as an active record, ResetCharacters clears the table, keeping only a
 * defined player's record and sheet. Errors go through tip::Raise, and the call returns null or
 * false.
 */
#include "maps/character_roster.h"

#include <algorithm>
#include <cstring>

#include "maps/character_sheets.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "tip/error_codes.h"
#include "tip/errors.h"

namespace maps {

namespace {
// Frame numbers (from 0) of the standing frame and the walking cycle for down, left, right, up.
constexpr int16_t kDefaultWalkFrames[4][5] = {{0, 4, 5, 6, 7}, {2, 12, 13, 14, 15}, {3, 16, 17, 18, 19}, {1, 8, 9, 10, 11}};

int AcquireSheet(std::string_view name) {
  // A sheet already loaded is shared by raising its count.
  if (int slot = FindSheet(name); slot >= 0) {
    ++state.character_sheets.slots[slot].UseCount;
    return slot;
  }
  for (int i = 0; i < kSheetSlots; ++i) {
    CharacterSheet& slot = state.character_sheets.slots[i];
    if (slot.UseCount != 0) continue;
    if (!LoadCharacterSheet(slot, name)) {
      // A slot left half loaded is freed before the error is raised.
      FreeCharacterSheet(slot);
      tip::Raise(tip::kErrorUnreadableData);
      return -1;
    }
    slot.UseCount = 1;
    return i;
  }
  tip::Raise(tip::kErrorTooManyCharacters);
  return -1;
}

void ReleaseSheet(int slot) {
  if (slot < 0 || slot >= kSheetSlots) return;
  CharacterSheet& sheet = state.character_sheets.slots[slot];
  if (sheet.UseCount > 0 && --sheet.UseCount == 0) FreeCharacterSheet(sheet);
}

// The record a new non-player character takes: a free one from 1 upward, else a new one.
ChipCharacter* RecordForOtherId() {
  CharacterTable& t = state.characters;
  // Keeps record 0 reserved even when no player has been defined.
  t.CharacterCount = std::max(t.CharacterCount, 1);
  for (int i = 1; i < t.CharacterCount; ++i)
    if (t.records[i].State == kStateFree) return &t.records[i];
  if (t.CharacterCount >= kMaxCharacters) {
    tip::Raise(tip::kErrorTooManyCharacters);
    return nullptr;
  }
  return &t.records[t.CharacterCount++];
}

void DropFromGroup(int index) {
  CharacterTable& t = state.characters;
  int kept = 0;
  for (int i = 0; i < t.GroupCount; ++i)
    if (t.Group[i] != index) t.Group[kept++] = t.Group[i];
  t.GroupCount = kept;
}

bool AnySheetInUse() {
  return std::any_of(std::begin(state.character_sheets.slots), std::end(state.character_sheets.slots),
                     [](const CharacterSheet& s) { return s.UseCount > 0; });
}

bool PlayerDefined() { return state.characters.CharacterCount > 0 && state.characters.records[0].Id == 0; }
}  // namespace

void SetFrame(const ChipCharacter& c, int number, int16_t& x, int16_t& y) {
  // An x of -1 marks a missing frame when the character's sheet slot is invalid.
  x = -1;
  y = 0;
  if (c.SheetSlot < 0 || c.SheetSlot >= kSheetSlots) return;
  FramePosition(state.character_sheets.slots[c.SheetSlot], number, x, y);
}

ChipCharacter* DefineCharacter(std::string_view sheet, int id) {
  if (id < 0 || id > kMaxCharacterId) {
    tip::Raise(tip::kErrorBadCharacterId);
    return nullptr;
  }
  // The sheet is acquired before an older character with this id is removed, so a character
  // redefined with its own sheet keeps the sheet loaded and the removal cannot trigger a reset.
  const int slot = AcquireSheet(sheet);
  if (slot < 0) return nullptr;
  while (FindCharacter(id)) RemoveCharacter(id, true);
  ChipCharacter* c = nullptr;
  if (id == 0) {
    c = &state.characters.records[0];
    state.characters.CharacterCount = std::max(state.characters.CharacterCount, 1);
  } else {
    c = RecordForOtherId();
  }
  if (!c) {
    ReleaseSheet(slot);
    return nullptr;
  }
  *c = ChipCharacter{};
  c->State = kStateIdle;
  c->Id = static_cast<int16_t>(id);
  c->SheetSlot = static_cast<int16_t>(slot);
  // Directions 0-3 get the default standing and walking frames; the diagonals 4-7 get frame 0
  // throughout.
  for (int k = 0; k < 8; ++k)
    for (int f = 0; f < 5; ++f)
      SetFrame(*c, k < 4 ? kDefaultWalkFrames[k][f] : 0, c->DirFrameX[k * 5 + f], c->DirFrameY[k * 5 + f]);
  return c;
}

void PlaceCharacter(ChipCharacter& c, int column, int row) {
  // A target outside the map leaves the cell as it was; the pixel position then follows the
  // current cell, or goes off-screen at -kCellSize.
  if (state.map_state.Inside(column, row)) {
    c.CellX = c.PrevCellX = static_cast<int16_t>(column);
    c.CellY = c.PrevCellY = static_cast<int16_t>(row);
  }
  if (state.map_state.Inside(c.CellX, c.CellY)) {
    c.PixelX = static_cast<int16_t>(c.CellX * kCellSize);
    c.PixelY = static_cast<int16_t>(c.CellY * kCellSize);
  } else {
    c.PixelX = -kCellSize;
  }
}

bool RemoveCharacter(int id, bool release) {
  ChipCharacter* c = FindCharacter(id);
  if (!c) {
    tip::Raise(tip::kErrorBadCharacterId);
    return false;
  }
  const int index = state.characters.IndexOf(c);
  DropFromGroup(index);
  c->CellX = -1;
  c->PixelX = -kCellSize;
  // The player removed without release stays defined as idle, keeping its id and sheet, and is
  // only taken off the map.
  if (index == 0 && !release) {
    c->State = kStateIdle;
  } else {
    c->Id = -1;
    c->State = kStateFree;
    ReleaseSheet(c->SheetSlot);
  }
  if (!AnySheetInUse() && !(PlayerDefined() && state.characters.records[0].State > 0)) ResetCharacters();
  return true;
}

void ResetCharacters() {
  CharacterTable& t = state.characters;
  const bool player = PlayerDefined();
  const int player_slot = player ? t.records[0].SheetSlot : -1;
  for (int i = 0; i < kSheetSlots; ++i) {
    CharacterSheet& sheet = state.character_sheets.slots[i];
    // The player's sheet count is set to 1, since record 0 is the only character that survives.
    if (i == player_slot)
      sheet.UseCount = 1;
    else if (sheet.UseCount > 0)
      FreeCharacterSheet(sheet);
  }
  for (int i = player ? 1 : 0; i < kMaxCharacters; ++i) t.records[i] = ChipCharacter{};
  t.PendingStart = false;
  t.GroupCount = 0;
  t.CharacterCount = player ? 1 : 0;
  if (player) {
    ChipCharacter& p = t.records[0];
    p.State = kStateIdle;
    p.CellX = -1;
    p.PixelX = -kCellSize;
  }
}

void RemoveAllCharacters() {
  ResetCharacters();
  // The first reset drops every other character; the player is then removed with its sheet, and
  // the last reset clears whatever that left.
  if (PlayerDefined()) RemoveCharacter(0, true);
  ResetCharacters();
}

}  // namespace maps
