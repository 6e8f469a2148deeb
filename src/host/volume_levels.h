#pragma once
// The four sound levels the volume window keeps, and the hook through which they reach the
// sound output; the engine assembly installs it. Without it the levels are only kept.
#include "host/hooks.h"

namespace host {

enum VolumeLevel { kVolumeMaster = 0, kVolumeBgm = 1, kVolumeVoice = 2, kVolumeEffects = 3 };
constexpr int kVolumeLevels = 4;

struct Volumes {
  int level[kVolumeLevels] = {100, 100, 100, 100};  // percent
};

inline void (*ApplyVolumes)(const Volumes& volumes) = NoHook<void, const Volumes&>;

}  // namespace host
