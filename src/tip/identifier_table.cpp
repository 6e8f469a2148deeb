/*
 * Keeps identifier records in one vector used as a stack of levels, where level_end gives each
 * level's record count up to and including it, and indexes them by name in an open-addressed slot
 * table whose slots chain same-named records from newest to oldest. AddRecord appends and indexes,
 * OpenLevel starts an empty level, and CloseLevel drops the innermost level's records newest
 * first, unchaining each. LookupName reads only the slots, so the chains must stay in step with
 * the vector. Clear must run before any record is added, since the slot vector starts empty.
 */
#include "tip/identifier_table.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tip/errors.h"
#include "tip/state.h"

namespace tip {

namespace {
// Once half the slots are taken, counting slots whose name has no record left, AddRecord rebuilds
// from the live records; this keeps free slots for FindSlot, whose probing ends only at a match or
// a free slot.
constexpr size_t kRebuildAt = kSlotCount / 2;

IdentifierTable& table = state.identifiers;

uint32_t HashName(std::string_view name) {
  uint32_t hash = 2166136261u;
  // Each byte is xored in and the hash multiplied, wrapping at 32 bits; the low bits choose the
  // first slot.
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

// The slot of `name`: its own, or the free one where it would go.
NameSlot& FindSlot(std::string_view name, uint32_t hash) {
  // Linear probing; the stored hash is compared before the bytes to pass over most other names
  // quickly.
  for (size_t i = hash & (kSlotCount - 1);; i = (i + 1) & (kSlotCount - 1)) {
    NameSlot& slot = table.slots[i];
    if (slot.length == 0) return slot;
    if (slot.hash == hash && slot.length == name.size() && std::memcmp(slot.name, name.data(), name.size()) == 0)
      return slot;
  }
}

void Index(int index) {
  const IdentRecord& record = table.records[static_cast<size_t>(index)];
  const std::string_view name = record.Name();
  // Return frames and nameless records stay out of the index, so LookupName never finds them.
  if (record.kind == kReturnFrameKind || name.empty()) {
    table.older_same_name[static_cast<size_t>(index)] = -1;
    return;
  }
  const uint32_t hash = HashName(name);
  NameSlot& slot = FindSlot(name, hash);
  if (slot.length == 0) {
    slot.hash = hash;
    slot.length = static_cast<uint8_t>(name.size());
    std::memcpy(slot.name, name.data(), name.size());
    ++table.slots_used;
  }
  // The new record goes in front of the previous newest; oldest is set only by the name's first
  // record.
  table.older_same_name[static_cast<size_t>(index)] = slot.newest;
  slot.newest = index;
  if (slot.oldest < 0) slot.oldest = index;
}

void RebuildIndex() {
  table.slots.assign(kSlotCount, NameSlot{});
  table.slots_used = 0;
  for (int i = 0; i < static_cast<int>(table.records.size()); ++i) Index(i);
}

void Unindex(int index) {
  const IdentRecord& record = table.records[static_cast<size_t>(index)];
  const std::string_view name = record.Name();
  if (record.kind == kReturnFrameKind || name.empty()) return;
  NameSlot& slot = FindSlot(name, HashName(name));
  // This restores the previous newest from the record's own link, so records must be unindexed
  // newest first; the slot itself stays.
  slot.newest = table.older_same_name[static_cast<size_t>(index)];
  if (slot.newest < 0) slot.oldest = -1;
}

void DiscardRecordsFrom(int first) {
  // Going from the last record down makes each record its name's newest when Unindex reaches it.
  for (int i = static_cast<int>(table.records.size()) - 1; i >= first; --i) Unindex(i);
  table.records.resize(static_cast<size_t>(first));
  table.older_same_name.resize(static_cast<size_t>(first));
}
}  // namespace

// strnlen stops at 32 bytes for a name that fills the array without a terminator.
std::string_view IdentRecord::Name() const { return {name, strnlen(name, sizeof name)}; }

void IdentRecord::SetName(std::string_view text) {
  std::memset(name, 0, sizeof name);
  std::memcpy(name, text.data(), std::min(text.size(), sizeof name));
}

const IdentRecord* LookupName(std::string_view name) {
  if (name.empty() || name.size() > kNameLimit || table.slots.empty()) return nullptr;
  const NameSlot& slot = FindSlot(name, HashName(name));
  if (slot.newest < 0) return nullptr;
  // A name with a level-0 record always answers that record; otherwise only the innermost level
  // counts: with level_end[0]=10, depth 2 and level_end[1]=15, a record at 17 is found and one at
  // 12 is not.
  if (slot.oldest < table.level_end[0]) return &table.records[static_cast<size_t>(slot.oldest)];
  if (tip::state.InSceneScript && table.depth > 0 && slot.newest > table.level_end[table.depth - 1])
    return &table.records[static_cast<size_t>(slot.newest)];
  return nullptr;
}

bool AddRecord(const IdentRecord& record) {
  // With 3999 records the next addition raises error 7, so at most 3999 are kept.
  if (static_cast<int>(table.records.size()) + 1 >= kTableCapacity) {
    Raise(kErrorIdentifierSpaceFull);
    return false;
  }
  const int index = static_cast<int>(table.records.size());
  // This stays within the capacity Clear reserved, so no reallocation moves the records that
  // LookupName pointers refer to.
  table.records.push_back(record);
  table.older_same_name.push_back(-1);
  table.level_end[table.depth] = index + 1;
  if (table.slots_used >= kRebuildAt)
    RebuildIndex();
  else
    Index(index);
  return true;
}

int Depth() { return table.depth; }

bool OpenLevel() {
  if (table.depth >= kMaxDepth) {
    Raise(kErrorNestingTooDeep);
    return false;
  }
  ++table.depth;
  table.level_end[table.depth] = table.level_end[table.depth - 1];
  return true;
}

IdentRecord CloseLevel(bool unwind_all) {
  if (table.depth == 0) return {};
  // Setting depth 1 makes the decrement land on level 0, discarding everything above level 0 at
  // once.
  if (unwind_all) table.depth = 1;
  --table.depth;
  const int first = table.level_end[table.depth];
  IdentRecord frame;
  // The level's first record is copied before the discard; an empty level answers a default record
  // of kind 0.
  if (first < static_cast<int>(table.records.size())) frame = table.records[static_cast<size_t>(first)];
  DiscardRecordsFrom(first);
  return frame;
}


int AddMacroText(std::string_view text) {
  table.macro_texts.emplace_back(text);
  return static_cast<int>(table.macro_texts.size()) - 1;
}

std::string_view MacroText(int index) {
  if (index < 0 || index >= static_cast<int>(table.macro_texts.size())) return {};
  // The view points into the stored string, so it holds only until the list next changes.
  return table.macro_texts[static_cast<size_t>(index)];
}

int MacroTextCount() { return static_cast<int>(table.macro_texts.size()); }

void TruncateMacroTexts(int count) {
  // Only shrinks: a negative count, or one not below the current size, leaves the list alone.
  if (count >= 0 && count < MacroTextCount()) table.macro_texts.resize(static_cast<size_t>(count));
}

void IdentifierTable::Clear() {
  records.clear();
  records.reserve(kTableCapacity);
  older_same_name.clear();
  older_same_name.reserve(kTableCapacity);
  depth = 0;
  std::memset(level_end, 0, sizeof level_end);
  slots.assign(kSlotCount, NameSlot{});
  slots_used = 0;
  macro_texts.clear();
}

void ClearIdentifiers() { table.Clear(); }

}  // namespace tip
