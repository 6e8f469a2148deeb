#pragma once
// The identifier table: variables, text macros and return frames in a stack of levels. Level 0
// holds the resident script's names; every scene run and every `gosub` opens a level whose first
// record is a return frame. Also the macro text list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tip/reader.h"

namespace tip {

enum IdentKind : uint8_t { kNoIdentKind = 0, kMacroKind = 3, kVariableKind = 4, kReturnFrameKind = 5 };
enum AreaId : uint8_t { kHistoryArea = 0, kResidentArea = 1, kSceneArea = 2 };

constexpr int kTableCapacity = 4000;  // an addition that would reach it raises error 7
constexpr int kMaxDepth = 99;

struct IdentRecord {
  char name[kNameLimit] = {};  // zero-terminated unless it fills all 32 bytes
  uint16_t element_code = 0;   // 1, 2, 4 bytes; 257-264 one bit (bit number code - 257)
  uint8_t area = 0;
  uint8_t kind = kNoIdentKind;
  int32_t value = 0;    // variable: offset in its area; macro: text index; frame: return offset
  int32_t count = 0;    // variable: array elements (0 plain); frame: scene area size at the call
  int32_t maximum = 0;  // variable: largest value; frame: number of macro texts at the call
  int32_t minimum = 0;

  std::string_view Name() const;
  void SetName(std::string_view text);
};

// The names of the records, hashed: each slot keeps the newest and the oldest record of its
// name; records of the same name are chained from newest to oldest. Slots whose name has no
// record left stay until the index is rebuilt.
struct NameSlot {
  uint32_t hash = 0;
  uint8_t length = 0;  // 0: unused
  char name[kNameLimit] = {};
  int newest = -1;
  int oldest = -1;
};
constexpr size_t kSlotCount = 16384;  // a power of two, well above the table's capacity

struct IdentifierTable {
  std::vector<IdentRecord> records;
  std::vector<int> older_same_name;  // per record: the next older record of its name, or -1
  int depth = 0;
  int level_end[kMaxDepth + 1] = {};  // records in use up to and including each level
  std::vector<NameSlot> slots;
  size_t slots_used = 0;
  std::vector<std::string> macro_texts;

  // Empties the records, the levels and the macro texts and makes the name index ready.
  void Clear();
};

// The visible record of a name: level 0 first, then (inside the scene script) the innermost
// level after its return frame. Null when the name is no user identifier.
const IdentRecord* LookupName(std::string_view name);

// Adds a record at the innermost level; error 7 when the table is full.
bool AddRecord(const IdentRecord& record);

int Depth();
// Opens a level; error 11 at depth 99.
bool OpenLevel();
// Leaves the innermost level (all levels down to level 0 with `unwind_all`) and answers the
// return frame that began it: a copy, or a record of kind 0 when the level had none.
IdentRecord CloseLevel(bool unwind_all);

// Macro texts.
int AddMacroText(std::string_view text);
std::string_view MacroText(int index);
int MacroTextCount();
void TruncateMacroTexts(int count);

// Empties the table, the levels and the macro text list.
void ClearIdentifiers();

}  // namespace tip
