#pragma once
// Labels: lines whose first non-blank character is '#', followed by the label name. Searching
// goes over raw lines, so block comments that span lines are honoured.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tip/script_buffers.h"

namespace tip {

// Where the labels of a buffer were found: a jump then needs no search. Valid for one
// generation of the buffer's bytes; a buffer whose label lines compute their names ('?') is
// searched every time.
struct LabelCache {
  uint64_t generation = 0;
  bool debug = false;
  std::unordered_map<std::string, size_t> offsets;
};
struct LabelState {
  LabelCache resident;
  LabelCache scene;
  bool computed_label_seen = false;  // the search going on met a label line with '?'
};

// Where execution continues after the label line of `label` in `buffer` (its first such line),
// or null. While the debug console is in use a second line with the label raises error 249.
const uint8_t* FindLabel(const ScriptBuffer& buffer, std::string_view label);

// Where execution continues after the first label line at or after `from`, whatever its name;
// null when there is none.
const uint8_t* FindNextLabelLine(const uint8_t* from);

}  // namespace tip
