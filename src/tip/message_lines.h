#pragma once
// `MessageLines`: the message-text lines a scene collects for the message window, each with the
// text colour, shadow colour and size current when it was added.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tip {

constexpr size_t kMaxMessageLines = 250;
constexpr int32_t kDefaultTextColour = 0xFFFFFF;
constexpr int32_t kDefaultShadowColour = 0x3F3F3F;
constexpr int32_t kDefaultTextSize = 16;

struct MessageLine {
  std::string text;  // Shift-JIS
  int32_t colour = kDefaultTextColour;
  int32_t shadow = kDefaultShadowColour;
  int32_t size = kDefaultTextSize;
};

// Adds a line with the current attributes; nothing once 250 lines are collected.
void AddMessageLine(std::string_view text);
void ResetTextAttributes();

}  // namespace tip
