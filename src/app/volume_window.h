#pragma once
// The volume window: four levels (master, music, voices, effects), applied to the sound output
// at once and kept per user in "VOLUME.INI" beside the flag files (never in the settings record).
#include <string>

#include "host/volume_levels.h"

namespace app {

using host::ApplyVolumes;
using host::kVolumeBgm;
using host::kVolumeEffects;
using host::kVolumeLevels;
using host::kVolumeMaster;
using host::kVolumeVoice;
using host::Volumes;
constexpr int kVolumeStep = 5;

// "master=80" lines; unknown lines and bad numbers are skipped, levels are kept within 0-100.
Volumes ParseVolumes(const std::string& text);
std::string FormatVolumes(const Volumes& volumes);
// The levels from the save directory's file (defaults when there is none); applies them.
void LoadVolumes();
const Volumes& CurrentVolumes();
// Shows the window modally; arrows choose and change a level, Return or Escape closes it.
void ShowVolumeWindow();

}  // namespace app
