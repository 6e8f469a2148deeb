#include "media/mixer.h"

#include <gtest/gtest.h>

#include "media/audio_startup.h"
#include "media/midi_stream_file.h"
#include "media/sound_file_writer.h"
#include "media/state.h"
#include "support/sound_samples.h"

namespace {

using sound_test::EndOfSound;
using sound_test::FirstLoudFrame;

std::vector<int16_t> RenderFrames(media::Mixer& mixer, int frames, int slice = 441) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  for (int at = 0; at < frames; at += slice) mixer.Render(out.data() + at * 2, std::min(slice, frames - at));
  return out;
}

std::shared_ptr<media::PcmClip> Clip(int frames) {
  return std::make_shared<media::PcmClip>(sound_test::Tone(44100, 2, frames, 300.0));
}

// A clip plays from the next rendered frame for exactly its length; a looping one goes on,
// and stopping it silences the output at once.
TEST(Mixer, ClipsPlayOnceOrLoop) {
  media::Mixer mixer;
  mixer.PlayClip(media::ClipChannel::kWave, Clip(4410), false);
  auto once = RenderFrames(mixer, 8820);
  EXPECT_FALSE(mixer.ClipPlaying(media::ClipChannel::kWave));
  EXPECT_LE(FirstLoudFrame(once), 10);
  EXPECT_NEAR(static_cast<double>(EndOfSound(once)), 4410.0, 10.0);

  mixer.PlayClip(media::ClipChannel::kBgm, Clip(4410), true);
  auto looped = RenderFrames(mixer, 8820);
  EXPECT_TRUE(mixer.ClipPlaying(media::ClipChannel::kBgm));
  EXPECT_NEAR(static_cast<double>(EndOfSound(looped)), 8820.0, 10.0);
  mixer.StopClip(media::ClipChannel::kBgm);
  EXPECT_FALSE(mixer.ClipPlaying(media::ClipChannel::kBgm));
  EXPECT_EQ(EndOfSound(RenderFrames(mixer, 441)), -1);
  EXPECT_EQ(mixer.RenderedFrames(), 8820u + 8820u + 441u);
}

// Each output takes its own level and the master level scales the mix: a source at 0 is
// silent while the others play on, half a level halves its samples. The wave channel takes the
// voices' or the effects' level by what it plays; levels beyond 0-1 are held to it.
TEST(Mixer, GainsScaleEachOutput) {
  struct Case {
    media::OutputGains gains;
    media::WaveUse wave_use;
    int16_t heard;  // wave channel 1000 plus wave BGM 2000, after the levels
  };
  const Case cases[] = {
      {{1.0f, 1.0f, 1.0f, 1.0f}, media::WaveUse::kVoice, 3000},
      {{1.0f, 0.5f, 0.0f, 1.0f}, media::WaveUse::kVoice, 1000},
      {{1.0f, 0.5f, 0.0f, 1.0f}, media::WaveUse::kEffect, 2000},
      {{0.5f, 1.0f, 1.0f, 0.0f}, media::WaveUse::kEffect, 1000},
      {{1.0f, 0.0f, 0.5f, 1.0f}, media::WaveUse::kVoice, 500},
      {{4.0f, -1.0f, 1.0f, 1.0f}, media::WaveUse::kEffect, 1000},
  };
  for (const Case& c : cases) {
    media::Mixer mixer;
    mixer.SetGains(c.gains);
    mixer.PlayClip(media::ClipChannel::kWave, std::make_shared<media::PcmClip>(882, 1000), true,
                   c.wave_use);
    mixer.PlayClip(media::ClipChannel::kBgm, std::make_shared<media::PcmClip>(882, 2000), true);
    EXPECT_EQ(RenderFrames(mixer, 1000), std::vector<int16_t>(2000, c.heard)) << c.heard;
  }
}

// Levels apply to the summed mix before it is held to 16 bits: loud sources clip, never wrap.
TEST(Mixer, LoudMixClips) {
  media::Mixer mixer;
  mixer.PlayClip(media::ClipChannel::kWave, std::make_shared<media::PcmClip>(882, 30000), true);
  mixer.PlayClip(media::ClipChannel::kBgm, std::make_shared<media::PcmClip>(882, 30000), true);
  EXPECT_EQ(RenderFrames(mixer, 441), std::vector<int16_t>(882, 32767));
  mixer.SetGains({0.5f, 1.0f, 1.0f, 1.0f});
  EXPECT_EQ(RenderFrames(mixer, 441), std::vector<int16_t>(882, 30000));
}

// A stream of pushed sound at another rate plays as it comes; its clock is the sound heard.
TEST(Mixer, VideoSoundClockFollowsWhatWasPlayed) {
  media::Mixer mixer;
  ASSERT_TRUE(mixer.OpenStream(22050, 1, media::PcmFormat::kS16));
  auto tone = sound_test::Tone(22050, 1, 11025);
  const uint8_t* planes[1] = {reinterpret_cast<const uint8_t*>(tone.data())};
  ASSERT_TRUE(mixer.PushStream(planes, 11025));
  mixer.FinishStream();
  EXPECT_EQ(mixer.StreamClockMs(), 0u);
  EXPECT_NEAR(mixer.StreamQueuedMs(), 500, 2);
  RenderFrames(mixer, 4410);
  EXPECT_EQ(mixer.StreamClockMs(), 100u);
  mixer.PauseStream(true);
  RenderFrames(mixer, 4410);
  EXPECT_EQ(mixer.StreamClockMs(), 100u);
  mixer.PauseStream(false);
  auto out = RenderFrames(mixer, 44100);
  EXPECT_NEAR(mixer.StreamClockMs(), 500, 2);  // it stands still once the queue is empty
  EXPECT_NEAR(static_cast<double>(EndOfSound(out)), 17640.0, 20.0);
  mixer.CloseStream();
  EXPECT_EQ(mixer.StreamClockMs(), 0u);
}

// The MIDI stream's notes sound from their sample on; a non-looping stream ends after its last
// block, a looping one plays on across its restart.
TEST(Mixer, MidiStreamPlaysAndLoops) {
  const std::string soundfont = media::ChooseSoundFont("");
  if (soundfont.empty()) GTEST_SKIP() << "no GM soundfont installed";
  media::Mixer mixer;
  auto synth = std::make_unique<media::MidiOutput>();
  ASSERT_TRUE(synth->Load(soundfont));
  mixer.InstallSynth(std::move(synth));
  // A note from 0.25 s to 0.3 s at 480 ticks per quarter (960 ticks per second); the piece ends at 1 s.
  auto image = media::MakeMidiStream(480, {{240, 0x7F4590}, {288, 0x004580}, {960, 0x02000000}});
  ASSERT_TRUE(media::LoadMidiStream(image.data(), image.size()));
  auto timeline = std::make_shared<media::MidiTimeline>();
  ASSERT_TRUE(media::BuildMidiTimeline(media::state.midi_stream, *timeline));
  media::ClearMidiStream();

  mixer.PlayMidiTimeline(timeline, false);
  auto once = RenderFrames(mixer, 44100 + 441);
  EXPECT_FALSE(mixer.MidiPlaying());
  // Nothing before the note's sample; the instrument's attack takes a few milliseconds.
  EXPECT_EQ(FirstLoudFrame(once, 0, 11025, 0), -1);
  EXPECT_NEAR(static_cast<double>(FirstLoudFrame(once, 0, -1, 20)), 11025.0 + 256, 256.0);

  mixer.PlayMidiTimeline(timeline, true);
  auto looped = RenderFrames(mixer, 2 * 44100);
  EXPECT_TRUE(mixer.MidiPlaying());
  EXPECT_EQ(FirstLoudFrame(looped, 40000, 44100 + 11025, 20), -1);
  EXPECT_NEAR(static_cast<double>(FirstLoudFrame(looped, 40000, -1, 20)), 44100.0 + 11025.0 + 256, 256.0);
}

}  // namespace
