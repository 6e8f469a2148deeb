/*
 * Keeps variable elements as bytes in three areas: history (HistoryBody), resident and scene.
 * ResolveVariable reads a name, then SelectVariable parses any «[index]» and sets
 * state.CurrentVariable through ElementOf. ReadCurrentVariable and WriteCurrentVariable then reach
 * the bytes through ElementPlace's bounds check. A value is stored as its distance above the
 * variable's minimum, little-endian in 1, 2 or 4 bytes, or as one bit of a byte.
 */
#include "tip/variables.h"

#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/reader.h"
#include "tip/state.h"
#include "tip/tokens.h"

namespace tip {

std::vector<uint8_t>& AreaBlock(uint8_t area) {
  if (area == kHistoryArea) return state.HistoryBody.bytes;
  // Any area id other than history and resident selects the scene area.
  return area == kResidentArea ? state.areas.resident : state.areas.scene;
}

namespace {
// Element codes below this are widths in bytes. Codes from 257 up name bit code - 257 of a single
// byte, so 260 is bit 3.
constexpr uint16_t kFirstBitCode = 257;

int ElementBytes(uint16_t code) { return code >= kFirstBitCode ? 1 : code; }

// The element's bytes, or null (error 1) when they lie outside the area, which happens only
// when an area was replaced behind the variables' backs.
uint8_t* ElementPlace(const VariableRef& ref) {
  std::vector<uint8_t>& block = AreaBlock(ref.area);
  // The sum is taken in 64 bits so that an offset near the top of uint32_t cannot wrap past the
  // check.
  if (uint64_t{ref.offset} + ElementBytes(ref.element_code) > block.size()) {
    Raise(kErrorSystemFault);
    return nullptr;
  }
  return block.data() + ref.offset;
}

uint32_t LoadField(const uint8_t* place, uint16_t code) {
  switch (code) {
    case 1: return place[0];
    case 2: return place[0] | uint32_t{place[1]} << 8;
    case 4:
      return place[0] | uint32_t{place[1]} << 8 | uint32_t{place[2]} << 16 | uint32_t{place[3]} << 24;
    default: return (place[0] >> (code - kFirstBitCode)) & 1u;
  }
}

void StoreField(uint8_t* place, uint16_t code, uint32_t stored) {
  switch (code) {
    // Each width writes its high bytes and then falls through to the lower ones; a bit write
    // changes only its own bit.
    case 4:
      place[3] = static_cast<uint8_t>(stored >> 24);
      place[2] = static_cast<uint8_t>(stored >> 16);
      [[fallthrough]];
    case 2: place[1] = static_cast<uint8_t>(stored >> 8); [[fallthrough]];
    case 1: place[0] = static_cast<uint8_t>(stored); break;
    default: {
      const auto bit = static_cast<uint8_t>(1u << (code - kFirstBitCode));
      place[0] = static_cast<uint8_t>(stored ? place[0] | bit : place[0] & ~bit);
    }
  }
}

void Store(const VariableRef& ref, int32_t value, bool history_rule) {
  if (value > ref.maximum) value = ref.maximum;
  if (value < ref.minimum) value = ref.minimum;
  uint8_t* place = ElementPlace(ref);
  if (!place) return;
  // Example: with minimum -10 and maximum 100, a value of 150 clamps to 100 and stores 110. Under
  // the history rule a history element can only rise: with 5 held, writing 3 or 5 is dropped and
  // writing 7 is stored. A set bit with minimum 0 stays set.
  const uint32_t stored = static_cast<uint32_t>(value) - static_cast<uint32_t>(ref.minimum);
  if (history_rule && ref.area == kHistoryArea &&
      value <= static_cast<int32_t>(LoadField(place, ref.element_code) + static_cast<uint32_t>(ref.minimum)))
    return;
  StoreField(place, ref.element_code, stored);
}

}  // namespace

VariableRef ElementOf(const IdentRecord& record, int32_t index) {
  VariableRef ref{true, record.area, record.element_code, static_cast<uint32_t>(record.value),
                  record.minimum, record.maximum};
  // Bit arrays pack eight elements into a byte, so index 11 moves one byte and selects code 260.
  // Byte arrays step by the width, so width 2 at index 5 moves 10 bytes.
  if (record.element_code >= kFirstBitCode) {
    ref.offset += static_cast<uint32_t>(index) / 8;
    ref.element_code = static_cast<uint16_t>(kFirstBitCode + index % 8);
  } else {
    ref.offset += static_cast<uint32_t>(index) * record.element_code;
  }
  return ref;
}

bool SelectVariable(const IdentRecord& record, int32_t* index_out) {
  int32_t index = 0;
  // Only arrays (count above 0) read brackets; a plain variable selects element 0 without reading
  // anything.
  if (record.count > 0) {
    SkipBlanks();
    if (*state.reader.pos != '[') {
      Raise(kErrorNoOpenBracket);
      return false;
    }
    SkipBlanks(1);
    const uint8_t* index_start = state.reader.pos;
    index = EvaluateExpression();
    if (state.TipError) return false;
    if (*state.reader.pos != ']') {
      Raise(kErrorUnclosedBracket);
      return false;
    }
    ++state.reader.pos;
    // The range error points at the index's text. CurrentVariable changes only when selection
    // succeeds.
    if (index < 0 || index >= record.count) {
      RaiseAt(kErrorIndexOutOfRange, index_start);
      return false;
    }
  }
  state.CurrentVariable = ElementOf(record, index);
  if (index_out) *index_out = index;
  return true;
}

const IdentRecord* ResolveVariable(int32_t* index) {
  const int length = ReadIdentifier(kNameLimit);
  if (state.TipError) return nullptr;
  if (length > kNameLimit) {
    RaiseAt(kErrorIdentifierTooLong, state.reader.ident_start);
    return nullptr;
  }
  // A digit-led token answers a negative length and, like an empty read, is reported as not a
  // variable.
  const IdentRecord* record = length > 0 ? LookupName(IdentText()) : nullptr;
  if (!record || record->kind != kVariableKind) {
    RaiseAt(kErrorNotAVariable, state.reader.ident_start);
    return nullptr;
  }
  return SelectVariable(*record, index) ? record : nullptr;
}

int32_t ReadVariable(const VariableRef& ref) {
  const uint8_t* place = ElementPlace(ref);
  if (!place) return 0;
  return static_cast<int32_t>(LoadField(place, ref.element_code) + static_cast<uint32_t>(ref.minimum));
}

int32_t ReadCurrentVariable() {
  if (!state.CurrentVariable.valid) {
    Raise(kErrorNotAVariable);
    return 0;
  }
  return ReadVariable(state.CurrentVariable);
}

void WriteCurrentVariable(int32_t value) {
  if (!state.CurrentVariable.valid) {
    Raise(kErrorNotAVariable);
    return;
  }
  Store(state.CurrentVariable, value, true);
}

void InitialiseVariable(const VariableRef& ref, int32_t value) {
  Store(ref, value, !state.areas.history_cleared);
}

void ResetVariableAreas() {
  state.areas.resident.clear();
  // The history bytes are left alone. The scene area comes back zeroed at its fixed size, and no
  // variable is current afterwards.
  state.areas.scene.assign(kSceneAreaSize, 0);
  for (uint64_t& size : state.areas.sizes) size = 0;
  state.areas.history_cleared = false;
  state.CurrentVariable = {};
}

}  // namespace tip
