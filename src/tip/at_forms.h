#pragma once
// The '@' forms of the line reader: number formatting «@(value, width, pad, radix)» and its
// full-width twin «@[...)», and macro pasting «@name» with an optional terminating '@'.
#include "tip/reader.h"

namespace tip {

// Called with the read position just after an '@' of script text; appends the expansion to the
// line being built. False after an error.
bool ExpandAtForm(LineWriter& out);

}  // namespace tip
