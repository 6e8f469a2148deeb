#pragma once
// Notes every change of the BGM track the extras asked for, at each event dispatch of the
// headless host, starting with the track asked for now.
#include <cstdint>
#include <vector>

#include "game/extras_music.h"
#include "scene/engine_fixture.h"

namespace gametest {

inline void WatchBgm(scenetest::CapturingPort& port, std::vector<int32_t>& tracks) {
  tracks = {game::ExtrasBgmTrack()};
  port.watch = [&tracks] {
    if (game::ExtrasBgmTrack() != tracks.back()) tracks.push_back(game::ExtrasBgmTrack());
  };
}

}  // namespace gametest
