#pragma once
// What the screen statements need from the map subsystem, installed by it when it starts.
// While a hook is absent its part of the map presentation does nothing.
namespace gfx {
class Bitmap;
}

namespace scene {

struct MapPresentationHooks {
  // The chip characters' start pass.
  void (*start_pass)() = nullptr;
  // The full map redraw: the map into SceneBase, its plates, SceneBase into SceneView.
  void (*full_redraw)() = nullptr;
  // The map at its current scroll position onto the picture.
  void (*draw_view)(gfx::Bitmap* view) = nullptr;
  // Whether a chip character is moving (state 3) with its move-once flag set.
  bool (*moving_once)() = nullptr;
  // The chip characters' time step (forced while skip is held); answers its change count.
  int (*time_step)(bool forced) = nullptr;
};

extern MapPresentationHooks map_presentation;

}  // namespace scene
