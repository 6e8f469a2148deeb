// The music dispatcher's rules on the mixer, rendered by hand: pieces of every kind, the same
// piece asked again, another kind, a pure stop; standard MIDI files also from an archive and
// CD tracks up to one second before their end.
#include "media/music.h"

#include <gtest/gtest.h>

#include "game_dir_fixture.h"
#include "host/state.h"
#include "media/audio_startup.h"
#include "media/cd_playback.h"
#include "media/midi_playback.h"
#include "media/sound_file_writer.h"
#include "media/state.h"
#include "support/sound_samples.h"

namespace {

using media::kMusicCd;
using media::kMusicMidiFile;
using media::kMusicMidiStream;
using media::kMusicWave;

// One note of 0.5 s at 120 beats per minute, then the end of the track.
const std::vector<uint8_t> kMidiFile = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
                                        'M', 'T', 'r', 'k', 0, 0, 0, 13, 0x00, 0x90, 0x45, 0x7F,
                                        0x83, 0x60, 0x80, 0x45, 0x00, 0x00, 0xFF, 0x2F, 0x00};

class MusicTest : public media_test::GameDirTest {
 protected:
  void SetUp() override {
    GameDirTest::SetUp();
    UseMediaRoot(true);
    Put("game/PCMS/BGM01.WAV", media::MakePcmWave(22050, 1, 16, sound_test::Tone(22050, 1, 2205)));
    Put("cd/track02.wav", media::MakePcmWave(44100, 2, 16, sound_test::Tone(44100, 2, 3 * 44100)));
    PutArchive("game/DATA.PBX", {{"SONG.MID", kMidiFile}});
    media::AudioStartup();
    host::state.WaveAvailable = host::state.CdAudioAvailable = true;
    host::state.MidiAvailable = !media::state.audio.SoundFontPath.empty();
  }
  void TearDown() override {
    media::AudioShutdown();
    GameDirTest::TearDown();
  }
  // Renders `ms` milliseconds; answers the frames rendered.
  std::vector<int16_t> Render(int ms) {
    std::vector<int16_t> out(static_cast<size_t>(sound_test::MsToFrame(ms)) * 2);
    media::AudioMixer()->Render(out.data(), static_cast<int>(out.size() / 2));
    return out;
  }
};

// The same piece asked again while it plays goes on; after its end it starts again.
TEST_F(MusicTest, SamePieceIsNotRestarted) {
  ASSERT_TRUE(media::PlayMusic(kMusicWave, "PCMS\\BGM01", false));
  Render(60);
  EXPECT_TRUE(media::PlayMusic(kMusicWave, "pcms\\bgm01", false));
  EXPECT_NEAR(static_cast<double>(sound_test::EndOfSound(Render(100))), sound_test::MsToFrame(40), 20.0);
  EXPECT_FALSE(media::MusicPlaying(kMusicWave));
  EXPECT_TRUE(media::PlayMusic(kMusicWave, "PCMS\\BGM01", false));
  EXPECT_TRUE(media::MusicPlaying(kMusicWave));
}

// Another kind stops the piece first, also when the new one cannot be read; an absent name is a
// pure stop; an unknown kind fails.
TEST_F(MusicTest, OtherKindsAndStops) {
  ASSERT_TRUE(media::PlayMusic(kMusicWave, "PCMS\\BGM01", true));
  EXPECT_FALSE(media::PlayMusic(kMusicMidiStream, "DATA\\NONE", true));
  EXPECT_FALSE(media::MusicPlaying(kMusicWave));
  EXPECT_EQ(media::state.audio.MusicRequest, kMusicMidiStream);
  ASSERT_TRUE(media::PlayMusic(kMusicCd, "2", true));
  EXPECT_TRUE(media::MusicPlaying(kMusicCd));
  EXPECT_TRUE(media::PlayMusic(kMusicCd, "", true));
  EXPECT_FALSE(media::MusicPlaying(kMusicCd));
  EXPECT_EQ(media::state.audio.MusicKind, 0u);
  EXPECT_FALSE(media::PlayMusic(media::FourCc("OGGV"), "X", true));
  EXPECT_FALSE(media::PlayMusic(kMusicCd, "5", true));  // no track file
  host::state.CdAudioAvailable = false;
  EXPECT_TRUE(media::PlayMusic(kMusicCd, "2", true));  // no device: succeeds silently
  EXPECT_FALSE(media::MusicPlaying(kMusicCd));
}

// A 3-second track plays for 2 seconds; looping, it starts again from its beginning.
TEST_F(MusicTest, CdTrackEndsOneSecondEarly) {
  ASSERT_TRUE(media::PlayMusic(kMusicCd, "2", false));
  auto once = Render(2500);
  EXPECT_NEAR(static_cast<double>(sound_test::EndOfSound(once)), sound_test::MsToFrame(2000), 20.0);
  EXPECT_FALSE(media::CdPlaying());
  ASSERT_TRUE(media::PlayMusic(kMusicCd, "2", true));
  Render(2500);
  EXPECT_TRUE(media::CdPlaying());
}

// A standard MIDI file found only inside an archive plays, once or looped.
TEST_F(MusicTest, MidiFileFromAnArchive) {
  if (!host::state.MidiAvailable) GTEST_SKIP() << "no GM soundfont installed";
  ASSERT_TRUE(media::PlayMusic(kMusicMidiFile, "DATA\\SONG", false));
  EXPECT_TRUE(media::MidiPlaying());
  auto once = Render(1000);
  EXPECT_FALSE(media::MidiPlaying());
  EXPECT_NEAR(static_cast<double>(sound_test::FirstLoudFrame(once, 0, -1, 20)), 0.0, 600.0);
  EXPECT_TRUE(media::PlayMusic(kMusicMidiFile, "DATA\\SONG", true));
  Render(1500);
  EXPECT_TRUE(media::MidiPlaying());
  EXPECT_FALSE(media::PlayMusic(kMusicMidiFile, "DATA\\NOSONG", true));
  EXPECT_FALSE(media::MidiPlaying());
}

}  // namespace
