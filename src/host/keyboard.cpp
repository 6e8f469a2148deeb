/*
 * Keeps the 256-byte key-state table in state.keyboard and turns key names into virtual-key codes;
 * KeyCodeFromName tries a single character, a decimal code, F1-F24, NUMPAD0-9 and then the named
 * table, in that order.
 */
#include "host/keyboard.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "host/state.h"

namespace host {

namespace {
struct NamedKey {
  const char* name;
  int code;
};
// Several names share a code (ENTER and RETURN, ALT and MENU); the input is uppercased before it
// is compared with them.
constexpr NamedKey kNamedKeys[] = {
    {"LBUTTON", vk::LButton}, {"RBUTTON", vk::RButton}, {"MBUTTON", vk::MButton},
    {"BACK", vk::Back},       {"BACKSPACE", vk::Back},  {"TAB", vk::Tab},
    {"RETURN", vk::Return},   {"ENTER", vk::Return},    {"SHIFT", vk::Shift},
    {"CONTROL", vk::Control}, {"CTRL", vk::Control},    {"ALT", vk::Menu},
    {"MENU", vk::Menu},       {"PAUSE", vk::Pause},     {"ESCAPE", vk::Escape},
    {"ESC", vk::Escape},      {"SPACE", vk::Space},     {"PRIOR", vk::Prior},
    {"PAGEUP", vk::Prior},    {"NEXT", vk::Next},       {"PAGEDOWN", vk::Next},
    {"END", vk::End},         {"HOME", vk::Home},       {"LEFT", vk::Left},
    {"UP", vk::Up},           {"RIGHT", vk::Right},     {"DOWN", vk::Down},
    {"INSERT", vk::Insert},   {"DELETE", vk::Delete},   {"MULTIPLY", vk::Multiply},
    {"ADD", vk::Add},         {"SUBTRACT", vk::Subtract}, {"DECIMAL", vk::Decimal},
    {"DIVIDE", vk::Divide},
};
}  // namespace

uint8_t* KeyStateTable() { return state.keyboard.table; }
bool KeyHeld(int code) { return code >= 0 && code < 256 && (state.keyboard.table[code] & 0x80); }

void SetKeyHeld(int code, bool held) {
  if (code < 0 || code >= 256) return;
  uint8_t& key = state.keyboard.table[code];
  if (held) {
    // Bit 0 flips only on the change from released to held, so a repeated held report does not
    // toggle it again.
    if (!(key & 0x80)) key ^= 1;
    key |= 0x80;
  } else {
    key &= 0x7F;
  }
}

void ClearKeyState() { state.keyboard = KeyboardState{}; }

std::optional<int> KeyCodeFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A single letter or digit is that key; a longer number is a key code.
  if (upper.size() == 1 && (std::isupper(static_cast<unsigned char>(upper[0])) ||
                            std::isdigit(static_cast<unsigned char>(upper[0]))))
    return upper[0];
  // The whole name must parse as a decimal; a number outside 1..255, such as "00" or "-5", answers
  // nothing instead of trying the names, and a single digit was already taken as its character
  // ("7" gives 55).
  int number = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error == std::errc{} && end == name.data() + name.size()) {
    if (number > 0 && number < 256) return number;
    return std::nullopt;
  }
  // F5 gives 112+5-1 = 116; a bare "F" was already taken as the letter, and F25 falls through to
  // the names and fails.
  if (upper.size() >= 2 && upper[0] == 'F') {
    int f = 0;
    auto [fend, ferror] = std::from_chars(upper.data() + 1, upper.data() + upper.size(), f);
    if (ferror == std::errc{} && fend == upper.data() + upper.size() && f >= 1 && f <= 24)
      return vk::F1 + f - 1;
  }
  // Exactly one digit must follow NUMPAD: NUMPAD2 gives 96+2 = 98.
  if (upper.rfind("NUMPAD", 0) == 0 && upper.size() == 7 && std::isdigit(static_cast<unsigned char>(upper[6])))
    return vk::Numpad0 + (upper[6] - '0');
  for (const NamedKey& key : kNamedKeys)
    if (upper == key.name) return key.code;
  return std::nullopt;
}

}  // namespace host
