/*
 * Translates SDL key events through a table indexed by scancode and built at compile time:
 * letters, digits and function keys come from loops, the rest from kKeysByPosition.
 * VirtualKeyFromSdl checks the keycode for letters before falling back on the table.
 * PairedModifier lets the event routing hold back a modifier's key-up while the other side's key
 * is still down.
 */
#include "platform/sdl/key_translation.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {
// One scancode and the virtual-key code it yields; several scancodes may share one code.
struct KeyPair {
  SDL_Scancode scancode;
  uint8_t vk;
};

// Keys other than letters, digits and function keys, by position.
constexpr KeyPair kKeysByPosition[] = {
    {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_SPACE, 32},
    // Punctuation at its US-layout place (the OEM codes).
    {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_NONUSHASH, 222}, {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_APOSTROPHE, 222}, {SDL_SCANCODE_GRAVE, 192}, {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191}, {SDL_SCANCODE_NONUSBACKSLASH, 226},
    {SDL_SCANCODE_CAPSLOCK, 20}, {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_PAUSE, 19}, {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_PAGEUP, 33}, {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_RIGHT, 39}, {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_UP, 38},
    // Keypad: digits keep their keypad codes whatever the Num Lock state.
    {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_MINUS, 109}, {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_1, 97},
    {SDL_SCANCODE_KP_2, 98}, {SDL_SCANCODE_KP_3, 99}, {SDL_SCANCODE_KP_4, 100},
    {SDL_SCANCODE_KP_5, 101}, {SDL_SCANCODE_KP_6, 102}, {SDL_SCANCODE_KP_7, 103},
    {SDL_SCANCODE_KP_8, 104}, {SDL_SCANCODE_KP_9, 105}, {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_COMMA, 108}, {SDL_SCANCODE_KP_EQUALS, 146}, {SDL_SCANCODE_CLEAR, 12},
    {SDL_SCANCODE_KP_CLEAR, 12},
    // Modifiers: one code for both sides.
    {SDL_SCANCODE_LSHIFT, 16}, {SDL_SCANCODE_RSHIFT, 16}, {SDL_SCANCODE_LCTRL, 17},
    {SDL_SCANCODE_RCTRL, 17}, {SDL_SCANCODE_LALT, 18}, {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_LGUI, 91}, {SDL_SCANCODE_RGUI, 92}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_MENU, 93}, {SDL_SCANCODE_HELP, 47}, {SDL_SCANCODE_SELECT, 41},
    {SDL_SCANCODE_EXECUTE, 43}, {SDL_SCANCODE_SLEEP, 95},
    // Japanese and Korean keyboard keys.
    {SDL_SCANCODE_INTERNATIONAL1, 226}, {SDL_SCANCODE_INTERNATIONAL2, 242},
    {SDL_SCANCODE_INTERNATIONAL3, 220}, {SDL_SCANCODE_INTERNATIONAL4, 28},
    {SDL_SCANCODE_INTERNATIONAL5, 29}, {SDL_SCANCODE_LANG1, 21}, {SDL_SCANCODE_LANG2, 25},
    {SDL_SCANCODE_LANG3, 241}, {SDL_SCANCODE_LANG4, 242}, {SDL_SCANCODE_LANG5, 243},
    // Media and browser keys.
    {SDL_SCANCODE_MUTE, 173}, {SDL_SCANCODE_VOLUMEDOWN, 174}, {SDL_SCANCODE_VOLUMEUP, 175},
    {SDL_SCANCODE_AUDIOMUTE, 173}, {SDL_SCANCODE_AUDIONEXT, 176}, {SDL_SCANCODE_AUDIOPREV, 177},
    {SDL_SCANCODE_AUDIOSTOP, 178}, {SDL_SCANCODE_AUDIOPLAY, 179}, {SDL_SCANCODE_MAIL, 180},
    {SDL_SCANCODE_MEDIASELECT, 181}, {SDL_SCANCODE_COMPUTER, 182},
    {SDL_SCANCODE_CALCULATOR, 183}, {SDL_SCANCODE_AC_BACK, 166}, {SDL_SCANCODE_AC_FORWARD, 167},
    {SDL_SCANCODE_AC_REFRESH, 168}, {SDL_SCANCODE_AC_STOP, 169}, {SDL_SCANCODE_AC_SEARCH, 170},
    {SDL_SCANCODE_AC_BOOKMARKS, 171}, {SDL_SCANCODE_AC_HOME, 172},
};

constexpr std::array<uint8_t, SDL_NUM_SCANCODES> BuildPositionTable() {
  // Zero-initialised, so every scancode not written below translates to 0, the value for a key the
  // engine has no code for.
  std::array<uint8_t, SDL_NUM_SCANCODES> table{};
  for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = static_cast<uint8_t>('A' + i);
  // The digit row runs 1 to 9 and then 0 in scancode order, so 0 is set apart.
  for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_1 + i] = static_cast<uint8_t>('1' + i);
  table[SDL_SCANCODE_0] = '0';
  // F1 to F12 and F13 to F24 are separate runs of scancodes, so they are filled in two loops; the
  // codes within each run are consecutive.
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = static_cast<uint8_t>(112 + i);
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F13 + i] = static_cast<uint8_t>(124 + i);
  // Applied last, so an entry here wins over anything the loops wrote for the same scancode.
  for (const KeyPair& pair : kKeysByPosition) table[pair.scancode] = pair.vk;
  return table;
}

// Built once during compilation, so a lookup is a single index.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> kPositionTable = BuildPositionTable();
}  // namespace

int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
  // Lower-case letter keycodes come from the layout: where the key at the Q position types 'a', it
  // yields 'A'. A key whose keycode is not a letter falls through to its position.
  if (key >= 'a' && key <= 'z') return 'A' + (key - 'a');
  // Rejects a scancode outside the table before indexing it.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return kPositionTable[scancode];
}

SDL_Scancode PairedModifier(SDL_Scancode scancode) {
  // Only the three shared-code modifiers pair; the left and right GUI keys have codes of their own
  // in the table and are left out.
  switch (scancode) {
    case SDL_SCANCODE_LSHIFT: return SDL_SCANCODE_RSHIFT;
    case SDL_SCANCODE_RSHIFT: return SDL_SCANCODE_LSHIFT;
    case SDL_SCANCODE_LCTRL: return SDL_SCANCODE_RCTRL;
    case SDL_SCANCODE_RCTRL: return SDL_SCANCODE_LCTRL;
    case SDL_SCANCODE_LALT: return SDL_SCANCODE_RALT;
    case SDL_SCANCODE_RALT: return SDL_SCANCODE_LALT;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

}  // namespace platform
