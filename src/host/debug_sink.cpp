#include "host/debug_sink.h"

#include <cstdio>
#include <memory>

#include "host/port.h"
#include "host/text_encoding.h"

namespace host {

namespace {
std::unique_ptr<DebugLines> sink;
bool trace_enabled = false;

void Changed() {
  ++sink->changes;
  if (HasPort()) port().ShellWindowsChanged();
}
}  // namespace

DebugLines* DebugSink() { return sink.get(); }
void CreateDebugSink() { sink = std::make_unique<DebugLines>(); }
void DestroyDebugSink() { sink.reset(); }

void DebugAppend(std::string_view sjis_line) {
  if (!sink) return;
  sink->lines.emplace_back(sjis_line);
  Changed();
  TraceLine(sjis_line);
}

void DebugDropFirst() {
  if (!sink || sink->lines.empty()) return;
  sink->lines.erase(sink->lines.begin());
  Changed();
}

void DebugClear() {
  if (!sink) return;
  sink->lines.clear();
  Changed();
}

void SetTraceEnabled(bool enabled) { trace_enabled = enabled; }
bool TraceEnabled() { return trace_enabled; }

void TraceLine(std::string_view sjis_text) {
  if (!trace_enabled) return;
  std::string text = SjisToUtf8(sjis_text);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace host
