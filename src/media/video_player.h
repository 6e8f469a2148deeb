#pragma once
// The video player behind the game window's video panel: it opens a video file, keeps the
// panel's frame in step with the clock, ends or restarts a pass at its end, and closes. All of
// it runs on the engine's one thread; only the decoding may run beside it. The video's sound
// plays through the mixer's stream input, and while it plays it is the clock the pictures
// follow.
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "media/video_decoder.h"

namespace media {

class VideoFrames;

// The video's clock. With sound it follows the sound heard, carried on by the engine's clock
// between the mixer's steps (and past the end of a sound shorter than the pictures); within a
// pass it never runs backwards.
struct VideoClock {
  bool by_sound = false;
  uint32_t anchor_heard = 0, anchor_at = 0, last = 0;

  void Start(bool sound);
  uint32_t Now();
  // A sound clock taken back to the sound heard so far, where the next pass's sound begins once
  // the last one has played out (the engine's clock carried it on meanwhile). Answers the time.
  uint32_t Rebase();
  // The engine's time at which the clock reaches `at`.
  uint32_t EngineTime(uint32_t at);
};

struct VideoState {
  bool open = false;     // a video is loaded (the player's device is open)
  bool playing = false;  // its pass is running; false once a pass ended with no restart
  bool VideoLoop = false;  // the pass restarts from the beginning when it ends
  std::unique_ptr<VideoFrames> frames;
  gfx::Bitmap shown;        // the frame in the panel
  uint32_t pass_start = 0;  // clock time at which the running pass began
  uint32_t pass_end = 0;    // end of the last frame shown, from the start of the pass
  bool pass_had_frames = false;
  int own_width = 0, own_height = 0;
  VideoClock clock;

  void Reset();
};

// Opens `path` for a panel at (left, top) sized width x height (0 or less: the video's own
// size in that dimension), shows the panel over the window and starts the first pass.
// False with a reason when the file cannot be played; nothing is shown then.
bool OpenVideo(const std::string& path, int left, int top, int width, int height, std::string& error);
// Hides the panel and closes the video.
void CloseVideo();
// A pass is running (the panel brought up to date first).
bool VideoPlaying();

// The panel's frame for the current time; the end of a pass (a restart when looping). The
// panel's hooks: they run at every pump.
void RefreshVideo();
bool NextVideoFrameDue(uint32_t& at_ms);

// A clean player; shutdown closes the video.
void VideoStartup();
void VideoShutdown();

}  // namespace media
