#pragma once
#include <cstdint>

namespace host {

// The engine's random generator. With range <= 0 the state is seeded from the clock and the
// result is 0; otherwise the result lies in 0 .. range-1.
int32_t NextRandom(int32_t range, uint32_t& state);

// The four generator instances (host::state.RandomStates) are seeded at start-up; instance 0
// serves the script's `rnd`.
constexpr int kRandomGeneratorCount = 4;

}  // namespace host
