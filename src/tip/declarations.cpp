/*
 * Keeps the area sizes consistent over the resident script's two declaration passes.
 * BeginResidentDeclarations empties identifiers and zeroes every size, and the first pass only
 * adds sizes. SizeAreasBetweenPasses then allocates the history and resident blocks from those
 * sums and zeroes the sums again, so the second pass lays out offsets from 0.
 */
#include "tip/declarations.h"

#include <cstdint>
#include <new>

#include "tip/errors.h"
#include "tip/identifier_table.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace tip {

void BeginResidentDeclarations() {
  ClearIdentifiers();
  for (uint64_t& size : state.areas.sizes) size = 0;
}

bool SizeAreasBetweenPasses() {
  try {
    HistoryBlock& history = state.HistoryBody;
    const uint64_t declared = state.areas.sizes[kHistoryArea];
    // History contents survive only when the declared size equals both the recorded size and the
    // block's byte count; otherwise the block is refilled with zeros and flagged as cleared.
    if (declared != history.recorded_size || declared != history.bytes.size()) {
      history.bytes.assign(declared, 0);
      state.areas.history_cleared = true;
    }
    history.recorded_size = static_cast<uint32_t>(declared);
    state.areas.resident.assign(state.areas.sizes[kResidentArea], 0);
  } catch (const std::bad_alloc&) {
    Raise(kErrorVariableSpaceFull);
    return false;
  }
  state.areas.sizes[kHistoryArea] = state.areas.sizes[kResidentArea] = 0;
  return true;
}

void FinishResidentDeclarations() {
  state.areas.history_cleared = false;
  if (state.areas.sizes[kSceneArea] != 0) Raise(kErrorSystemFault);
}

}  // namespace tip
