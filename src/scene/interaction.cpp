/*
 * Starts the animations, the message window and the menus in that order, and shuts them down in
 * reverse order.
 */
#include "scene/interaction.h"

#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/menus.h"
#include "scene/message_window.h"
#include "scene/state.h"

namespace scene {

void InteractionStartup() {
  AnimationStartup();
  MessageWindowStartup();
  MenusStartup();
}

void InteractionShutdown() {
  MenusShutdown();
  MessageWindowShutdown();
  AnimationShutdown();
}

void ShowSceneView() { state.ShownPicture = state.SceneView; }

// (-1, -1) is the removal form's all-default call.
void RemoveAllAnimations() { RemoveAnimation(-1, -1); }

}  // namespace scene
