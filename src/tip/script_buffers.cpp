/*
 * Manages the resident and scene script buffers: it builds padded script bytes from text, picks
 * the buffer that executes now and installs new bytes. Installing gives the buffer a new
 * generation. It also moves each reader position that pointed into the old bytes to the same
 * offset in the new ones, so that no reader pointer is left into the replaced bytes.
 */
#include "tip/script_buffers.h"

#include <algorithm>

#include "host/debug_sink.h"
#include "tip/reader.h"
#include "tip/state.h"

namespace tip {

namespace {
// Once the console holds more than this many lines, its first line is dropped before a load line
// is added.
constexpr size_t kDebugLineLimit = 256;

// Moves a position from the old bytes to the same offset in the new ones.
void Rebase(const uint8_t*& position, uintptr_t old_begin, uintptr_t old_end, const std::vector<uint8_t>& bytes) {
  const auto p = reinterpret_cast<uintptr_t>(position);
  // Null positions and positions outside the old bytes, such as ones in the other buffer, are left
  // alone.
  if (!position || p < old_begin || p >= old_end) return;
  // Unloading installs empty bytes, so positions into the old script become null.
  if (bytes.empty()) {
    position = nullptr;
    return;
  }
  // An offset past the new text is clamped to the end byte, e.g. offset 500 in new bytes of size
  // 104 becomes offset 100.
  const size_t last_text_byte = bytes.size() - kScriptPadding;  // the end byte
  position = bytes.data() + std::min<size_t>(p - old_begin, last_text_byte);
}
}  // namespace

bool ScriptBuffer::Contains(const uint8_t* position) const {
  // Compared as integers, since the position may point into another buffer or be null.
  const auto p = reinterpret_cast<uintptr_t>(position);
  return loaded() && p >= reinterpret_cast<uintptr_t>(begin()) && p < reinterpret_cast<uintptr_t>(end());
}

ScriptBuffer& CurrentScript() { return tip::state.InSceneScript ? state.SceneScript : state.ResidentScript; }

std::string CurrentScriptName() {
  return tip::state.InSceneScript ? state.SceneFileName : tip::state.ResidentName;
}

void MakeScriptBytes(std::string_view name, std::string_view text, std::vector<uint8_t>& bytes) {
  bytes.assign(text.begin(), text.end());
  bytes.push_back(kEndByte);
  // Three zero bytes follow the end byte, making kScriptPadding bytes after the text in all.
  bytes.resize(bytes.size() + kScriptPadding - 1, 0);
  if (host::DebugLines* sink = host::DebugSink()) {
    if (sink->lines.size() > kDebugLineLimit) host::DebugDropFirst();
    std::string line = "######## load Script = ";
    line.append(name);
    line += " ########";
    host::DebugAppend(line);
  }
}

void ReplaceScript(ScriptBuffer& buffer, std::vector<uint8_t>&& bytes) {
  // The old range is read before the move below replaces the bytes.
  const auto old_begin = reinterpret_cast<uintptr_t>(buffer.begin());
  const auto old_end = reinterpret_cast<uintptr_t>(buffer.end());
  // Counts for the whole process, never reset, so a buffer's generation stays unique across restarts.
  static uint64_t installs = 0;
  buffer.bytes = std::move(bytes);
  buffer.generation = ++installs;
  // All six reader positions are checked, since any of them may point into the replaced bytes.
  for (const uint8_t** position : {&state.reader.pos, &state.reader.line_start, &state.reader.token_start, &state.reader.next_line,
                                   &state.reader.ident_start, &state.reader.statement_start})
    Rebase(*position, old_begin, old_end, buffer.bytes);
}

void UnloadScript(ScriptBuffer& buffer) { ReplaceScript(buffer, {}); }

}  // namespace tip
