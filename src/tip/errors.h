#pragma once
// Script errors: the pending error code `TipError` (the first error of a run wins) and raising.
// Raising builds the error report and shows it in the fatal error box at once.
#include <cstdint>

#include "tip/error_codes.h"

namespace tip {

// Records the error at the token start.
void Raise(int code);
// Records the error at `position` (in a script buffer or in the line buffer). Codes are bytes:
// -7 is raised as 249 (`kErrorDuplicateLabel`). Nothing happens for code 0 or while an error is pending.
void RaiseAt(int code, const uint8_t* position);

void ClearError();

}  // namespace tip
