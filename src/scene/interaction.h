#pragma once
// The parts of the scene the player interacts with: the CG animations, the message window and
// the menus. Start-up resets them; the engine assembly joins them to the script run.

namespace scene {

void InteractionStartup();
void InteractionShutdown();

// What the scene run asks of the scene: the window shows the scene view at the start of a run;
// every animation goes at its end.
void ShowSceneView();
void RemoveAllAnimations();

}  // namespace scene
