/*
 * Holds the message window state and puts the window on screen. RestoreView rebuilds SceneView
 * from SceneBase plus the plates and then shows it. PutFrame draws the stored frame into
 * SceneView. ShowPage copies to the window either the frame's rectangle or the whole of SceneView.
 * A MessageFrameX below 0 marks that no frame exists, and each routine returns early when a bitmap
 * it needs is absent.
 */
#include "scene/message_window.h"

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "scene/overlay.h"
#include "scene/state.h"
#include "tip/error_codes.h"
#include "tip/errors.h"
#include "tip/message_lines.h"
#include "tip/state.h"

namespace scene {

void MessageWindowStartup() { state.message_window = MessageWindowState{}; }

void MessageWindowShutdown() { state.message_window = MessageWindowState{}; }

void RestoreView() {
  if (!state.SceneView || !state.SceneBase) return;
  gfx::CopyBitmap(state.SceneBase, state.SceneView);
  StampPlates();
  if (state.WindowCanvas) gfx::PutBitmap(state.SceneView, &state.WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
}

bool CheckPageLines() {
  if (tip::state.MessageLines.empty())
    tip::Raise(tip::kErrorNoMessageLines);
  else if (tip::state.MessageLines.size() > static_cast<size_t>(state.message_window.LinePositionCount))
    tip::Raise(tip::kErrorTooManyMessageLines);
  // The answer is read from TipError, so an error raised before this call also gives false.
  return tip::state.TipError == 0;
}

void PutFrame() {
  const MessageWindowState& w = state.message_window;
  if (w.MessageFrameX >= 0 && state.SceneView)
    gfx::PutBitmap(&w.MessageFrame, &state.SceneView->canvas(), w.MessageFrameX, w.MessageFrameY, gfx::SRCCOPY);
}

void ShowPage() {
  const MessageWindowState& w = state.message_window;
  if (!state.WindowCanvas || !state.SceneView) return;
  if (w.MessageFrameX < 0) {
    gfx::PutBitmap(state.SceneView, &state.WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
    return;
  }
  // Only the frame's rectangle reaches the window, so the rest of the window keeps what it showed.
  gfx::CopyAreaInPlace(&state.SceneView->canvas(), w.MessageFrameX, w.MessageFrameY, w.MessageFrame.width(),
                       w.MessageFrame.height(), &state.WindowCanvas->canvas(), gfx::SRCCOPY);
}

}  // namespace scene
