#pragma once
// The parts of the scene the player interacts with: the CG animations, the message window and
// the menus. Start-up resets them and joins them to the script run: the animation tick after
// every statement, and the clean-up at the start and end of each scene run.

namespace scene {

void InteractionStartup();
void InteractionShutdown();

}  // namespace scene
