#pragma once
// The media trace: a "[Media] ..." line on standard output whenever a request starts a piece on
// an output or stops an output that was playing.
#include <string_view>

namespace media {

struct MediaTraceState {
  bool enabled = false;      // the command line's switch: a restart of the engine keeps it
  unsigned start_lines = 0;  // start lines printed so far
};

void SetMediaTrace(bool enabled);
// "[Media] " + text (Shift-JIS, printed as UTF-8).
void TraceMedia(std::string_view text_sjis);
// Start lines printed so far (a request tells whether it printed one).
unsigned MediaStartLines();
// "[Media] <output> <name> loop|once".
void TraceMediaStart(std::string_view output, std::string_view name, bool loop);
// "[Media] <output> stop", unless the program is closing: what still plays when it ends, and
// what its closing takes down, counts as playing to the end.
void TraceMediaStop(std::string_view output);

}  // namespace media
