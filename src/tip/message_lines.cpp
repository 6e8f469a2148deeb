/*
 * Appends message lines stamped with the current colour, shadow and size; lines past the 250th are
 * silently dropped.
 */
#include "tip/message_lines.h"

#include "tip/state.h"

namespace tip {

void AddMessageLine(std::string_view text) {
  if (state.MessageLines.size() >= kMaxMessageLines) return;
  state.MessageLines.push_back({std::string(text), state.TextColour, state.ShadowColour, state.TextSize});
}

void ResetTextAttributes() {
  state.TextColour = kDefaultTextColour;
  state.ShadowColour = kDefaultShadowColour;
  state.TextSize = kDefaultTextSize;
}

}  // namespace tip
