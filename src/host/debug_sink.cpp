/*
 * Keeps the debug console's line list in host::state behind a unique_ptr that CreateDebugSink and
 * DestroyDebugSink manage. Each edit bumps the change counter and, when a port exists, tells it
 * the shell windows changed. Appended lines are also traced. Edits do nothing while the sink is
 * absent, but TraceLine depends only on the trace flag.
 */
#include "host/debug_sink.h"

#include <cstdio>

#include "host/port.h"
#include "host/state.h"
#include "host/text_encoding.h"

namespace host {

namespace {
void Changed() {
  // The sink is dereferenced without a check; each caller has already returned when it is null.
  ++state.debug.sink->changes;
  if (HasPort()) port().ShellWindowsChanged();
}
}  // namespace

DebugLines* DebugSink() { return state.debug.sink.get(); }
void CreateDebugSink() { state.debug.sink = std::make_unique<DebugLines>(); }
void DestroyDebugSink() { state.debug.sink.reset(); }

void DebugAppend(std::string_view sjis_line) {
  DebugLines* sink = DebugSink();
  if (!sink) return;
  sink->lines.emplace_back(sjis_line);
  Changed();
  TraceLine(sjis_line);
}

void DebugDropFirst() {
  DebugLines* sink = DebugSink();
  if (!sink || sink->lines.empty()) return;
  // Erasing the front moves every remaining line.
  sink->lines.erase(sink->lines.begin());
  Changed();
}

void DebugClear() {
  DebugLines* sink = DebugSink();
  if (!sink) return;
  sink->lines.clear();
  Changed();
}

void SetTraceEnabled(bool enabled) { state.debug.trace_enabled = enabled; }
bool TraceEnabled() { return state.debug.trace_enabled; }

void TraceLine(std::string_view sjis_text) {
  if (!state.debug.trace_enabled) return;
  // Lines are stored as Shift-JIS and converted to UTF-8 only for output.
  std::string text = SjisToUtf8(sjis_text);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stdout);
  // Flushing after each line makes the output appear at once even when stdout is a pipe.
  std::fflush(stdout);
}

}  // namespace host
