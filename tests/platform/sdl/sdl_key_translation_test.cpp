/*
 * Checks how the SDL port turns a key event's keycode and scancode into the engine's key codes.
 * Named keys must give the same code that host::KeyCodeFromName gives, so the real and headless
 * hosts agree. Letters come from the keycode, so they follow the layout, while digits and
 * punctuation come from the scancode's position. Unknown keys give 0, every scancode maps to a
 * usable key-state index, and left and right modifier scancodes are paired.
 */
#include <gtest/gtest.h>

#include "host/keyboard.h"
#include "platform/sdl/key_translation.h"

namespace {

using platform::VirtualKeyFromSdl;

// One key as SDL reports it: the layout's keycode, the scancode of its position, and the name a
// script would use for it.
struct KeyCase {
  const char* name;  // as scripted input spells the key
  SDL_Keycode key;
  SDL_Scancode scancode;
};

// Every key the engine or a script names: the real host must give the same code the headless
// host gives for the name.
TEST(SdlKeyTranslation, AgreesWithTheKeyNames) {
  // Several SDL keys share one name, for example both Enter keys give RETURN and both Shift keys
  // give SHIFT, so the engine sees one code for either key.
  const KeyCase cases[] = {
      {"RETURN", SDLK_RETURN, SDL_SCANCODE_RETURN},
      {"RETURN", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER},
      {"ESCAPE", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
      {"TAB", SDLK_TAB, SDL_SCANCODE_TAB},
      {"BACK", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE},
      {"SPACE", SDLK_SPACE, SDL_SCANCODE_SPACE},
      {"SHIFT", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT},
      {"SHIFT", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT},
      {"CONTROL", SDLK_LCTRL, SDL_SCANCODE_LCTRL},
      {"CONTROL", SDLK_RCTRL, SDL_SCANCODE_RCTRL},
      {"ALT", SDLK_LALT, SDL_SCANCODE_LALT},
      {"ALT", SDLK_RALT, SDL_SCANCODE_RALT},
      {"PAUSE", SDLK_PAUSE, SDL_SCANCODE_PAUSE},
      {"PAGEUP", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP},
      {"PAGEDOWN", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN},
      {"HOME", SDLK_HOME, SDL_SCANCODE_HOME},
      {"END", SDLK_END, SDL_SCANCODE_END},
      {"INSERT", SDLK_INSERT, SDL_SCANCODE_INSERT},
      {"DELETE", SDLK_DELETE, SDL_SCANCODE_DELETE},
      {"LEFT", SDLK_LEFT, SDL_SCANCODE_LEFT},
      {"UP", SDLK_UP, SDL_SCANCODE_UP},
      {"RIGHT", SDLK_RIGHT, SDL_SCANCODE_RIGHT},
      {"DOWN", SDLK_DOWN, SDL_SCANCODE_DOWN},
      {"NUMPAD0", SDLK_KP_0, SDL_SCANCODE_KP_0},
      {"NUMPAD2", SDLK_KP_2, SDL_SCANCODE_KP_2},
      {"NUMPAD5", SDLK_KP_5, SDL_SCANCODE_KP_5},
      {"NUMPAD9", SDLK_KP_9, SDL_SCANCODE_KP_9},
      {"MULTIPLY", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY},
      {"ADD", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS},
      {"SUBTRACT", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS},
      {"DECIMAL", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD},
      {"DIVIDE", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE},
      {"F1", SDLK_F1, SDL_SCANCODE_F1},
      {"F5", SDLK_F5, SDL_SCANCODE_F5},
      {"F6", SDLK_F6, SDL_SCANCODE_F6},
      {"F12", SDLK_F12, SDL_SCANCODE_F12},
      {"F13", SDLK_F13, SDL_SCANCODE_F13},
      {"F24", SDLK_F24, SDL_SCANCODE_F24},
      {"A", SDLK_a, SDL_SCANCODE_A},
      {"Z", SDLK_z, SDL_SCANCODE_Z},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // ASSERT ends the test before an empty optional would be dereferenced, which would happen if a
    // name were missing from the key-name table.
    std::optional<int> expected = host::KeyCodeFromName(c.name);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(VirtualKeyFromSdl(c.key, c.scancode), *expected);
  }
}

// Letters follow the layout, as virtual keys do; the digit row and punctuation go by position.
TEST(SdlKeyTranslation, LettersByLayoutOtherKeysByPosition) {
  // On AZERTY the Q position sends keycode a, and the result follows the keycode and gives 'A'.
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_a, SDL_SCANCODE_Q), 'A');  // AZERTY
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_m, SDL_SCANCODE_SEMICOLON), 'M');
  // A keycode outside a to z falls back to the scancode's position, here A.
  EXPECT_EQ(VirtualKeyFromSdl(0x0444, SDL_SCANCODE_A), 'A');  // a Cyrillic layout
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_0, SDL_SCANCODE_0), '0');
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_9, SDL_SCANCODE_9), '9');
  // The AZERTY 1 key sends '&', but digits go by position and still give '1'.
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_AMPERSAND, SDL_SCANCODE_1), '1');  // AZERTY
  // Punctuation gives fixed codes above the letter range taken from its position, here 186 and
  // 189.
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON), 186);
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_MINUS, SDL_SCANCODE_MINUS), 189);
  // A scancode with no keycode still gets a code from its position.
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_UNKNOWN, SDL_SCANCODE_INTERNATIONAL3), 220);  // yen
}

TEST(SdlKeyTranslation, UnknownKeysGiveNoCode) {
  // A scancode at or beyond SDL_NUM_SCANCODES also gives 0.
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN), 0);
  EXPECT_EQ(VirtualKeyFromSdl(SDLK_UNKNOWN, SDL_NUM_SCANCODES), 0);
}

// Taken alone, each scancode must give a code from 0 to 254 that the key state can index, and
// never 1, 2 or 4.
TEST(SdlKeyTranslation, EveryCodeIsAKeyStateIndex) {
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    int vk = VirtualKeyFromSdl(SDLK_UNKNOWN, static_cast<SDL_Scancode>(s));
    EXPECT_TRUE(vk >= 0 && vk < 255 && vk != 1 && vk != 2 && vk != 4) << "scancode " << s;
  }
}

// Shift, Ctrl and Alt scancodes map to the same key on the other side; any other key gives
// SDL_SCANCODE_UNKNOWN.
TEST(SdlKeyTranslation, PairedModifiers) {
  EXPECT_EQ(platform::PairedModifier(SDL_SCANCODE_LSHIFT), SDL_SCANCODE_RSHIFT);
  EXPECT_EQ(platform::PairedModifier(SDL_SCANCODE_RCTRL), SDL_SCANCODE_LCTRL);
  EXPECT_EQ(platform::PairedModifier(SDL_SCANCODE_LALT), SDL_SCANCODE_RALT);
  EXPECT_EQ(platform::PairedModifier(SDL_SCANCODE_A), SDL_SCANCODE_UNKNOWN);
}

}  // namespace
