#pragma once
// The message window: a frame picture composited over the scene, the positions at which the
// collected message lines are drawn, the page that `write` shows, and the wait for the reader.
#include <cstdint>
#include <span>

#include "gfx/bitmap.h"

namespace tip {
struct StatementRow;
}

namespace scene {

constexpr int kMaxLinePositions = 39;

struct LinePosition {
  int32_t x = 0, y = 0;
};

struct MessageWindowState {
  // The frame composited over the part of the scene it covered when `cg_frame` ran.
  gfx::Bitmap MessageFrame;
  int32_t MessageFrameX = -1;  // -1: no frame picture
  int32_t MessageFrameY = 0;
  LinePosition LinePositions[kMaxLinePositions];
  int32_t LinePositionCount = 0;
};

void MessageWindowStartup();
void MessageWindowShutdown();

// Takes every transient drawing (message window, text, faces) off the screen: SceneBase back
// into SceneView, the date and place plates, and SceneView onto the window.
void RestoreView();
// Raises the message-line errors of a page: no line, or more lines than frame positions.
// False after an error.
bool CheckPageLines();
// Draws the frame picture into SceneView, when there is one.
void PutFrame();
// Shows the page: the frame's rectangle of SceneView on the window, or all of it without frame.
void ShowPage();

// `cg_frame`, `color`, `write`.
std::span<const tip::StatementRow> MessageWindowStatements();

}  // namespace scene
