/*
 * Runs the music room as a modal loop. RunMusicRoom remembers the playing track, loads the four
 * pictures, draws the room into the repaint picture and wipes it onto the window. It then swaps in
 * the room's selectable areas, saving the previous screen's. Run waits in 400 ms periods for
 * cancel, a chosen area or a key direction, and hands each choice to the track, page or control
 * code, which redraws through the drawing functions. Leaving clears the wait flags, restores the
 * saved areas, stops the BGM and nudges the stopped turntable. The earlier track then restarts
 * unless the program is quitting.
 */
#include "game/music_room.h"

#include <memory>

#include "game/extras_music.h"
#include "game/extras_screen.h"
#include "game/state.h"
#include "game/timed_waits.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fades.h"
#include "gfx/state.h"
#include "gfx/wipes.h"
#include "host/port.h"
#include "host/state.h"
#include "host/timing.h"
#include "media/pictures.h"
#include "player/input.h"
#include "player/state.h"
#include "tip/state.h"

namespace game {

namespace {
constexpr uint32_t kTurnPeriodMs = 400;
constexpr int kSetHeight = 840;  // four turntable frames

// The selectable-area state of whatever screen was up before the room.
struct SavedAreas {
  // The members copy the global state when the object is built, so RunMusicRoom must build it
  // before the room's own areas replace that state.
  gfx::SelectableArea* current = gfx::state.CurrentArea;
  gfx::SelectableArea* first = gfx::state.FirstArea;
  gfx::SelectableArea* last = gfx::state.LastArea;
  gfx::SelectableArea* list = player::state.SystemScreenAreas;
  bool keyboard = player::state.SystemScreenKeyboard;

  void Restore() const {
    gfx::state.CurrentArea = current;
    gfx::state.FirstArea = first;
    gfx::state.LastArea = last;
    player::state.SystemScreenAreas = list;
    player::state.SystemScreenKeyboard = keyboard;
  }
};

// Unlike the ending roll, holding skip doesn't close the room.
bool Closing() { return host::state.QuitRequested || tip::state.SceneAbort; }

bool LoadPictures(MusicRoom& room, bool second_frames) {
  if (!media::LoadPicture("GRPH\\OM_MUSIC", room.screen) || !media::LoadPicture("GRPH\\OM_MUS_A", room.turntable) ||
      !media::LoadPicture("GRPH\\OM_MUS_B", room.panel) || !media::LoadPicture("GRPH\\OM_MUS_L", room.list))
    return false;
  // The pictures hold two sets of four frames; second_frames keeps rows 840-1679 instead of 0-839,
  // and the turntable is replaced by that 840-high copy.
  gfx::Bitmap frames(room.turntable.width(), kSetHeight, room.turntable.format());
  gfx::CopyArea(&room.turntable.canvas(), 0, second_frames ? kSetHeight : 0, room.turntable.width(), kSetHeight,
                &frames.canvas(), 0, 0, gfx::SRCCOPY);
  room.turntable = frames;
  return true;
}

bool AnyChoice() {
  // WaitCancel is not cleared by the wait itself: Run leaves on it, and RunMusicRoom clears it
  // before the first wait.
  return player::state.Input.WaitDecide || player::state.Input.WaitCancel || player::state.LastKeyDirection || player::state.SystemScreenChoice || Closing();
}

// Waits for a choice in periods of 400 ms, turning the turntable at the start of each while
// a track plays.
void WaitForChoice(MusicRoom& room) {
  player::state.Input.WaitDecide = 0;
  player::state.LastKeyDirection = 0;
  player::state.SystemScreenChoice = 0;
  for (;;) {
    // FlipTurntable alternates frames 2 and 3, so a playing turntable changes frame every 400 ms.
    if (room.playing) FlipTurntable(room);
    const uint32_t period_end = host::NowMs() + kTurnPeriodMs;
    while (!Reached(period_end)) {
      host::PumpMessages();
      player::InputPump(player::kNoHotKeys);
      if (AnyChoice()) return;
      host::IdlePump(period_end);
    }
  }
}

// The turntable stops and starts once: frame 1 dissolves in after 100 ms, frame 0 after 500.
void TurntableNudge(MusicRoom& room) {
  host::WaitMs(100);
  DrawTurntable(room, 1, false);
  gfx::Dissolve(3, 50, RepaintPicture(), WindowDrawing());
  host::WaitMs(500);
  DrawTurntable(room, 0, false);
  gfx::Dissolve(3, 50, RepaintPicture(), WindowDrawing());
}

// Only a choice made on an area flashes it; a choice by direction key gives no flash.
void Blink(int times, bool by_mouse) {
  if (by_mouse) gfx::FlashArea(times);
}

// Track numbers go through the table, so track 5 plays BGM 6.
void PlayTrack(const MusicRoom& room) { PlayExtrasBgm(kMusicRoomBgm[room.track - 1], true); }

// The track is restarted even when it already plays; only the first start lights the play face.
void StartPlaying(MusicRoom& room) {
  PlayTrack(room);
  if (!room.playing) {
    room.playing = true;
    DrawPanel(room, true);
  }
}

void ChooseTrack(MusicRoom& room, int k) {
  // On page 2, entry 3 is track 23.
  const int track = k + kTracksPerPage * room.page;
  // Choosing the current track again skips the flash and the redraw, but StartPlaying still
  // restarts it.
  if (track != room.track) {
    gfx::FlashArea(3);
    room.track = track;
    DrawTrackList(room, true);
  }
  StartPlaying(room);
}

void ChoosePage(MusicRoom& room, int page) {
  if (page == room.page) return;
  gfx::FlashArea(0);
  room.page = page;
  DrawTrackList(room, true);
}

// The previous or next track, wrapping between 1 and 40; the list follows it.
void StepTrack(MusicRoom& room, int step, bool by_mouse) {
  Blink(1, by_mouse);
  // Track 1 stepping back gives (0 - 1 + 40) % 40 + 1 = 40, and track 40 stepping on gives 1. The
  // list then turns to the track's page, 3 for track 40.
  room.track = (room.track - 1 + step + kMusicTracks) % kMusicTracks + 1;
  if (room.playing) PlayTrack(room);
  room.page = (room.track - 1) / kTracksPerPage;
  DrawTrackList(room, true);
}

// Answers false when the room is left.
bool Control(MusicRoom& room, int32_t code, bool by_mouse) {
  switch (code) {
    case kPlayButton:
      // Play while playing only flashes; otherwise playback starts and the list turns to the
      // playing track's page.
      if (room.playing) {
        gfx::FlashArea(0);
        return true;
      }
      Blink(1, by_mouse);
      StartPlaying(room);
      room.page = (room.track - 1) / kTracksPerPage;
      DrawTrackList(room, true);
      return true;
    case kPreviousButton: StepTrack(room, -1, by_mouse); return true;
    case kNextButton: StepTrack(room, 1, by_mouse); return true;
    case kStopButton:
      if (!room.playing) {
        gfx::FlashArea(0);
        return true;
      }
      Blink(1, by_mouse);
      StopExtrasBgm();
      room.playing = false;
      DrawPanel(room, true);
      DrawTurntable(room, 0, true);
      return true;
    // Exit is the only control that answers false.
    case kExitButton: gfx::FlashArea(3); return false;
    default: return true;
  }
}

int32_t ControlOfDirection(int32_t direction) {
  switch (direction) {
    // Directions 8, 4, 6 and 2 become play, previous, next and stop; anything else, 0 included,
    // gives 0, which Control ignores.
    case 8: return kPlayButton;
    case 4: return kPreviousButton;
    case 6: return kNextButton;
    case 2: return kStopButton;
    default: return 0;
  }
}

void Open(MusicRoom& room) {
  BuildMusicRoomAreas(room);
  gfx::CopyBitmap(&room.screen, RepaintPicture());
  DrawTurntable(room, 0, false);
  DrawPanel(room, false);
  DrawTrackList(room, false);
  // The BGM stops only after the room is drawn into the repaint picture, just before the wipe
  // shows it.
  StopExtrasBgm();
  gfx::ClockWipe(1, 100, RepaintPicture(), WindowDrawing());
  TurntableNudge(room);
}

void Run(MusicRoom& room) {
  for (;;) {
    WaitForChoice(room);
    // Cancel and closing are checked before the choice, so they win over a choice that came in the
    // same wait.
    if (player::state.Input.WaitCancel || Closing()) return;
    const int32_t choice = player::state.SystemScreenChoice;
    if (choice >= 1 && choice <= kTracksPerPage) {
      ChooseTrack(room, choice);
    } else if (choice >= kFirstPageTab && choice < kFirstPageTab + kMusicPages) {
      ChoosePage(room, choice - kFirstPageTab);
    } else {
      // A choice of 0 means the wait ended on a key direction or on decide. A direction becomes a
      // control code, while decide alone gives 0 and is ignored. by_mouse is set whenever an area
      // was chosen.
      const int32_t code = choice != 0 ? choice : ControlOfDirection(player::state.LastKeyDirection);
      if (!Control(room, code, choice != 0)) return;
    }
  }
}

void Leave(MusicRoom& room, const SavedAreas& saved) {
  player::state.SystemScreenKeyboard = false;
  player::state.SystemScreenOpen = false;
  // Clearing the wait flags keeps the cancel that left the room from reaching the next screen's
  // wait.
  player::state.Input.WaitCancel = player::state.Input.WaitDecide = player::state.Input.WaitAnyInput = 0;
  saved.Restore();
  StopExtrasBgm();
  room.playing = false;
  DrawPanel(room, true);
  DrawTurntable(room, 0, true);
  TurntableNudge(room);
}
}  // namespace

void RunMusicRoom(int32_t second_frames) {
  const int32_t before = ExtrasBgmTrack();
  auto room = std::make_unique<MusicRoom>();
  // A missing window or picture only beeps; nothing has been drawn or saved yet.
  if (!WindowDrawing() || !LoadPictures(*room, second_frames != 0)) {
    host::port().Beep();
    return;
  }
  Open(*room);
  player::state.Input.WaitCancel = 0;
  player::state.SystemScreenOpen = true;
  const SavedAreas saved;
  // The previous screen's current, first and last areas are cleared so that no old area stays
  // highlighted over the room.
  gfx::state.CurrentArea = gfx::state.FirstArea = gfx::state.LastArea = nullptr;
  player::state.SystemScreenAreas = room->areas.data();
  player::state.SystemScreenKeyboard = false;
  Run(*room);
  Leave(*room, saved);
  room.reset();
  if (!host::state.QuitRequested) PlayExtrasBgm(before, true);  // a closing program stays quiet
}

}  // namespace game
