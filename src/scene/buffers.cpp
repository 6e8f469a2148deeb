#include "scene/buffers.h"

#include <memory>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/row_kernels.h"

namespace scene {

gfx::Bitmap* WindowCanvas = nullptr;
gfx::Bitmap* SceneView = nullptr;
gfx::Bitmap* SceneBase = nullptr;
gfx::Bitmap* ShownPicture = nullptr;
int32_t ScreenKind = 0;
int32_t LastDrawnKind = 0;

namespace {
std::unique_ptr<gfx::Bitmap> view_buffer, base_buffer;

std::unique_ptr<gfx::Bitmap> FilledBuffer(uint32_t colour) {
  auto b = std::make_unique<gfx::Bitmap>(640, 480, gfx::PixelFormat::Device);
  for (int y = 0; y < b->height(); ++y) gfx::FillRun(b->row(y), b->width(), colour);
  return b;
}
}  // namespace

void CreateSceneBuffers() {
  view_buffer = FilledBuffer(0x00FFFF);
  gfx::SetTextFont(&view_buffer->canvas(), 16, 0xFFFFFF);
  view_buffer->canvas().font.bold = true;
  base_buffer = FilledBuffer(0xFF0000);
  SceneView = view_buffer.get();
  SceneBase = base_buffer.get();
  ShownPicture = SceneView;
  ScreenKind = LastDrawnKind = 0;
}

void FreeSceneBuffers() {
  ShownPicture = SceneView = SceneBase = nullptr;
  view_buffer.reset();
  base_buffer.reset();
}

}  // namespace scene
