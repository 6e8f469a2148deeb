#pragma once
// `call` 160, v: the music room. The player picks one of 40 BGM tracks from a list of four
// pages and plays, stops and steps through them with the panel's buttons or the arrow keys
// while a turntable turns; leaving gives back the BGM that played before.
#include <array>
#include <cstdint>

#include "gfx/areas.h"
#include "gfx/bitmap.h"

namespace game {

constexpr int kMusicTracks = 40;
constexpr int kTracksPerPage = 10;
constexpr int kMusicPages = 4;

// The BGM number of each track.
constexpr std::array<int32_t, kMusicTracks> kMusicRoomBgm = {
    1,  2,  3,  4,  6,  7,  9,  10, 12, 13, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 40, 41, 42, 43, 44, 46, 50, 51, 52, 53, 54, 55, 56, 58};

// Area codes.
constexpr int32_t kPlayButton = 90, kPreviousButton = 91, kNextButton = 92, kStopButton = 93,
                  kExitButton = 94, kFirstPageTab = 80;
constexpr int kControlCount = 5;
constexpr int kAreaCount = kControlCount + kTracksPerPage + kMusicPages + 1;  // with the end mark

struct MusicRoom {
  gfx::Bitmap screen;     // "OM_MUSIC"
  gfx::Bitmap turntable;  // "OM_MUS_A", four frames of 416 x 210 one below the other
  gfx::Bitmap panel;      // "OM_MUS_B", the control panel and its lit faces
  gfx::Bitmap list;       // "OM_MUS_L", four pages of 620 x 180
  std::array<gfx::SelectableArea, kAreaCount> areas{};
  int track = 1;  // 1-40
  int page = 0;
  bool playing = false;
  int toggle = 3;  // the turntable frame last flipped to: 2 and 3 alternate while playing
};

void RunMusicRoom(int32_t second_frames);

// Drawing onto the repaint picture, and onto the window as well when `show` is set.
void BuildMusicRoomAreas(MusicRoom& room);
void DrawTurntable(MusicRoom& room, int frame, bool show);
void FlipTurntable(MusicRoom& room);
void DrawPanel(const MusicRoom& room, bool show);
void DrawTrackList(MusicRoom& room, bool show);

}  // namespace game
