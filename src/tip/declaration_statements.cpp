// The declarations `hist`, `int` and `macro`.
#include "tip/declarations.h"

#include <cstdint>
#include <limits>
#include <new>
#include <string>

#include "tip/errors.h"
#include "tip/identifier_table.h"
#include "tip/keywords.h"
#include "tip/parameters.h"
#include "tip/reader.h"
#include "tip/registry.h"
#include "tip/state.h"
#include "tip/statement_table.h"
#include "tip/tokens.h"
#include "tip/variables.h"

namespace tip {

namespace {
// At 32 bits per element this count gives 67108863 × 4 = 268435452 bytes.
constexpr int32_t kLargestCount = 67108863;

// element_code is stored in the identifier record: 257 for 1-bit, 1, 2 or 4 for 8-, 16- or 32-bit
// elements.
struct Declaration {
  int32_t initial = 0;
  int32_t minimum = std::numeric_limits<int32_t>::min();
  int32_t maximum = std::numeric_limits<int32_t>::max();
  int32_t count = 0;
  uint16_t element_code = 0;
  uint64_t size = 0;  // bytes
};

// «[,] initial, minimum, maximum, count», each optional. False after an error.
bool ReadDeclarationParameters(Declaration& d) {
  SkipBlanks();
  if (*state.reader.pos == ',') SkipBlanks(1);
  if (!OptionalNumber(d.initial) || !OptionalNumber(d.minimum) || !OptionalNumber(d.maximum) ||
      !OptionalNumber(d.count))
    return false;
  // The minimum must lie strictly below the maximum. A negative count, or one above kLargestCount,
  // is rejected.
  if (d.minimum >= d.maximum || d.count < 0 || d.count > kLargestCount) {
    RaiseAt(kErrorBadParameter, state.reader.ident_start);
    return false;
  }
  // The difference is taken unsigned so the full int32 range cannot overflow. Minimum -2147483648
  // and maximum 2147483647 give 0xFFFFFFFF, which needs 32 bits.
  const uint32_t range = static_cast<uint32_t>(d.maximum) - static_cast<uint32_t>(d.minimum);
  int bits;
  if (range == 1) {
    bits = 1;
    d.element_code = 257;
  } else if (range <= 0xFF) {
    bits = 8;
    d.element_code = 1;
  } else if (range <= 0xFFFF) {
    bits = 16;
    d.element_code = 2;
  } else {
    bits = 32;
    d.element_code = 4;
  }
  // A count of 0 or 1 declares one element. Ten 1-bit elements take (10 × 1 + 7) / 8 = 2 bytes,
  // and three 16-bit elements take 6 bytes.
  const uint64_t elements = d.count > 1 ? static_cast<uint64_t>(d.count) : 1;
  d.size = (elements * static_cast<uint64_t>(bits) + 7) / 8;
  return true;
}

// First-pass limit; the second pass checks against the allocated block in CreateVariable.
uint64_t AreaLimit(AreaId area) { return area == kSceneArea ? kSceneAreaSize : kLargestArea; }

void CreateVariable(const std::string& name, AreaId area, const Declaration& d) {
  // The new variable starts at the area's current fill, and record.value keeps that byte offset.
  const uint64_t offset = state.areas.sizes[area];
  if (offset + d.size > AreaBlock(area).size()) {
    Raise(kErrorVariableSpaceFull);
    return;
  }
  IdentRecord record;
  record.SetName(name);
  record.element_code = d.element_code;
  record.area = area;
  record.kind = kVariableKind;
  record.value = static_cast<int32_t>(offset);
  record.count = d.count;
  record.maximum = d.maximum;
  record.minimum = d.minimum;
  // When the record cannot be added, the area's fill is left unchanged.
  if (!AddRecord(record)) return;
  const int32_t elements = d.count > 1 ? d.count : 1;
  for (int32_t i = 0; i < elements && !state.TipError; ++i) InitialiseVariable(ElementOf(record, i), d.initial);
  state.areas.sizes[area] = offset + d.size;
}
}  // namespace

bool NameTaken(std::string_view name) {
  return LookupName(name) || FindFunction(name) || IsStatementKeyword(name);
}

// A scene script declares every time it runs. The resident script declares only during the two
// passes, and any other phase returns without reading the statement.
void DeclareVariable(bool history) {
  const bool in_scene = tip::state.InSceneScript;
  if (history && in_scene) {
    Raise(kErrorHistoryInSceneScript);
    return;
  }
  if (!in_scene && state.TipPhase != kFirstPass && state.TipPhase != kSecondPass) return;
  const AreaId area = history ? kHistoryArea : in_scene ? kSceneArea : kResidentArea;
  const int length = ReadIdentifier(kNameLimit);
  if (state.TipError) return;
  if (length > kNameLimit) {
    RaiseAt(kErrorIdentifierTooLong, state.reader.ident_start);
    return;
  }
  const std::string name(IdentText());
  // The first pass rejects only empty names, with error 12. Duplicates are checked in the second
  // pass, once the first pass has filled the identifier table.
  if (state.TipPhase == kFirstPass ? length <= 0 : length <= 0 || NameTaken(name)) {
    RaiseAt(state.TipPhase == kFirstPass ? kErrorBadParameter : kErrorDuplicateIdentifier, state.reader.ident_start);
    return;
  }
  Declaration d;
  if (!ReadDeclarationParameters(d)) return;
  // The first pass only reserves space, so the second pass can lay out the variables again from
  // offset 0.
  if (state.TipPhase == kFirstPass) {
    if (state.areas.sizes[area] + d.size > AreaLimit(area)) {
      Raise(kErrorVariableSpaceFull);
      return;
    }
    state.areas.sizes[area] += d.size;
    return;
  }
  CreateVariable(name, area, d);
}

// Runs in the resident script only during the first pass, and in a scene script each time. It
// requires a name, a comma and a string, whose stored-text index becomes the record's value.
void StmtMacro() {
  const bool in_scene = tip::state.InSceneScript;
  if (!in_scene && state.TipPhase != kFirstPass) return;
  const int length = ReadIdentifier(kNameLimit);
  if (state.TipError) return;
  if (length > kNameLimit) {
    RaiseAt(kErrorIdentifierTooLong, state.reader.ident_start);
    return;
  }
  if (length <= 0 || NameTaken(IdentText())) {
    RaiseAt(kErrorDuplicateIdentifier, state.reader.ident_start);
    return;
  }
  IdentRecord record;
  record.SetName(state.reader.ident);
  record.kind = kMacroKind;
  SkipBlanks();
  // A missing comma, or a failed SkipBlanks after it, counts as a wrong number of parameters.
  if (*state.reader.pos != ',' || !SkipBlanks(1)) {
    Raise(kErrorParameterCount);
    return;
  }
  const std::string_view text = ReadStringParam();
  if (state.TipError) return;
  record.value = AddMacroText(text);
  AddRecord(record);
}

namespace {
void StmtHist() { DeclareVariable(true); }
void StmtInt() { DeclareVariable(false); }

using enum Params;

constexpr StatementRow kDeclarationStatements[] = {
    {"hist", kAfterKeyword, StmtHist},
    {"int", kAfterKeyword, StmtInt},
    {"macro", kAfterKeyword, StmtMacro},
};
}  // namespace

std::span<const StatementRow> DeclarationStatements() { return kDeclarationStatements; }

}  // namespace tip
