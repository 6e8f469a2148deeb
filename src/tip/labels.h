#pragma once
// Labels: lines whose first non-blank character is '#', followed by the label name. Searching
// goes over raw lines, so block comments that span lines are honoured.
#include <string_view>

#include "tip/script_buffers.h"

namespace tip {

// Where execution continues after the label line of `label` in `buffer` (its first such line),
// or null. While the debug console is in use a second line with the label raises error 249.
const uint8_t* FindLabel(const ScriptBuffer& buffer, std::string_view label);

// Where execution continues after the first label line at or after `from`, whatever its name;
// null when there is none.
const uint8_t* FindNextLabelLine(const uint8_t* from);

}  // namespace tip
