#pragma once
// `call` 150, n: the ending roll. The collected message lines scroll up the left half of the
// window while seven pictures of set n rise out of black and sink into it on the right.
#include <cstdint>

namespace game {

constexpr int kRollPictures = 7;

// Frames of a roll of `lines` lines, and the frames each picture stays.
int32_t RollLength(int32_t lines);
int32_t RollPeriod(int32_t lines);

void RunEndingRoll(int32_t set);

}  // namespace game
