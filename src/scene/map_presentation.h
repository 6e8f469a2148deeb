#pragma once
// What the screen statements need from the map subsystem, which sits above the scene: hooks
// the engine assembly installs from the maps. Until then each does nothing.
#include <string>

#include "host/hooks.h"

namespace gfx {
class Bitmap;
}

namespace scene {

struct MapPresentationHooks {
  // The chip characters' start pass.
  void (*start_pass)() = host::NoHook<void>;
  // The full map redraw: the map into SceneBase, its plates, SceneBase into SceneView.
  void (*full_redraw)() = host::NoHook<void>;
  // The map at its current scroll position onto the picture.
  void (*draw_view)(gfx::Bitmap* view) = host::NoHook<void, gfx::Bitmap*>;
  // Whether a chip character is moving (state 3) with its move-once flag set.
  bool (*moving_once)() = host::NoHook<bool>;
  // The chip characters' time step (forced while skip is held); answers its change count.
  int (*time_step)(bool forced) = host::NoHook<int, bool>;
  // The name of the map file shown; empty when none.
  std::string (*map_name)() = host::NoHook<std::string>;
  // Forgets the map shown (the full scene reset).
  void (*forget_map)() = host::NoHook<void>;
};

extern MapPresentationHooks map_presentation;

}  // namespace scene
