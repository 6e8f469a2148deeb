#include "scene/video.h"

#include <string>

#include "host/display.h"
#include "host/shared_state.h"
#include "host/video_panel.h"
#include "media/media_trace.h"
#include "media/resources.h"
#include "media/video_player.h"
#include "scene/animation.h"

namespace scene {

VideoStatementState video_statement;

namespace {
// Closes whatever plays, without a trace line: a start that replaces it prints only its own.
void CloseQuietly() {
  media::video.VideoLoop = false;
  media::CloseVideo();
  host::ShowMenuBar(true);
}

// "video OP.AVI 100,50 320x240 loop": the name, the panel's place and size.
void TraceStart(const std::string& name, bool loop) {
  const host::VideoPanel& panel = host::video_panel;
  media::TraceMediaStart("video", name + " " + std::to_string(panel.left) + "," + std::to_string(panel.top) + " " +
                                      std::to_string(panel.width) + "x" + std::to_string(panel.height),
                         loop);
}
}  // namespace

bool PlayVideo(const std::string& name, bool loop) {
  if (name.empty() || media::LocateResource(name) >= 0) return false;
  CloseQuietly();
  const VideoStatementState& s = video_statement;
  std::string error;
  if (!media::OpenVideo(media::resources.ResolvedPath, s.VideoLeft, s.VideoTop, s.VideoWidth, s.VideoHeight, error)) {
    CloseQuietly();
    return false;
  }
  media::video.VideoLoop = loop;
  host::ShowMenuBar(false);
  TraceStart(name, loop);
  return media::video.open;
}

void StopVideo() {
  if (media::video.open && media::video.playing) media::TraceMedia("video stop");
  CloseQuietly();
}

bool VideoRunning() { return media::VideoPlaying(); }

bool LetVideoPassEnd() {
  if (!media::video.VideoLoop) return host::lib.QuitRequested;
  media::video.VideoLoop = false;
  while (VideoRunning()) {
    if (TickAndIdle() || host::shell.SceneAbort) break;
  }
  return host::lib.QuitRequested;
}

}  // namespace scene
