// The hooks through which the lower layers reach the higher ones, filled here and nowhere else.
#include "engine/registrations.h"

#include "maps/map_functions.h"
#include "scene/animation.h"
#include "scene/interaction.h"
#include "scene/map_presentation.h"
#include "scene/menus.h"
#include "tip/scene_run.h"

namespace engine {

void InstallHooks() {
  tip::SceneRunHooks& run = tip::scene_run_hooks;
  run.forget_last_choices = scene::ForgetLastChoices;
  run.show_scene_view = scene::ShowSceneView;
  run.after_statement = scene::TickIfRunning;
  run.clear_areas = scene::ClearAreas;
  run.remove_animations = scene::RemoveAllAnimations;

  scene::MapPresentationHooks& map = scene::map_presentation;
  map.map_name = maps::ShownMapName;
  map.forget_map = maps::ForgetShownMap;
}

void RemoveHooks() {
  tip::scene_run_hooks = {};
  scene::map_presentation = {};
}

}  // namespace engine
