// The hooks through which the lower layers reach the higher ones, filled here and nowhere else.
#include "engine/registrations.h"

#include "engine/engine.h"
#include "game/commands.h"
#include "game/system_screens.h"
#include "host/video_panel.h"
#include "host/volume_levels.h"
#include "maps/character_motion.h"
#include "maps/map_functions.h"
#include "maps/map_screen.h"
#include "media/audio_state.h"
#include "media/video_player.h"
#include "player/input.h"
#include "scene/animation.h"
#include "scene/interaction.h"
#include "scene/map_presentation.h"
#include "scene/menus.h"
#include "tip/scene_run.h"

namespace engine {

namespace {
// Turns a 0-100 level into a gain factor: 80 gives 0.8f and 100 gives 1.0f. No clamping is done
// here.
float Gain(const host::Volumes& volumes, host::VolumeLevel which) {
  return static_cast<float>(volumes.level[which]) / 100.0f;
}

// The window's levels become the mixer's gains at once.
void ApplyVolumesToMixer(const host::Volumes& volumes) {
  media::Mixer* mixer = media::AudioMixer();
  // When AudioMixer answers null the levels are dropped, not kept for later; only a later
  // ApplyVolumes call would set them.
  if (!mixer) return;
  // The four gains are passed in master, music, voice, effects order.
  mixer->SetGains({Gain(volumes, host::kVolumeMaster), Gain(volumes, host::kVolumeBgm),
                   Gain(volumes, host::kVolumeVoice), Gain(volumes, host::kVolumeEffects)});
}
}  // namespace

// Points every lower-layer hook at a higher layer's function. Engine Startup calls this after
// RegisterAll. Each hook set here is reset again by RemoveHooks.
void InstallHooks(const Options& options) {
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

  // The save, load and system-screen commands, in that order.
  player::HotKeys = {game::SaveCommand, game::LoadCommand, game::SystemScreen};
  player::pad_services = options.pad;
  // Either the shell's own setting command or the default SetRecordOnly, which only writes the
  // settings record.
  game::RunSettingCommand = options.run_setting_command;
  host::ApplyVolumes = ApplyVolumesToMixer;
  host::video_panel_hooks = {media::RefreshVideo, media::NextVideoFrameDue};
}

// Shutdown calls this after the interaction layer stops and before the registrations are cleared.
// Every hook goes back to an empty value or a no-op default.
void RemoveHooks() {
  tip::scene_run_hooks = {};
  scene::map_presentation = {};
  player::HotKeys = {};
  player::pad_services = {};
  game::ResetSettingCommand();
  // The volume hook gets the no-op function back rather than an empty value, so ApplyVolumes
  // always holds a function.
  host::ApplyVolumes = host::NoHook<void, const host::Volumes&>;
  host::ResetVideoPanel();
}

}  // namespace engine
