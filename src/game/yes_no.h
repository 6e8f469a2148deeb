#pragma once
// The yes/no panel that the system screen puts up before going back to the title or exiting.

namespace gfx {
class Bitmap;
}

namespace game {

// Shows the panel's face (cut from `panel`) at (x, y) and waits; true for yes. Runs only
// inside the system screen, whose flags it relies on.
bool YesNoQuestion(gfx::Bitmap* panel, int x, int y);

}  // namespace game
