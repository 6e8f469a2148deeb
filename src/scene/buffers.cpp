/*
 * Allocates the two 640x480 device-format scene buffers, fills the view with 0x00FFFF and the base
 * with 0xFF0000, and gives the view a bold 16-point white font. It then points State's raw
 * SceneView, SceneBase and ShownPicture at the buffers that State's unique_ptrs own.
 */
#include "scene/buffers.h"

#include <memory>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/row_kernels.h"
#include "scene/state.h"

namespace scene {

namespace {
std::unique_ptr<gfx::Bitmap> FilledBuffer(uint32_t colour) {
  auto b = std::make_unique<gfx::Bitmap>(640, 480, gfx::PixelFormat::Device);
  for (int y = 0; y < b->height(); ++y) gfx::FillRun(b->row(y), b->width(), colour);
  return b;
}
}  // namespace

void CreateSceneBuffers() {
  state.view_buffer = FilledBuffer(0x00FFFF);
  gfx::SetTextFont(&state.view_buffer->canvas(), 16, 0xFFFFFF);
  state.view_buffer->canvas().font.bold = true;
  state.base_buffer = FilledBuffer(0xFF0000);
  state.SceneView = state.view_buffer.get();
  state.SceneBase = state.base_buffer.get();
  state.ShownPicture = state.SceneView;
  state.ScreenKind = state.LastDrawnKind = kScreenNothing;
}

void FreeSceneBuffers() {
  // The raw pointers are cleared before the owners are reset, so none of them is left pointing at
  // freed buffers.
  state.ShownPicture = state.SceneView = state.SceneBase = nullptr;
  state.view_buffer.reset();
  state.base_buffer.reset();
}

}  // namespace scene
