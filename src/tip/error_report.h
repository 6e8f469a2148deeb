#pragma once
// The text of the error report: file, physical line number, message, marker and line.
#include <cstdint>
#include <string>
#include <string_view>

namespace tip {

// The message of an error code (Shift-JIS).
std::string_view ErrorMessage(uint8_t code);

// The report for `code` found at `position`, using the current line start and buffers.
std::string BuildErrorReport(uint8_t code, const uint8_t* position);

}  // namespace tip
