#pragma once
// SDL keys to Windows virtual-key codes, the layout the engine's key state uses.
#include <SDL_keyboard.h>

namespace platform {

// The virtual-key code of a key event, 0 for a key the engine has no code for. Letters follow
// the keyboard layout (the keycode), as virtual keys do; every other key goes by its position
// (the scancode), so the digit row gives '0'-'9' and the keypad gives its own codes on any
// layout. Both Shift keys give 16, both Ctrl keys 17, both Alt keys 18.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);

// The other side's key of a modifier that both sides share a code for (Shift, Ctrl, Alt),
// SDL_SCANCODE_UNKNOWN for any other key.
SDL_Scancode PairedModifier(SDL_Scancode scancode);

}  // namespace platform
