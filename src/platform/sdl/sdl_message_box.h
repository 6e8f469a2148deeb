#pragma once
// The engine's message boxes as SDL message boxes over the game window.
#include <SDL_video.h>

#include <string_view>

#include "host/port.h"

namespace platform {

// Shows a modal box with the buttons of its kind (Info: OK and Cancel; Ask and Exit: Yes and
// No; Warn and Error: OK); text and caption are Shift-JIS. A box closed without a button
// answers as Escape would; a box that cannot be shown is written to stderr and answers its
// default button.
host::BoxAnswer ShowMessageBox(SDL_Window* parent, host::BoxKind kind, std::string_view text_sjis,
                               std::string_view caption_sjis);

}  // namespace platform
