#include "platform/sdl/view_mapping.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
ViewRect Centred(int out_w, int out_h, int w, int h) {
  return ViewRect{(out_w - w) / 2, (out_h - h) / 2, w, h};
}
}  // namespace

ViewRect FitPicture(int out_w, int out_h, int pic_w, int pic_h, bool whole_multiples) {
  if (out_w <= 0 || out_h <= 0 || pic_w <= 0 || pic_h <= 0) return ViewRect{0, 0, 0, 0};
  if (whole_multiples) {
    int factor = std::min(out_w / pic_w, out_h / pic_h);
    if (factor >= 1) return Centred(out_w, out_h, pic_w * factor, pic_h * factor);
  }
  // Compare out_w / pic_w with out_h / pic_h without rounding: the narrower side decides.
  int64_t wide = static_cast<int64_t>(out_w) * pic_h;
  int64_t tall = static_cast<int64_t>(out_h) * pic_w;
  if (wide <= tall) {
    int h = static_cast<int>(std::max<int64_t>(1, wide / pic_w));
    return Centred(out_w, out_h, out_w, h);
  }
  int w = static_cast<int>(std::max<int64_t>(1, tall / pic_h));
  return Centred(out_w, out_h, w, out_h);
}

GamePoint OutputToGame(const ViewRect& view, int pic_w, int pic_h, int x, int y) {
  if (view.w <= 0 || view.h <= 0 || pic_w <= 0 || pic_h <= 0) return GamePoint{0, 0};
  // Positions left of or above the picture give quotients at or below 0; the clamp takes them.
  int64_t gx = (static_cast<int64_t>(x) - view.x) * pic_w / view.w;
  int64_t gy = (static_cast<int64_t>(y) - view.y) * pic_h / view.h;
  return GamePoint{static_cast<int>(std::clamp<int64_t>(gx, 0, pic_w - 1)),
                   static_cast<int>(std::clamp<int64_t>(gy, 0, pic_h - 1))};
}

}  // namespace platform
