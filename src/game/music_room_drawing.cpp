// The music room's picture: the turntable frames, the control panel in its lit state, the
// track list page with the current track outlined, and the selectable areas over them.
#include "game/extras_screen.h"
#include "game/music_room.h"
#include "game/state.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "scene/buffers.h"
#include "scene/state.h"

namespace game {

namespace {
// Four frames of this size stacked give the 840 rows kept from the turntable picture.
constexpr int kFrameWidth = 416, kFrameHeight = 210;
constexpr int kTurntableX = 204, kTurntableY = 78;
constexpr int kPanelX = 45, kPanelY = 79, kPanelWidth = 100, kPanelHeight = 189;
// In the panel picture each button's hover face sits 55 pixels and its lit face 155 pixels right
// of its window x. Play at x 49 takes its hover face from x 104 and its lit face from x 204, both
// at row 0.
constexpr int kLitFaceOffset = 155, kHoverFaceOffset = 55;
// Pages lie one below the other in the list picture, so page 2 is rows 360-539.
constexpr int kListX = 10, kListY = 293, kPageWidth = 620, kPageHeight = 180;
constexpr int kTrackWidth = 299, kTrackHeight = 26;
constexpr int kTabWidth = 30, kTabHeight = 26;
constexpr int kInvertFrame = 6;
constexpr uint32_t kMarkColour = 0x0000FF;

struct ControlButton {
  int32_t code;
  int x, y, width, height;
};
// Buttons are in window coordinates inside the panel's rectangle, 45-144 by 79-267. DrawPanel
// lights entry 0 (play) or entry 3 (stop), so this order matters.
constexpr ControlButton kControls[kControlCount] = {{kPlayButton, 49, 79, 92, 43},
                                                    {kPreviousButton, 45, 129, 44, 43},
                                                    {kNextButton, 101, 129, 44, 43},
                                                    {kStopButton, 73, 174, 44, 43},
                                                    {kExitButton, 49, 225, 92, 43}};

// Area layout: controls 0-4, tracks 1-10 in 5-14, page tabs in 15-18, and the end mark in 19.
gfx::SelectableArea* TrackArea(MusicRoom& room, int k) { return &room.areas[kControlCount + k - 1]; }
gfx::SelectableArea* TabArea(MusicRoom& room, int page) {
  return &room.areas[kControlCount + kTracksPerPage + page];
}

// Draws into the repaint picture first; with show set, the same rectangle is then copied from it
// to the window.
void CopyToRepaint(const gfx::Bitmap& source, int sx, int sy, int w, int h, int x, int y, bool show) {
  gfx::Bitmap* shown = RepaintPicture();
  gfx::CopyArea(&source.canvas(), sx, sy, w, h, &shown->canvas(), x, y, gfx::SRCCOPY);
  if (show) gfx::CopyArea(&shown->canvas(), x, y, w, h, WindowDrawing(), x, y, gfx::SRCCOPY);
}

// An area whose normal look is the room's own picture at the area's place.
gfx::SelectableArea RoomArea(int32_t code, int x, int y, int width, int height) {
  // The normal face is read from the repaint picture at the area's own place, so it follows
  // whatever was drawn there last.
  gfx::SelectableArea area;
  area.normal_source = RepaintPicture();
  area.normal_x = x;
  area.normal_y = y;
  area.highlight_x = kInvertFrame;
  area.target = scene::state.WindowCanvas;
  area.x = x;
  area.y = y;
  area.width = width;
  area.height = height;
  area.code = code;
  return area;
}
}  // namespace

void BuildMusicRoomAreas(MusicRoom& room) {
  int n = 0;
  for (const ControlButton& b : kControls) {
    gfx::SelectableArea& area = room.areas[n++] = RoomArea(b.code, b.x, b.y, b.width, b.height);
    area.highlight_source = &room.panel;
    area.highlight_x = b.x + kHoverFaceOffset;
    area.highlight_y = b.y - kPanelY;
  }
  for (int k = 1; k <= kTracksPerPage; ++k)
    room.areas[n++] = RoomArea(k, k <= 5 ? 18 : 323, 327 + 28 * ((k - 1) % 5), kTrackWidth, kTrackHeight);
  for (int page = 0; page < kMusicPages; ++page)
    room.areas[n++] = RoomArea(kFirstPageTab + page, 42 + kTabWidth * page, kListY, kTabWidth, kTabHeight);
  // An empty area fills the last slot and ends the list.
  room.areas[n] = gfx::SelectableArea{};
}

void DrawTurntable(MusicRoom& room, int frame, bool show) {
  // Each direct draw resets toggle to 3, so the next flip after a stop or nudge starts with frame
  // 2.
  room.toggle = 3;
  CopyToRepaint(room.turntable, 0, kFrameHeight * frame, kFrameWidth, kFrameHeight, kTurntableX, kTurntableY, show);
}

void FlipTurntable(MusicRoom& room) {
  const int frame = room.toggle ^ 1;
  DrawTurntable(room, frame, true);
  room.toggle = frame;
}

void DrawPanel(const MusicRoom& room, bool show) {
  CopyToRepaint(room.panel, 0, 0, kPanelWidth, kPanelHeight, kPanelX, kPanelY, false);
  // The play face is lit while a track plays, the stop face otherwise.
  const ControlButton& lit = room.playing ? kControls[0] : kControls[3];
  // Both pieces go only to the repaint picture, and the finished panel is then copied to the
  // window in one piece.
  CopyToRepaint(room.panel, lit.x + kLitFaceOffset, lit.y - kPanelY, lit.width, lit.height, lit.x, lit.y, false);
  if (show) gfx::CopyArea(&RepaintPicture()->canvas(), kPanelX, kPanelY, kPanelWidth, kPanelHeight, WindowDrawing(), kPanelX, kPanelY, gfx::SRCCOPY);
}

void DrawTrackList(MusicRoom& room, bool show) {
  for (int k = 1; k <= kTracksPerPage; ++k) TrackArea(room, k)->target = scene::state.WindowCanvas;
  for (int page = 0; page < kMusicPages; ++page)
    TabArea(room, page)->target = page == room.page ? nullptr : scene::state.WindowCanvas;
  CopyToRepaint(room.list, 0, kPageHeight * room.page, kPageWidth, kPageHeight, kListX, kListY, false);
  // The outline is drawn only when the current track is on the page shown: track 23 on page 2
  // outlines entry 3.
  if ((room.track - 1) / kTracksPerPage == room.page) {
    const gfx::SelectableArea* marked = TrackArea(room, (room.track - 1) % kTracksPerPage + 1);
    gfx::OutlineArea(&RepaintPicture()->canvas(), kMarkColour, marked->x, marked->y, marked->width,
                     marked->height, 2, gfx::kPenCopy);
  }
  if (show) gfx::CopyArea(&RepaintPicture()->canvas(), kListX, kListY, kPageWidth, kPageHeight, WindowDrawing(), kListX, kListY, gfx::SRCCOPY);
}

}  // namespace game
