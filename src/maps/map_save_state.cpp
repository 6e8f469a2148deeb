/*
 * CaptureMapSave copies the view position, the cells (only when modified), the sheet counts and
 * names, every character record as raw bytes, and the group. RestoreMapSave clears the characters
 * and map name and checks the whole save through Valid. It then reloads the map and sheets by name
 * before writing the rest. Records are byte images of ChipCharacter made through memcpy, which is
 * why native little-endian order is required.
 */
#include "maps/map_save_state.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "maps/character_roster.h"
#include "maps/map_file.h"
#include "maps/map_state.h"
#include "maps/state.h"

namespace maps {

namespace {
static_assert(std::endian::native == std::endian::little, "records are kept in file byte order");

// The name needs a terminator within its bytes and at least one character before it.
bool SheetNameValid(const std::array<char, kSheetNameBytes>& name) {
  return std::find(name.begin(), name.end(), '\0') != name.end() && name[0] != '\0';
}

// Checks a decoded record's fields against their ranges, and that a live record's sheet slot has a
// saved use count.
bool RecordValid(const ChipCharacter& c, size_t index, const MapSaveState& saved) {
  if (c.State < kStatePending || c.State > kStateWandering) return false;
  if (c.StartState < kStateIdle || c.StartState > kStateWandering) return false;
  if (c.Id < -1 || c.Id > kMaxCharacterId) return false;
  if (c.AnimLength < 0 || c.AnimLength > 16 || c.AnimPos < -1 || c.AnimPos >= 16) return false;
  if (c.MoveLength < 0 || c.MoveLength > 64 || c.MovePos < -1 || c.MovePos >= 64) return false;
  if (c.StepsPerCell < 1 || c.StepsPerCell > 8 || c.WalkFrame > 4 || c.SubStepsLeft >= 8) return false;
  // The label must be terminated inside its array.
  if (std::find(std::begin(c.EventLabel), std::end(c.EventLabel), '\0') == std::end(c.EventLabel)) return false;
  // draw waits for a move-once list to end: it has codes and no loop.
  const auto loops = [](int8_t code) { return code < 0; };
  if (c.MoveOnce && (c.MoveLength == 0 || std::any_of(c.MoveCodes, c.MoveCodes + c.MoveLength, loops))) return false;
  // Record 0 is the player's or nobody's; the others hold other ids or are free.
  if (index == 0 ? c.Id > 0 : c.Id == 0) return false;
  // Unassigned and free records need no sheet.
  if (c.Id < 0 || c.State == kStateFree) return true;
  return c.SheetSlot >= 0 && c.SheetSlot < kSheetSlots && saved.SheetUseCounts[c.SheetSlot] > 0;
}

bool Valid(const MapSaveState& saved) {
  const size_t count = saved.Records.size();
  // Sizes are bounded before any index is used.
  if (count > kMaxCharacters || saved.Group.size() > kMaxGroup) return false;
  for (int i = 0; i < kSheetSlots; ++i)
    if (saved.SheetUseCounts[i] > 0 && !SheetNameValid(saved.SheetNames[i])) return false;
  // Followers must be records 1 to count - 1, so record 0 cannot be one.
  for (int32_t index : saved.Group)
    if (index <= 0 || static_cast<size_t>(index) >= count) return false;
  for (size_t i = 0; i < count; ++i)
    if (!RecordValid(DecodeRecord(saved.Records[i]), i, saved)) return false;
  return true;
}
}  // namespace

std::array<uint8_t, kRecordBytes> EncodeRecord(const ChipCharacter& c) {
  std::array<uint8_t, kRecordBytes> bytes;
  // Copies the whole object, padding included, so the captured bytes match memory exactly.
  std::memcpy(bytes.data(), &c, kRecordBytes);
  return bytes;
}

ChipCharacter DecodeRecord(const std::array<uint8_t, kRecordBytes>& bytes) {
  ChipCharacter c;
  std::memcpy(&c, bytes.data(), kRecordBytes);
  return c;
}

MapSaveState CaptureMapSave() {
  const MapState& m = state.map_state;
  const CharacterTable& t = state.characters;
  MapSaveState s;
  s.MapName = m.MapName;
  s.MapScrollX = m.MapScrollX;
  s.MapScrollY = m.MapScrollY;
  s.FollowId = m.FollowId;
  // Unmodified cells are not saved; restore rereads them from the map file.
  if (m.MapModified) s.MapCells = m.MapCells;
  for (int i = 0; i < kSheetSlots; ++i) {
    s.SheetUseCounts[i] = state.character_sheets.slots[i].UseCount;
    std::memcpy(s.SheetNames[i].data(), state.character_sheets.slots[i].Name, kSheetNameBytes);
  }
  // At most kMaxCharacters records, matching Valid's limit.
  for (int i = 0; i < std::min(t.CharacterCount, kMaxCharacters); ++i) s.Records.push_back(EncodeRecord(t.records[i]));
  s.Group.assign(t.Group, t.Group + std::min(t.GroupCount, kMaxGroup));
  return s;
}

bool RestoreMapSave(const MapSaveState& saved) {
  // Characters go before any check, so a failed restore leaves none. Clearing MapName makes
  // LoadMap reread the file even for the same name.
  RemoveAllCharacters();
  state.map_state.MapName.clear();
  // An empty saved name fails in LoadMap, so a save without a map restores as false.
  if (!Valid(saved) || !LoadMap(saved.MapName)) return false;
  MapState& m = state.map_state;
  const size_t cells = static_cast<size_t>(m.MapWidth) * static_cast<size_t>(m.MapHeight);
  // Saved cells must match the loaded map's size exactly; otherwise the map stays loaded and false
  // is returned.
  if (!saved.MapCells.empty() && saved.MapCells.size() != cells) return false;
  m.MapScrollX = saved.MapScrollX;
  m.MapScrollY = saved.MapScrollY;
  m.FollowId = saved.FollowId;
  m.MapModified = !saved.MapCells.empty();
  if (m.MapModified) m.MapCells = saved.MapCells;
  for (int i = 0; i < kSheetSlots; ++i) {
    CharacterSheet& slot = state.character_sheets.slots[i];
    // Unused slots are neither reloaded nor reset.
    if (saved.SheetUseCounts[i] == 0) continue;
    if (!LoadCharacterSheet(slot, saved.SheetNames[i].data())) {
      // A sheet that cannot be read removes the characters again.
      RemoveAllCharacters();
      return false;
    }
    slot.UseCount = saved.SheetUseCounts[i];
  }
  CharacterTable& t = state.characters;
  // Valid capped the count at kMaxCharacters, so every record fits the table.
  t.CharacterCount = static_cast<int32_t>(saved.Records.size());
  for (size_t i = 0; i < saved.Records.size(); ++i) t.records[i] = DecodeRecord(saved.Records[i]);
  t.GroupCount = static_cast<int32_t>(saved.Group.size());
  std::copy(saved.Group.begin(), saved.Group.end(), t.Group);
  return true;
}

}  // namespace maps
