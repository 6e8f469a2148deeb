#pragma once
// Keys in the Windows virtual-key layout and the 256-byte key-state table (high bit: held,
// bit 0: toggled at each press). Mouse buttons appear as keys 1 (left), 2 (right), 4 (middle).
#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

namespace vk {
constexpr int LButton = 1, RButton = 2, MButton = 4;
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19;
constexpr int Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
constexpr int Numpad0 = 96, Numpad9 = 105, Multiply = 106, Add = 107, Subtract = 109;
constexpr int Decimal = 110, Divide = 111;
constexpr int F1 = 112, F5 = 116, F6 = 117, F12 = 123;
}  // namespace vk

// The key-state table, as the engine's polls read it: bit 7 while a key is held, bit 0 flipped
// at each press.
struct KeyboardState {
  uint8_t table[256] = {};
};
uint8_t* KeyStateTable();
bool KeyHeld(int vk);
void SetKeyHeld(int vk, bool held);
void ClearKeyState();

// Names of keys as the scripted input and the debug tools spell them ("RETURN", "F5", "A",
// "NUMPAD2" ...); a number is taken as a code. Answers nothing for an unknown name.
std::optional<int> KeyCodeFromName(std::string_view name);

}  // namespace host
