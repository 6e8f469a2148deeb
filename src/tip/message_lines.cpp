#include "tip/message_lines.h"

namespace tip {

std::vector<MessageLine> MessageLines;
int32_t TextColour = kDefaultTextColour;
int32_t ShadowColour = kDefaultShadowColour;
int32_t TextSize = kDefaultTextSize;

void AddMessageLine(std::string_view text) {
  if (MessageLines.size() >= kMaxMessageLines) return;
  MessageLines.push_back({std::string(text), TextColour, ShadowColour, TextSize});
}

void ResetTextAttributes() {
  TextColour = kDefaultTextColour;
  ShadowColour = kDefaultShadowColour;
  TextSize = kDefaultTextSize;
}

}  // namespace tip
