#include "scene/interaction.h"

#include "scene/animation.h"
#include "scene/menus.h"
#include "scene/message_window.h"
#include "scene/talking.h"
#include "tip/scene_run.h"
#include "tip/statements.h"

namespace scene {

namespace {
void RemoveAllAnimations() { RemoveAnimation(-1, -1); }
}  // namespace

void InteractionStartup() {
  AnimationStartup();
  MessageWindowStartup();
  MenusStartup();
  tip::AfterStatement = TickIfRunning;
  tip::scene_run_hooks.remove_animations = RemoveAllAnimations;
  tip::scene_run_hooks.clear_areas = ClearAreas;
  tip::scene_run_hooks.forget_last_choices = ForgetLastChoices;
}

void InteractionShutdown() {
  MenusShutdown();
  MessageWindowShutdown();
  AnimationShutdown();
  tip::AfterStatement = nullptr;
  tip::scene_run_hooks = {};
}

}  // namespace scene
