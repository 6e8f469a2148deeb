#include "tip/labels.h"

#include <cstdlib>

#include "host/debug_sink.h"
#include "tip/errors.h"
#include "tip/reader.h"
#include "tip/tokens.h"

namespace tip {

namespace {
// At the start of a raw line: true when it is a label line named `label` (any label line when
// `label` is empty). The read position is left somewhere on the line.
bool IsLabelLine(std::string_view label) {
  if (!SkipBlanks() || *reader.pos != '#') return false;
  if (label.empty()) return true;
  SkipBlanks(1);
  const int length = std::abs(ReadIdentifier(kNameLimit));
  return length > 0 && length <= kNameLimit && IdentText() == label;
}

// Searches line by line from `from`; answers the start of the line after the label line.
const uint8_t* Search(const uint8_t* from, std::string_view label) {
  reader.pos = from;
  do {
    if (IsLabelLine(label)) {
      SkipRawLine();
      return reader.pos;
    }
    if (TipError) return nullptr;
  } while (SkipRawLine());
  return nullptr;
}

// The readers' state that a search overwrites.
struct SavedReader {
  const uint8_t* pos = reader.pos;
  uint8_t extra = reader.extra_ident_char;
  ~SavedReader() {
    reader.pos = pos;
    reader.extra_ident_char = extra;
  }
};
}  // namespace

const uint8_t* FindLabel(const ScriptBuffer& buffer, std::string_view label) {
  if (!buffer.loaded() || TipError) return nullptr;
  SavedReader saved;
  reader.extra_ident_char = 0;
  const uint8_t* found = Search(buffer.begin(), label);
  if (found && host::DebugSink() && Search(found, label)) Raise(249);
  return TipError ? nullptr : found;
}

const uint8_t* FindNextLabelLine(const uint8_t* from) {
  if (!from || TipError) return nullptr;
  SavedReader saved;
  reader.extra_ident_char = 0;
  return Search(from, {});
}

}  // namespace tip
