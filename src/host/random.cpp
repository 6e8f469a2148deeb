#include "host/random.h"

#include "host/timing.h"

namespace host {

int32_t NextRandom(int32_t range, uint32_t& state) {
  if (range <= 0) {
    state = NowMs() | 1;
    return 0;
  }
  state = (state * 259u) & 0x7FFFu;
  // 64-bit product: a range above 65535 still gives a value below the range.
  return static_cast<int32_t>((static_cast<int64_t>(range) * state) >> 15);
}

}  // namespace host
