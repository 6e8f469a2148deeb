#include "media/video_player.h"

#include <algorithm>
#include <utility>

#include "host/port.h"
#include "host/timing.h"
#include "host/state.h"
#include "host/video_panel.h"
#include "media/audio_state.h"
#include "media/state.h"
#include "media/video_frames.h"

namespace media {

namespace {
constexpr uint32_t kBehindPollMs = 5;  // the decoder is behind: look again this soon

bool Before(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

// The mixer's stream input, fed 44,100 Hz stereo as the decoder makes it (on the decoding thread
// when there is one: the mixer locks).
bool BeginSound() {
  Mixer* mixer = AudioMixer();
  return mixer && mixer->OpenStream(kMixRate, kMixChannels, PcmFormat::kS16);
}

VideoDecoder::SoundSink SoundSink() {
  Mixer* mixer = AudioMixer();
  return [mixer](const int16_t* samples, int frames) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(samples);
    mixer->PushStream(&bytes, frames);
  };
}

void EndSound() {
  if (Mixer* mixer = AudioMixer()) mixer->CloseStream();
}

bool SoundHeard(uint32_t& ms) {
  Mixer* mixer = AudioMixer();
  if (!mixer) return false;
  ms = mixer->StreamClockMs();
  return true;
}

bool SoundStillQueued() {
  Mixer* mixer = AudioMixer();
  return mixer && mixer->StreamQueuedMs() > 0;
}

void ShowFrame(VideoFrame& frame) {
  std::swap(state.video.shown, frame.picture);
  state.video.pass_end = frame.start_ms + frame.duration_ms;
  state.video.pass_had_frames = true;
  host::state.video_panel.picture = &state.video.shown;
  ++host::state.video_panel.changes;
}

// The end of a pass: the next pass starts where this one ended, or the video stops.
void EndPass() {
  if (state.video.VideoLoop && state.video.pass_had_frames && !state.video.frames->Failed()) {
    // With sound the next pass starts where its sound will be heard: a pass whose sound ran
    // longer than its pictures would otherwise put every later pass further ahead of its sound.
    state.video.pass_start = state.video.clock.by_sound ? state.video.clock.Rebase()
                                                        : state.video.pass_start + state.video.pass_end;
    state.video.pass_end = 0;
    state.video.pass_had_frames = false;
    state.video.frames->Restart();
    return;
  }
  state.video.playing = false;
}

}  // namespace

void VideoClock::Start(bool sound) {
  by_sound = sound;
  anchor_heard = 0;
  anchor_at = host::NowMs();
  last = sound ? 0 : anchor_at;
}

uint32_t VideoClock::Now() {
  uint32_t now = host::NowMs();
  if (!by_sound) return now;
  uint32_t heard = 0;
  if (SoundHeard(heard) && heard != anchor_heard) {
    anchor_heard = heard;
    anchor_at = now;
  }
  uint32_t estimate = anchor_heard + (now - anchor_at);
  if (Before(last, estimate)) last = estimate;
  return last;
}

uint32_t VideoClock::Rebase() {
  uint32_t heard = 0;
  if (!by_sound || !SoundHeard(heard)) return Now();
  anchor_heard = last = heard;
  anchor_at = host::NowMs();
  return heard;
}

uint32_t VideoClock::EngineTime(uint32_t at) {
  uint32_t now = host::NowMs();
  return now + (at - Now());
}

void VideoState::Reset() {
  frames.reset();
  *this = VideoState{};
}

bool OpenVideo(const std::string& path, int left, int top, int width, int height, std::string& error) {
  CloseVideo();
  // The file's own size is needed before the panel's; a first look tells it.
  VideoDecoder probe;
  if (!probe.Open(path, error)) return false;
  int panel_width = width > 0 ? width : probe.width();
  int panel_height = height > 0 ? height : probe.height();
  bool sound = probe.has_sound() && BeginSound();
  VideoDecoder::SoundSink sink = sound ? SoundSink() : VideoDecoder::SoundSink{};
  auto frames = std::make_unique<VideoFrames>(path, !host::port().VirtualClock(), sink);
  if (!frames->Open(error)) {
    if (sound) EndSound();
    return false;
  }
  state.video.frames = std::move(frames);
  state.video.own_width = probe.width();
  state.video.own_height = probe.height();
  state.video.open = state.video.playing = true;
  state.video.shown.Resize(0, 0);
  state.video.clock.Start(sound);
  state.video.pass_start = state.video.clock.Now();
  host::VideoPanel& panel = host::state.video_panel;
  panel = host::VideoPanel{true, left, top, panel_width, panel_height, nullptr, panel.changes + 1};
  RefreshVideo();
  return true;
}

void CloseVideo() {
  if (!state.video.open) {
    state.video.VideoLoop = false;
    return;
  }
  bool sound = state.video.clock.by_sound;
  state.video.Reset();
  if (sound) EndSound();
  host::VideoPanel& panel = host::state.video_panel;
  panel = host::VideoPanel{false, 0, 0, 0, 0, nullptr, panel.changes + 1};
}

void RefreshVideo() {
  if (!state.video.open || !state.video.playing) return;
  uint32_t in_pass = state.video.clock.Now() - state.video.pass_start;
  VideoFrame* frame = nullptr;
  while ((frame = state.video.frames->Front()) && !Before(in_pass, frame->start_ms)) {
    ShowFrame(*frame);
    state.video.frames->Pop();
  }
  // A pass lasts until its pictures and its sound have both played out.
  if (!frame && state.video.frames->PassOver() && !Before(in_pass, state.video.pass_end) && !(state.video.clock.by_sound && SoundStillQueued()))
    EndPass();
}

bool VideoPlaying() {
  RefreshVideo();
  return state.video.open && state.video.playing;
}

bool NextVideoFrameDue(uint32_t& at_ms) {
  if (!state.video.open || !state.video.playing) return false;
  if (VideoFrame* frame = state.video.frames->Front()) {
    at_ms = state.video.clock.EngineTime(state.video.pass_start + frame->start_ms);
  } else if (state.video.frames->PassOver()) {
    at_ms = state.video.clock.EngineTime(state.video.pass_start + state.video.pass_end);
  } else {
    at_ms = host::NowMs() + kBehindPollMs;
  }
  return true;
}

void VideoStartup() {
  state.video.Reset();
  host::state.video_panel = host::VideoPanel{};
}

void VideoShutdown() { CloseVideo(); }

}  // namespace media
