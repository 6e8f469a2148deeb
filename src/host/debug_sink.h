#pragma once
// The debug console's line list. It exists only when the program was started with "Debug";
// with tracing on, every line added is also written to standard output as UTF-8.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct DebugLines {
  std::vector<std::string> lines;  // Shift-JIS
  uint64_t changes = 0;            // moves with every line added or removed
};

struct DebugState {
  std::unique_ptr<DebugLines> sink;  // null unless the debug console is in use
  bool trace_enabled = false;
};

// Null unless the debug console is in use.
DebugLines* DebugSink();
void CreateDebugSink();
void DestroyDebugSink();
// Appends a line (and traces it).
void DebugAppend(std::string_view sjis_line);
// Removes the oldest line.
void DebugDropFirst();
// Removes every line.
void DebugClear();

// Trace output: debug lines and message boxes to standard output.
void SetTraceEnabled(bool enabled);
bool TraceEnabled();
void TraceLine(std::string_view sjis_text);

}  // namespace host
