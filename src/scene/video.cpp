#include "scene/video.h"

#include "host/display.h"
#include "host/shared_state.h"
#include "media/resources.h"
#include "media/video_player.h"
#include "scene/animation.h"

namespace scene {

VideoStatementState video_statement;

bool PlayVideo(const std::string& name, bool loop) {
  if (name.empty() || media::LocateResource(name) >= 0) return false;
  StopVideo();
  const VideoStatementState& s = video_statement;
  std::string error;
  if (!media::OpenVideo(media::resources.ResolvedPath, s.VideoLeft, s.VideoTop, s.VideoWidth, s.VideoHeight, error)) {
    StopVideo();
    return false;
  }
  media::video.VideoLoop = loop;
  host::ShowMenuBar(false);
  return media::video.open;
}

void StopVideo() {
  media::video.VideoLoop = false;
  media::CloseVideo();
  host::ShowMenuBar(true);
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
