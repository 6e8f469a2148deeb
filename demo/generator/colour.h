#pragma once
// Colours as the engine holds them (0x00BBGGRR) and the few mixes the pictures need.
#include <algorithm>
#include <cstdint>

namespace demo {

constexpr uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(r);
}
constexpr int RedOf(uint32_t c) { return c & 0xFF; }
constexpr int GreenOf(uint32_t c) { return c >> 8 & 0xFF; }
constexpr int BlueOf(uint32_t c) { return c >> 16 & 0xFF; }

// Colours that mean "transparent" and "shadow" in keyed pictures; no painted pixel has them.
constexpr uint32_t kKeyColour = Rgb(255, 0, 255);
constexpr uint32_t kShadowColour = Rgb(0, 255, 0);

constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kWhite = Rgb(255, 255, 255);

inline int ClampByte(double v) { return static_cast<int>(std::clamp(v + 0.5, 0.0, 255.0)); }

// a at t = 0, b at t = 1.
inline uint32_t Mix(uint32_t a, uint32_t b, double t) {
  return Rgb(ClampByte(RedOf(a) + (RedOf(b) - RedOf(a)) * t),
             ClampByte(GreenOf(a) + (GreenOf(b) - GreenOf(a)) * t),
             ClampByte(BlueOf(a) + (BlueOf(b) - BlueOf(a)) * t));
}
inline uint32_t Lighter(uint32_t c, double t) { return Mix(c, kWhite, t); }
inline uint32_t Darker(uint32_t c, double t) { return Mix(c, kBlack, t); }

}  // namespace demo
