/*
 * Animation entries each own kAnimFrames frame words in AnimTable, with the chip in the low 16
 * bits and the duration in the high 16. Each also has one AnimState word, which packs the current
 * frame, the changed and stopped flags, and the milliseconds left as a signed count in its high
 * half. AnimationTick advances the entries that ResolveAnimated reads, and ReadCell and WriteCell
 * convert cell words to and from CellValue.
 */
#include "maps/map_drawing.h"
#include "maps/map_state.h"
#include "maps/state.h"

namespace maps {

namespace {
constexpr uint32_t kChangedBit = 0x8000, kStoppedBit = 0x4000, kFrameBits = 0xF;
constexpr uint32_t kHold = 9999;

uint32_t FrameDuration(uint32_t frame_word) { return frame_word >> 16; }

bool AdvanceEntry(const uint32_t* frames, uint32_t& state, uint32_t elapsed) {
  if (state & kStoppedBit) {
    state &= ~kChangedBit;
    return false;
  }
  const uint32_t current = state & kFrameBits;
  // Example: 100 ms left and 30 elapsed leave 70 on the same frame, and the changed flag is
  // dropped.
  const int32_t remaining = static_cast<int16_t>(state >> 16) - static_cast<int32_t>(elapsed);
  if (remaining > 0) {
    state = current | static_cast<uint32_t>(remaining) << 16;
    return false;
  }
  // A zero duration ends the frame list early: with durations 100, 100, 0 the entry goes 0, 1, 0.
  uint32_t next = (current + 1) % kAnimFrames;
  uint32_t duration = FrameDuration(frames[next]);
  if (duration == 0) {
    next = 0;
    duration = FrameDuration(frames[0]);
  }
  state = next | kChangedBit | (duration == kHold ? kStoppedBit : 0);
  // The overshoot carries over: arriving 20 ms late onto a 100 ms frame leaves 80.
  state |= static_cast<uint32_t>(remaining + static_cast<int32_t>(duration)) << 16;
  return true;
}
}  // namespace

int AnimationTick(uint32_t elapsed_ms) {
  MapState& m = state.map_state;
  int changed = 0;
  for (int32_t i = 0; i < m.AnimCount && static_cast<size_t>(i) < m.AnimState.size(); ++i)
    if (AdvanceEntry(&m.AnimTable[static_cast<size_t>(i) * kAnimFrames], m.AnimState[i], elapsed_ms)) ++changed;
  return changed;
}

uint32_t ResolveAnimated(uint32_t word) {
  if (!(word & kAnimatedBit)) return word;
  const MapState& m = state.map_state;
  const uint32_t index = word & 0x3FF;
  if (index >= static_cast<uint32_t>(m.AnimCount) || index >= m.AnimState.size()) return 0;
  const uint32_t frame = m.AnimState[index] & kFrameBits;
  return (m.AnimTable[index * kAnimFrames + frame] & 0xFFFF) | (word & 0xFFFF0000u);
}

CellValue ReadCell(int x, int y) {
  const MapState& m = state.map_state;
  if (!m.Loaded() || !m.Inside(x, y)) return {};
  const uint32_t word = m.Cell(x, y);
  // Animated cells report 65536 more, so writing the value back through WriteCell sets
  // kAnimatedBit again because chip exceeds 0xFFFF.
  return {static_cast<int32_t>((word & 0xFFFF) + ((word & kAnimatedBit) ? 65536 : 0)), EventOfCell(word),
          static_cast<int32_t>(word >> 28)};
}

void WriteCell(int x, int y, const CellValue& v) {
  MapState& m = state.map_state;
  if (!m.Loaded() || !m.Inside(x, y)) return;
  m.Cell(x, y) = (static_cast<uint32_t>(v.chip) & 0xFFFF) | (static_cast<uint32_t>(v.event) & 0x3FF) << 16 |
                 (v.chip > 0xFFFF ? kAnimatedBit : 0) | (static_cast<uint32_t>(v.flags) & 0xF) << 28;
  m.MapModified = true;
}

}  // namespace maps
