#pragma once
// The extras' BGM in tests: wave BGM files of silence that the mixer plays in virtual time,
// and a record of every change of the BGM track asked for, taken at each event dispatch of
// the headless host, starting with the track asked for now.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/extras_music.h"
#include "player/settings.h"
#include "media/sound_file_writer.h"
#include "palette_picture.h"
#include "player/state.h"
#include "support/engine_fixture.h"

namespace gametest {

// BGM tracks are read as wave files (PCMS\BGMnn.WAV), with BGM on.
inline void UseWaveBgm() {
  player::state.SettingsRecord[player::kBgmSource] = 1;
  player::state.SettingsRecord[player::kBgmOn] = 1;
}

// PCMS\BGMnn.WAV: `ms` milliseconds of silence, 8000 Hz mono 8-bit.
inline void PutBgmWave(const std::filesystem::path& game_dir, int track, int ms) {
  std::filesystem::create_directories(game_dir / "PCMS");
  char name[16];
  std::snprintf(name, sizeof name, "BGM%02d.WAV", track);
  WriteBytes(game_dir / "PCMS" / name, media::MakePcmWave(8000, 1, 8, std::vector<int16_t>(8 * static_cast<size_t>(ms), 0)));
}

inline void WatchBgm(scenetest::CapturingPort& port, std::vector<int32_t>& tracks) {
  tracks = {game::ExtrasBgmTrack()};
  port.watch = [&tracks] {
    if (game::ExtrasBgmTrack() != tracks.back()) tracks.push_back(game::ExtrasBgmTrack());
  };
}

}  // namespace gametest
