#pragma once
// Jumps, subroutine calls and returns across the resident script and scene files. Script
// names are compared ignoring case, labels exactly. Successful jumps set the next-line position.
#include <cstdint>
#include <string_view>

namespace tip {

// Answers of Jump, Call and Return.
enum FlowAnswer { kFlowFailed = 0, kNowResident = 1, kNowScene = 2 };

// `script` empty: the current scene file first (when executing it), then the resident script.
// A label starting with '#' is the next-label form: the next label line below the current line.
int Jump(std::string_view script, std::string_view label);

// Opens a level with a return frame to `return_position` (error 11 at depth 99), then jumps.
int Call(std::string_view script, std::string_view label, const uint8_t* return_position);

// Leaves the innermost level (all levels with `unwind_all`) and resumes at its return frame.
// 0 when no level remains to resume; negative after an error.
int Return(bool unwind_all);

bool SameScriptName(std::string_view a, std::string_view b);

}  // namespace tip
