/*
 * Starts, stops and polls a video in the panel over the game window through the media layer,
 * hiding the menu bar while one is open and showing it on close. PlayVideo always closes the
 * previous video first. It then opens the resolved file at the rectangle that the video statement
 * stored, and traces the start. StopVideo traces a stop only for a video that was open and
 * playing. LetVideoPassEnd turns looping off and ticks until the current pass finishes.
 */
#include "scene/video.h"

#include <string>

#include "host/display.h"
#include "host/state.h"
#include "host/video_panel.h"
#include "media/media_trace.h"
#include "media/resources.h"
#include "media/state.h"
#include "media/video_player.h"
#include "scene/animation.h"
#include "scene/state.h"
#include "tip/state.h"

namespace scene {

namespace {
// Closes whatever plays, without a trace line: a start that replaces it prints only its own.
void CloseQuietly() {
  media::state.video.VideoLoop = false;
  media::CloseVideo();
  host::ShowMenuBar(true);
}

// "video OP.AVI 100,50 320x240 loop": the name, the panel's place and size.
void TraceStart(const std::string& name, bool loop) {
  const host::VideoPanel& panel = host::state.video_panel;
  media::TraceMediaStart("video", name + " " + std::to_string(panel.left) + "," + std::to_string(panel.top) + " " +
                                      std::to_string(panel.width) + "x" + std::to_string(panel.height),
                         loop);
}
}  // namespace

bool PlayVideo(const std::string& name, bool loop) {
  // A non-negative answer from LocateResource is refused, so only loose files play. OpenVideo then
  // takes the path that is left in media state.
  if (name.empty() || media::LocateResource(name) >= 0) return false;
  CloseQuietly();
  const VideoStatementState& s = state.video_statement;
  std::string error;
  if (!media::OpenVideo(media::state.resources.ResolvedPath, s.VideoLeft, s.VideoTop, s.VideoWidth, s.VideoHeight, error)) {
    // Closing again after a failed open restores the menu bar and clears the loop flag.
    CloseQuietly();
    return false;
  }
  media::state.video.VideoLoop = loop;
  host::ShowMenuBar(false);
  TraceStart(name, loop);
  return media::state.video.open;
}

void StopVideo() {
  if (media::state.video.open && media::state.video.playing) media::TraceMediaStop("video");
  CloseQuietly();
}

bool VideoRunning() { return media::VideoPlaying(); }

bool LetVideoPassEnd() {
  // A video that is not looping needs no waiting here.
  if (!media::state.video.VideoLoop) return host::state.QuitRequested;
  media::state.video.VideoLoop = false;
  // Looping was switched off above, so this loop ends when the current pass ends, or earlier on a
  // tick that answers true or a scene abort.
  while (VideoRunning()) {
    if (TickAndIdle() || tip::state.SceneAbort) break;
  }
  return host::state.QuitRequested;
}

}  // namespace scene
