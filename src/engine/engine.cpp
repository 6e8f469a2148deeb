/*
 * Brings the whole engine up and takes it down again. Startup first starts the host library,
 * display depth, resources, audio and video, then input, areas and the window picture, then the
 * scene, interpreter and map layers. It then registers their script tables and installs the hooks,
 * and only after that starts interaction, the overlay and the game layer. Shutdown clears the
 * shown picture first, stops the layers roughly in reverse, and detaches the window picture and
 * canvas last.
 */
#include "engine/engine.h"

#include "engine/registrations.h"
#include "game/game.h"
#include "gfx/areas.h"
#include "gfx/startup.h"
#include "host/library.h"
#include "host/window.h"
#include "maps/maps.h"
#include "media/audio_startup.h"
#include "media/resources.h"
#include "media/video_player.h"
#include "player/input.h"
#include "scene/buffers.h"
#include "scene/interaction.h"
#include "scene/overlay.h"
#include "scene/state.h"
#include "tip/run.h"

namespace engine {

void Startup(const Options& options) {
  host::LibraryStartup(options.program_dir.c_str());
  gfx::AdoptDisplayDepth();
  media::ResourcesStartup();
  media::AudioStartup();
  media::VideoStartup();
  player::ResetInput();
  gfx::ResetAreas();
  host::SetWindowPicture(options.window);
  scene::Startup(options.window);
  tip::Startup();
  maps::Startup();
  RegisterAll();
  InstallHooks(options);
  scene::InteractionStartup();
  scene::OverlayStartup();
  game::Startup();
}

void Shutdown() {
  scene::state.ShownPicture = nullptr;
  game::Shutdown();
  maps::Shutdown();
  scene::OverlayShutdown();
  tip::Shutdown();
  scene::InteractionShutdown();
  RemoveHooks();
  tip::ClearRegistrations();
  scene::FreeSceneBuffers();
  media::VideoShutdown();  // its decoding thread feeds the mixer
  media::AudioShutdown();
  media::ResourcesShutdown();
  host::LibraryShutdown();
  host::SetWindowPicture(nullptr);
  scene::state.WindowCanvas = nullptr;
}

}  // namespace engine
