#pragma once
// The video operations of the scene: a video file played in the panel over the game window,
// stopped, and asked whether it still runs. `video` (video_statements.cpp) and the waits use
// them; the full scene reset stops the video.
#include <cstdint>
#include <string>

namespace scene {

struct VideoStatementState {
  bool VideoStarted = false;  // started by `video` and not yet stopped
  // The panel rectangle for the next video; a width or height of 0 or less is the video's own.
  int32_t VideoLeft = 0, VideoTop = 0, VideoWidth = 0, VideoHeight = 0;

  void Reset() { *this = VideoStatementState{}; }
};

// Plays the loose file `name` (never one inside an archive) in the panel rectangle above.
// Answers whether it started.
bool PlayVideo(const std::string& name, bool loop);
void StopVideo();
bool VideoRunning();

// After a video's wait has been cut short: a looping video plays to the end of its current pass
// and stops. Answers QuitRequested.
bool LetVideoPassEnd();

}  // namespace scene
