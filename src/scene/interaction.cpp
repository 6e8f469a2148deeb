#include "scene/interaction.h"

#include "scene/animation.h"
#include "scene/talking.h"
#include "tip/scene_run.h"
#include "tip/statements.h"

namespace scene {

namespace {
void RemoveAllAnimations() { RemoveAnimation(-1, -1); }
}  // namespace

void InteractionStartup() {
  AnimationStartup();
  tip::AfterStatement = TickIfRunning;
  tip::scene_run_hooks.remove_animations = RemoveAllAnimations;
}

void InteractionShutdown() {
  AnimationShutdown();
  tip::AfterStatement = nullptr;
  tip::scene_run_hooks = {};
}

}  // namespace scene
