#pragma once
// Variable storage: the history, resident and scene areas, the current variable reference that
// assignments write through, and the read and write rules (clamping, the history rule).
#include <cstdint>
#include <vector>

#include "tip/identifier_table.h"

namespace tip {

constexpr uint32_t kSceneAreaSize = 65536;
// The history and resident areas never grow beyond this: a script asking for more gets the
// "variable area overflow" error instead of a huge allocation.
constexpr uint64_t kLargestArea = 16u << 20;

// The history area's bytes with the size the flag file recorded for them (0: the next read
// takes the size from the file). The saves read and write it with the flag file.
struct HistoryBlock {
  std::vector<uint8_t> bytes;
  uint32_t recorded_size = 0;
};

// The resident and scene areas belong to the script language; the history area is HistoryBody.
struct VariableAreas {
  std::vector<uint8_t> resident;
  std::vector<uint8_t> scene;     // fixed in size
  uint64_t sizes[3] = {};         // bytes laid out so far, indexed by AreaId
  bool history_cleared = false;   // freshly cleared: declarations initialise it freely
};

std::vector<uint8_t>& AreaBlock(uint8_t area);

// The current variable reference: the element that the last resolved variable selected.
struct VariableRef {
  bool valid = false;
  uint8_t area = 0;
  uint16_t element_code = 0;
  uint32_t offset = 0;  // of the element's byte in its area
  int32_t minimum = 0;
  int32_t maximum = 0;
};

// Element `index` of a variable (0 for a plain one).
VariableRef ElementOf(const IdentRecord& record, int32_t index);

// Makes `record` current; for an array reads «[index]» at the read position first (errors 42,
// 43, 44). Answers false after an error; `index` receives the element index (0 when plain).
bool SelectVariable(const IdentRecord& record, int32_t* index = nullptr);

// Reads a variable name (limit 32, error 6; no variable: error 40) and selects it. Answers its
// record, or null after an error.
const IdentRecord* ResolveVariable(int32_t* index = nullptr);

int32_t ReadVariable(const VariableRef& ref);
int32_t ReadCurrentVariable();
// Clamps to the variable's range, applies the history rule and stores. Error 40 when no
// variable is current.
void WriteCurrentVariable(int32_t value);
// The same for a declaration's initial value: a freshly cleared history area takes it as is.
void InitialiseVariable(const VariableRef& ref, int32_t value);

// Start-up: empty history and resident areas, the fixed scene area, all sizes 0.
void ResetVariableAreas();

}  // namespace tip
