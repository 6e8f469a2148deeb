// The hooks through which the lower layers reach the higher ones, filled here and nowhere else.
#include "engine/registrations.h"

#include "game/commands.h"
#include "game/system_screens.h"
#include "maps/character_motion.h"
#include "maps/map_functions.h"
#include "maps/map_screen.h"
#include "player/input.h"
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
  map.start_pass = maps::StartPass;
  map.full_redraw = maps::FullRedraw;
  map.draw_view = maps::DrawView;
  map.moving_once = maps::MovingOnce;
  map.time_step = maps::TimeStep;
  map.map_name = maps::ShownMapName;
  map.forget_map = maps::ForgetShownMap;

  player::HotKeys = {game::SaveCommand, game::LoadCommand, game::SystemScreen};
}

void RemoveHooks() {
  tip::scene_run_hooks = {};
  scene::map_presentation = {};
  player::HotKeys = {};
}

}  // namespace engine
