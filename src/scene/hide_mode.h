#pragma once
// The hide mode of the message and menu waits: a right click takes the window away so that the
// reader sees the scene alone, with its animations running, until the next input.

namespace scene {

// Shows SceneBase, waits for any input (or held skip), then shows SceneView again. With
// `replay_voice`, Backspace replays the remembered voice in a loop instead of ending the mode.
// Answers true when the wait that hid the window goes on, false on quitting or a scene abort.
bool HideWindowUntilInput(bool replay_voice);

// The window shows `picture` and repaints from it.
void ShowWholePicture(bool scene_base);

}  // namespace scene
