/*
 * Prints media trace lines to standard output, converted from Shift-JIS to UTF-8 and flushed at
 * once; the switch and the count of start lines live in the shared media state.
 */
#include "media/media_trace.h"

#include <cstdio>
#include <string>

#include "host/state.h"
#include "host/text_encoding.h"
#include "media/state.h"

namespace media {

void SetMediaTrace(bool on) { state.trace.enabled = on; }
unsigned MediaStartLines() { return state.trace.start_lines; }

void TraceMedia(std::string_view text_sjis) {
  if (!state.trace.enabled) return;
  std::string line = "[Media] " + host::SjisToUtf8(text_sjis) + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void TraceMediaStart(std::string_view output, std::string_view name, bool loop) {
  // Counted even while tracing is off, so a caller can compare the count before and after a
  // request.
  ++state.trace.start_lines;
  TraceMedia(std::string(output) + " " + std::string(name) + (loop ? " loop" : " once"));
}

void TraceMediaStop(std::string_view output) {
  if (!host::state.QuitRequested) TraceMedia(std::string(output) + " stop");
}

}  // namespace media
