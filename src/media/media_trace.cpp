#include "media/media_trace.h"

#include <cstdio>
#include <string>

#include "host/text_encoding.h"

namespace media {

namespace {
bool enabled = false;
unsigned start_lines = 0;
}  // namespace

void SetMediaTrace(bool on) { enabled = on; }
unsigned MediaStartLines() { return start_lines; }

void TraceMedia(std::string_view text_sjis) {
  if (!enabled) return;
  std::string line = "[Media] " + host::SjisToUtf8(text_sjis) + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void TraceMediaStart(std::string_view output, std::string_view name, bool loop) {
  ++start_lines;
  TraceMedia(std::string(output) + " " + std::string(name) + (loop ? " loop" : " once"));
}

}  // namespace media
