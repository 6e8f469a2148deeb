#pragma once
// The volume window: four levels (master, music, voices, effects), applied to the sound output
// at once and kept per user in "VOLUME.INI" beside the flag files (never in the settings record).
#include <string>

namespace app {

enum VolumeLevel { kVolumeMaster = 0, kVolumeBgm = 1, kVolumeVoice = 2, kVolumeEffects = 3 };
constexpr int kVolumeLevels = 4;
constexpr int kVolumeStep = 5;

struct Volumes {
  int level[kVolumeLevels] = {100, 100, 100, 100};  // percent
};

// How the levels reach the sound output; installed by the mixer's owner. Without it the window
// still keeps and stores the levels.
extern void (*ApplyVolumes)(const Volumes& volumes);

// "master=80" lines; unknown lines and bad numbers are skipped, levels are kept within 0-100.
Volumes ParseVolumes(const std::string& text);
std::string FormatVolumes(const Volumes& volumes);
// The levels from the save directory's file (defaults when there is none); applies them.
void LoadVolumes();
const Volumes& CurrentVolumes();
// Shows the window modally; arrows choose and change a level, Return or Escape closes it.
void ShowVolumeWindow();

}  // namespace app
