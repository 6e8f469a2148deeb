#include "tip/labels.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/debug_sink.h"
#include "tip/errors.h"
#include "tip/reader.h"
#include "tip/state.h"
#include "tip/tokens.h"

namespace tip {

namespace {
LabelCache* CacheFor(const ScriptBuffer& buffer) {
  LabelState& labels = state.labels;
  LabelCache* cache = &buffer == &state.ResidentScript ? &labels.resident : &buffer == &state.SceneScript ? &labels.scene : nullptr;
  const bool debug = host::DebugSink() != nullptr;
  if (cache && (cache->generation != buffer.generation || cache->debug != debug)) {
    cache->offsets.clear();
    cache->generation = buffer.generation;
    cache->debug = debug;
  }
  return cache;
}

// At the start of a raw line: true when it is a label line named `label` (any label line when
// `label` is empty). The read position is left somewhere on the line.
bool IsLabelLine(std::string_view label) {
  if (!SkipBlanks() || *state.reader.pos != '#') return false;
  if (label.empty()) return true;
  SkipBlanks(1);
  const int length = std::abs(ReadIdentifier(kNameLimit));
  const auto* name_start = state.reader.ident_start;
  if (std::memchr(name_start, '?', static_cast<size_t>(state.reader.pos - name_start))) state.labels.computed_label_seen = true;
  return length > 0 && length <= kNameLimit && IdentText() == label;
}

// Searches line by line from `from`; answers the start of the line after the label line.
const uint8_t* Search(const uint8_t* from, std::string_view label) {
  state.reader.pos = from;
  do {
    if (IsLabelLine(label)) {
      SkipRawLine();
      return state.reader.pos;
    }
    if (state.TipError) return nullptr;
  } while (SkipRawLine());
  return nullptr;
}

// The readers' state that a search overwrites.
struct SavedReader {
  const uint8_t* pos = state.reader.pos;
  uint8_t extra = state.reader.extra_ident_char;
  ~SavedReader() {
    state.reader.pos = pos;
    state.reader.extra_ident_char = extra;
  }
};
}  // namespace

const uint8_t* FindLabel(const ScriptBuffer& buffer, std::string_view label) {
  if (!buffer.loaded() || state.TipError) return nullptr;
  LabelCache* cache = CacheFor(buffer);
  if (cache) {
    auto it = cache->offsets.find(std::string(label));
    if (it != cache->offsets.end()) return buffer.begin() + it->second;
  }
  SavedReader saved;
  state.reader.extra_ident_char = 0;
  state.labels.computed_label_seen = false;
  const uint8_t* found = Search(buffer.begin(), label);
  if (found && host::DebugSink() && Search(found, label)) Raise(kErrorDuplicateLabel);
  if (state.TipError) return nullptr;
  if (found && cache && !state.labels.computed_label_seen) cache->offsets.emplace(label, static_cast<size_t>(found - buffer.begin()));
  return found;
}

const uint8_t* FindNextLabelLine(const uint8_t* from) {
  if (!from || state.TipError) return nullptr;
  SavedReader saved;
  state.reader.extra_ident_char = 0;
  return Search(from, {});
}

}  // namespace tip
